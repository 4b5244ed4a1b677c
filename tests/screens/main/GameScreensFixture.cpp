/*
 * Drives a real level the way a player would and reads back what the screens, the journal and the
 * cloud recorder show. A level has to be started before the bus helpers are used, since they look
 * up the live GameLogic and the bus objects afresh on each call. Waiting is done in engine time,
 * so the limits are game seconds.
 */
#include "GameScreensFixture.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ViewParts.h"
#include "support/BusBot.h"
#include "support/MainLevel.h"
#include "support/TapUi.h"

#include <algorithm>

int RecordingCloudSaves::Count(const std::string& reason) const {
    return static_cast<int>(std::count(now.begin(), now.end(), reason));
}

namespace {
HeadlessDriver::Options ScreenOptions(int width = 768, int height = 1425) {
    HeadlessDriver::Options o;
    o.resourcesRoot = MainLevelsResourcesRoot();
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}
}  // namespace

GameScreensFixture::GameScreensFixture() : EngineFixture(ScreenOptions()) {}
GameScreensFixture::GameScreensFixture(int screenWidth, int screenHeight)
    : EngineFixture(ScreenOptions(screenWidth, screenHeight)) {}

GameLogic& GameScreensFixture::StartLevel(int levelIndex) {
    return *StartMainLevel(Driver(), levelIndex, /*randomColors=*/false);
}

// Needs a loaded level: the instance is dereferenced without a check.
GameLogic& GameScreensFixture::Logic() {
    return *GameLogic::Instance();
}

BusEx* GameScreensFixture::Bus(int piece) {
    GameObject* o = GameObject::Find("BusParent/bus" + std::to_string(piece));
    return o ? o->GetComponent<BusEx>() : nullptr;
}

// Aims 0.5 above the bus's origin, projected through the main camera. A failed assertion leaves
// only this helper, so the caller carries on.
void GameScreensFixture::TapBus(int piece) {
    BusEx* bus = Bus(piece);
    ASSERT_NE(bus, nullptr) << "bus" << piece;
    GameObject* camera = Logic().MainCamera();
    ASSERT_NE(camera, nullptr);
    Driver().Tap(BusServices::WorldToScreenPoint(
        *camera, bus->gameObject().transform().Position() + glm::vec3(0, 0.5f, 0)));
}

// The handle is tested on every step because the bus may go away during the wait; it then counts
// as not arrived.
bool GameScreensFixture::SendBus(int piece) {
    TapBus(piece);
    Handle<BusEx> bus = Bus(piece);
    return StepUntil([&] { return bus && bus->arriveWait; }, 10);
}

// The loop has no step of its own and relies on the bot's move to advance the clock. The last
// done() call lets a move that ends past the limit still succeed.
bool GameScreensFixture::PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    const double limit = Time::Now() + maxSeconds;
    while (!done() && Time::Now() < limit) {
        GameLogic* logic = GameLogic::Instance();
        if (!logic) return false;
        BusBot(Driver(), *logic).Move();
    }
    return done();
}

bool GameScreensFixture::Tap(const std::string& path) {
    return TapUi(Driver(), path);
}

std::string GameScreensFixture::TextAt(const std::string& path) {
    return ViewParts::ShownText(GameObject::Find(path));
}

// Reads the element's own active flag; a missing element counts as not shown.
bool GameScreensFixture::ShownAt(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && o->ActiveSelf();
}

// Counts whole-line matches, so "level/0" does not count "level3/0".
int GameScreensFixture::Events(const std::string& line) const {
    return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
}
