#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

int RecordingScreens::Count(const std::string& key) const {
    return static_cast<int>(std::count(messages.begin(), messages.end(), key));
}

namespace {
HeadlessDriver::Options BusOptions() {
    HeadlessDriver::Options o;
    o.resourcesRoot = BusFixtureResourcesRoot();
    return o;
}

void LinkEntries(const fs::path& from, const fs::path& to, const std::vector<std::string>& skip) {
    fs::create_directories(to);
    if (!fs::exists(from)) return;
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
        fs::create_directory_symlink(entry.path(), to / name);
    }
}
}  // namespace

const std::string& BusFixtureResourcesRoot() {
    // The shipped resources, with Config's level index and level folder taken from the fixtures.
    static TempDir dir;
    static const std::string root = [] {
        const fs::path out = fs::path(dir.Path()) / "resources";
        const fs::path shipped = BUSPIER_RESOURCES_DIR;
        const fs::path fixtures = fs::path(BUSPIER_TEST_FIXTURES) / "bus";
        LinkEntries(shipped, out, {"Config"});
        LinkEntries(shipped / "Config", out / "Config", {"levelconfig.json", "Levels"});
        fs::create_symlink(fixtures / "Config" / "levelconfig.json",
                           out / "Config" / "levelconfig.json");
        fs::create_directory_symlink(fixtures / "Config" / "Levels", out / "Config" / "Levels");
        return out.string();
    }();
    return root;
}

BusPlayFixture::BusPlayFixture() : EngineFixture(BusOptions()) {}

GameLogic& BusPlayFixture::StartLevel(int levelIndex, bool randomColors) {
    PlayerInfoCtrl::SaveLevel(levelIndex);
    EXPECT_TRUE(Driver().LoadScene("Game"));
    GameLogic* logic = GameLogic::Instance();
    EXPECT_NE(logic, nullptr);
    logic->useRandomColor = randomColors;
    // The first frame builds the board; the queue walks in after 0.1 s.
    Driver().StepFrame();
    StepUntil(
        [&] {
            return !logic->passengerExList.empty() && !logic->passengerExList.front()->move &&
                   logic->passengerExList.front()->animState == 0 && Time::Now() > 0.2;
        },
        10);
    return *logic;
}

GameLogic& BusPlayFixture::Logic() {
    return *GameLogic::Instance();
}

BusEx* BusPlayFixture::Bus(int piece) {
    GameObject* o = GameObject::Find("BusParent/bus" + std::to_string(piece));
    return o ? o->GetComponent<BusEx>() : nullptr;
}

WaitPosEx* BusPlayFixture::Slot(int index) {
    return Logic().GetWaitPos(index);
}

PassengerEx* BusPlayFixture::Passenger(int queueIndex) {
    auto& list = Logic().passengerExList;
    return queueIndex < static_cast<int>(list.size()) ? list[queueIndex].Get() : nullptr;
}

glm::vec2 BusPlayFixture::ScreenPointOf(const glm::vec3& world) {
    GameObject* camera = Logic().MainCamera();
    EXPECT_NE(camera, nullptr);
    return camera ? BusServices::WorldToScreenPoint(*camera, world) : glm::vec2(0);
}

void BusPlayFixture::TapObject(GameObject& object) {
    Driver().Tap(ScreenPointOf(object.transform().Position() + glm::vec3(0, 0.5f, 0)));
}

void BusPlayFixture::TapBus(int piece) {
    BusEx* bus = Bus(piece);
    ASSERT_NE(bus, nullptr) << "bus" << piece;
    TapObject(bus->gameObject());
}

bool BusPlayFixture::WaitArrived(int piece, double maxSeconds) {
    Handle<BusEx> bus = Bus(piece);
    return StepUntil([&] { return bus && bus->arriveWait; }, maxSeconds);
}

double BusPlayFixture::Now() const {
    return Time::Now();
}

void BusPlayFixture::ParkBus(int piece, int slot) {
    BusEx* bus = Bus(piece);
    ASSERT_NE(bus, nullptr);
    bus->BusLogicInWaitPos(slot);
    bus->transform().SetPosition(Slot(slot)->transform().Position());
    bus->BusHasArriveWaitPos();
}
