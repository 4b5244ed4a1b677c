/*
 * Drives the "Game" scene for the bus tests: it starts a level, looks up board objects by name,
 * taps through the main camera and steps until a condition holds. Lookups go to the scene tree
 * under "BusParent" or to the current GameLogic, so a level must be started before the helpers
 * that use Logic(). Outcomes are read from the counters in `screens`, which add up over the whole
 * test.
 */
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/PlayerInfoCtrl.h"
#include "support/BusBot.h"
#include "support/MainLevel.h"

#include <algorithm>

int RecordingScreens::Count(const std::string& key) const {
    return static_cast<int>(std::count(messages.begin(), messages.end(), key));
}

namespace {
HeadlessDriver::Options BusOptions() {
    HeadlessDriver::Options o;
    o.resourcesRoot = BusFixtureResourcesRoot();
    return o;
}
}  // namespace

const std::string& BusFixtureResourcesRoot() {
    return MainLevelsResourcesRoot();
}

BusPlayFixture::BusPlayFixture() : EngineFixture(BusOptions()) {}

GameLogic& BusPlayFixture::StartLevel(int levelIndex, bool randomColors) {
    return *StartMainLevel(Driver(), levelIndex, randomColors);
}

GameLogic& BusPlayFixture::Logic() {
    return *GameLogic::Instance();
}

// Finds only a bus standing directly under "BusParent" as "bus<n>"; otherwise the result is null.
BusEx* BusPlayFixture::Bus(int piece) {
    GameObject* o = GameObject::Find("BusParent/bus" + std::to_string(piece));
    return o ? o->GetComponent<BusEx>() : nullptr;
}

WaitPosEx* BusPlayFixture::Slot(int index) {
    return Logic().GetWaitPos(index);
}

// Past the end of the queue the result is null; `queueIndex` must not be negative, as only the
// upper end is checked.
PassengerEx* BusPlayFixture::Passenger(int queueIndex) {
    const auto& list = Logic().Queue();
    return queueIndex < static_cast<int>(list.size()) ? list[queueIndex].Get() : nullptr;
}

glm::vec2 BusPlayFixture::ScreenPointOf(const glm::vec3& world) {
    GameObject* camera = Logic().MainCamera();
    // EXPECT records the failure but goes on, so the return below still needs its own null check.
    EXPECT_NE(camera, nullptr);
    return camera ? BusServices::WorldToScreenPoint(*camera, world) : glm::vec2(0);
}

// Aims half a unit above the object's origin.
void BusPlayFixture::TapObject(GameObject& object) {
    Driver().Tap(ScreenPointOf(object.transform().Position() + glm::vec3(0, 0.5f, 0)));
}

void BusPlayFixture::TapBus(int piece) {
    BusEx* bus = Bus(piece);
    // ASSERT leaves only this helper: the calling test carries on after a missing bus.
    ASSERT_NE(bus, nullptr) << "bus" << piece;
    TapObject(bus->gameObject());
}

bool BusPlayFixture::WaitArrived(int piece, double maxSeconds) {
    // The handle is tested again on each step, so a bus that goes away while time runs counts as
    // not arrived.
    Handle<BusEx> bus = Bus(piece);
    return StepUntil([&] { return bus && bus->arriveWait; }, maxSeconds);
}

GameObject* BusPlayFixture::Piece(const std::string& name) {
    GameObject* o = GameObject::Find("BusParent/" + name);
    return o && !o->IsDestroying() ? o : nullptr;
}

BusEx* BusPlayFixture::BusNamed(const std::string& name) {
    // Buses coming out of a tunnel stand under it for a moment: look through the try's list.
    GameLogic* logic = GameLogic::Instance();
    if (!logic) return nullptr;
    for (const Handle<BusEx>& h : logic->Buses()) {
        if (h && h->gameObject().Name() == name && !h->gameObject().IsDestroying()) return h.Get();
    }
    return nullptr;
}

bool BusPlayFixture::PlayToEnd(double maxSeconds) {
    BusBot bot(Driver(), Logic());
    const double limit = Now() + maxSeconds;
    while (screens.finishViews == 0 && screens.failViews == 0 && Now() < limit) bot.Move();
    // Running out of time leaves both counters at 0 and so returns false, as does a loss.
    return screens.finishViews == 1 && screens.failViews == 0;
}

double BusPlayFixture::Now() const {
    return Time::Now();
}

void BusPlayFixture::ParkBus(int piece, int slot) {
    BusEx* bus = Bus(piece);
    ASSERT_NE(bus, nullptr);
    bus->BusLogicInWaitPos(slot);
    // The bus is moved between assignment and arrival, so the arrival call finds it already at the
    // slot.
    bus->transform().SetPosition(Slot(slot)->transform().Position());
    bus->BusHasArriveWaitPos();
}

int BusPlayFixture::BusesInScene() const {
    GameObject* parent = GameObject::Find("BusParent");
    if (!parent) return 0;
    int n = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        GameObject* child = parent->GetChild(i);
        // `rfind("bus", 0) == 0` is a prefix test: "bus3" counts, "tunnel0" does not.
        if (child->Name().rfind("bus", 0) == 0 && !child->IsDestroying()) ++n;
    }
    return n;
}

std::string BusPlayFixture::DigitPictures() {
    std::string shown;
    for (int k = 2; k >= 0; --k) {
        GameObject* digit = GameObject::Find("MapBg/RoleLeftCount/" + std::to_string(k));
        const auto* r = digit ? digit->GetComponent<SpriteRenderer>() : nullptr;
        // The digit is the last character of the sprite's path, so 125 is read as '1', '2', '5'
        // for k = 2, 1, 0.
        if (r && r->GetSprite()) shown += r->GetSprite()->path.back();
    }
    return shown;
}

GameObject* BusPlayFixture::Pointer() {
    GameObject* pointer = GameObject::Find("BusParent/guide");
    return pointer && !pointer->IsDestroying() ? pointer : nullptr;
}

// A missing bus or cup object also gives false.
bool BusPlayFixture::CupShown(int piece) {
    BusEx* bus = Bus(piece);
    GameObject* cup = bus ? bus->gameObject().FindChild("LeaveOffset/offset/Cup") : nullptr;
    return cup && cup->ActiveSelf();
}

glm::vec4 BusPlayFixture::BodyColor(BusEx& bus) {
    GameObject* body = bus.gameObject().FindChild("LeaveOffset/offset/Body");
    return body->GetComponent<MeshRenderer>()->GetMaterial().Color();
}
