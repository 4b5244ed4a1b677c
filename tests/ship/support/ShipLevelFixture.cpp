/*
 * Writes a level put together in code as JSON files, loads the ship scene from them, and finds,
 * taps and waits for what stands on the board. LevelBuilder gathers the cells and ships; Play
 * turns them into JSON for PlayJson, which writes the files, stores the level index and only then
 * loads the scene. The helpers after that read the running scene, either through
 * ShipGameLogic::gameLogic or by object name, so they need a played level. Move is the usual step
 * of a test: RoleAt finds the passenger, TapRole clicks it and Settle steps the engine until the
 * board is at rest.
 */
#include "ship/support/ShipLevelFixture.h"

#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"
#include "ship/NodeDisableEx.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
nlohmann::json RoleJson(const ShipRole& r) {
    return {
        {"color", r.color},         {"isSecret", r.isSecret},         {"isReserved", r.isReserved},
        {"isChained", r.isChained}, {"curtainState", r.curtainState}, {"bombTimer", r.bombTimer},
        {"isFrozen", r.isFrozen}};
}
// An ofstream does not create folders, so they are made first. The temporary stream closes at the
// end of its statement, so the text is on disk before the scene loads.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
HeadlessDriver::Options OptionsFor(const std::string& root) {
    HeadlessDriver::Options o;
    o.resourcesRoot = root;
    return o;
}
}  // namespace

LevelBuilder::LevelBuilder(int x, int y) : gridX(x), gridY(y) {
    // Rows are the outer array, so access is cells[y][x]: a 3 by 2 grid gives two rows of three
    // empty objects. The calls below index without a range check, so x and y must lie inside the
    // grid.
    cells = nlohmann::json::array();
    for (int row = 0; row < gridY; ++row) {
        nlohmann::json r = nlohmann::json::array();
        for (int col = 0; col < gridX; ++col) r.push_back(nlohmann::json::object());
        cells.push_back(r);
    }
}

LevelBuilder& LevelBuilder::Passenger(int x, int y, ShipRole role) {
    // Assigns a new one-element list, so a second Passenger on the same cell replaces the first.
    cells[y][x]["passengers"] = nlohmann::json::array({RoleJson(role)});
    return *this;
}

LevelBuilder& LevelBuilder::Block(int x, int y) {
    cells[y][x]["isDisabled"] = true;
    return *this;
}

LevelBuilder& LevelBuilder::Tunnel(int x, int y, int orientation, std::vector<ShipRole> queue) {
    cells[y][x]["isTunnel"] = true;
    cells[y][x]["cellOrientation"] = orientation;
    // Starting from an explicit array writes an empty queue as [] and not as null; the passengers
    // keep the order given.
    nlohmann::json q = nlohmann::json::array();
    for (const ShipRole& r : queue) q.push_back(RoleJson(r));
    cells[y][x]["passengers"] = q;
    return *this;
}

LevelBuilder& LevelBuilder::Ship(int color, int capacity, int reserved) {
    ships.push_back(
        {{"color", color}, {"passengerCapacity", capacity}, {"reservedCount", reserved}});
    return *this;
}

nlohmann::json LevelBuilder::Json() const {
    nlohmann::json matrix = nlohmann::json::array();
    // Each row is wrapped in its own object, so cell (x, y) ends up at tileMatrix[y].tileArray[x].
    for (const auto& row : cells) matrix.push_back({{"tileArray", row}});
    return {{"id", 1},
            {"gridX", gridX},
            {"gridY", gridY},
            {"tileMatrix", matrix},
            {"busConfigs", ships},
            {"cameraPreset",
             {{"cameraPosition", {{"x", 0}, {"y", 14}, {"z", -12}}},
              {"cameraRotation", {{"x", 50}, {"y", 0}, {"z", 0}}},
              {"cameraFov", 45}}}};
}

void RecordingShipScreens::OpenGameSceneView() {
    calls.push_back({"game", Time::Now()});
}
void RecordingShipScreens::OpenFinishView() {
    calls.push_back({"finish", Time::Now()});
}
void RecordingShipScreens::OpenFailView(int r) {
    calls.push_back({"fail" + std::to_string(r), Time::Now()});
}
void RecordingShipScreens::ShowBannerAd() {
    calls.push_back({"banner", Time::Now()});
}
int RecordingShipScreens::Count(const std::string& what) const {
    int n = 0;
    // The comparison adds 1 or 0. It needs the whole text: "fail" counts neither "fail0" nor
    // "fail1".
    for (const auto& c : calls) n += c.what == what;
    return n;
}

ShipResourcesRoot::ShipResourcesRoot() {
    const fs::path game(BUSPIER_RESOURCES_DIR);
    // Config is left out of the linked folders because PlayJson writes its own files there.
    for (const char* folder : {"Prefab", "Scene", "Sprite", "ShipSkin"})
        if (fs::exists(game / folder)) dir.Link(game / folder, folder);
}

// ShipResourcesRoot is the first base, so dir exists by the time EngineFixture needs its path.
ShipLevelFixture::ShipLevelFixture() : EngineFixture(OptionsFor(dir.Path())) {}

ShipLevelFixture::~ShipLevelFixture() {
    // Ends the engine, if TearDown has not done so, while screens and screensInstalled are still
    // alive: members die only after this body.
    driver.reset();
}

void ShipLevelFixture::Play(const LevelBuilder& level) {
    PlayJson(level.Json());
}

void ShipLevelFixture::PlayJson(const nlohmann::json& level) {
    const fs::path root(dir.Path());
    WriteFile(root / "Config/ShipLevel/test.json", level.dump(1));
    // The list has one entry, named after the file just written, so level index 0 stands for this
    // level.
    WriteFile(root / "Config/shiplevelconfig.json",
              nlohmann::json{{"TotalConfig", {{{"name", "test"}}}}}.dump());
    // The level build makes sure a main-mode level index is loaded; an empty one will do here.
    if (!fs::exists(root / "Config/levelconfig.json"))
        WriteFile(root / "Config/levelconfig.json", "{}");
    PlayerInfoCtrl::SaveShipLevel(0);
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(Driver().LoadScene("ShipGame"));
    Driver().StepFrames(3);
    ASSERT_NE(ShipGameLogic::gameLogic, nullptr);
}

void ShipLevelFixture::PlayFixture(const std::string& name) {
    std::ifstream in(std::string(BUSPIER_TEST_FIXTURES) + "/ship/" + name + ".json");
    ASSERT_TRUE(in) << name;
    PlayJson(nlohmann::json::parse(in));
}

ShipGameLogic& ShipLevelFixture::Logic() {
    // Dereferences the static pointer, so call it only while a ship level is running.
    return *ShipGameLogic::gameLogic;
}

NodeExample* ShipLevelFixture::Cell(int x, int y) {
    return Logic().GetMapNodeEx(x, y);
}

namespace {
// The live child of `holder` with that name (a restart leaves the old ones going for a frame).
GameObject* LiveChild(const char* holder, const std::string& name) {
    // A missing holder skips the loop and gives null, just as a missing child does.
    GameObject* parent = GameObject::Find(holder);
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        GameObject* c = parent->GetChild(i);
        if (c->Name() == name && !c->IsDestroying()) return c;
    }
    return nullptr;
}
}  // namespace

std::vector<ShipRoleInstance*> ShipLevelFixture::Passengers() {
    GameObject* holder = GameObject::Find("RoleParent");
    if (!holder) return {};
    return holder->GetComponentsInChildren<ShipRoleInstance>(true);
}

NodeExample* ShipLevelFixture::WaitSlot(int i) {
    // Scene names count from the middle slot: i = 0 is "WaitPos-3", 3 is "WaitPos0" and 6 is
    // "WaitPos3".
    GameObject* slot = LiveChild("WaitPos", "WaitPos" + std::to_string(i - 3));
    return slot ? slot->GetComponent<NodeExample>() : nullptr;
}

int ShipLevelFixture::WaitingCount() {
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        NodeExample* slot = WaitSlot(i);
        n += slot && slot->HasPassenger();
    }
    return n;
}

NodeDisableEx* ShipLevelFixture::FrameCell(int i, int j) {
    GameObject* cell =
        LiveChild("MapParent", "disable x" + std::to_string(i) + "_y" + std::to_string(j));
    return cell ? cell->GetComponent<NodeDisableEx>() : nullptr;
}

int ShipLevelFixture::FrameCellCount() {
    GameObject* parent = GameObject::Find("MapParent");
    int n = 0;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        GameObject* c = parent->GetChild(i);
        // Cells being destroyed are left out, or a count right after a restart would include the
        // old frame.
        n += !c->IsDestroying() && c->GetComponent<NodeDisableEx>() != nullptr;
    }
    return n;
}

std::vector<ShipEx*> ShipLevelFixture::Ships() {
    std::vector<ShipEx*> ships;
    for (const auto& h : Logic().Ships()) {
        // Empty handles are skipped, so the result can be shorter than the logic's own list.
        if (h) ships.push_back(h.Get());
    }
    return ships;
}

void ShipLevelFixture::Move(int x, int y) {
    // When no passenger is there the ASSERT returns, and Settle does not run.
    ASSERT_TRUE(TapRole(x, y)) << x << "," << y;
    Settle();
}

ShipRoleInstance* ShipLevelFixture::RoleAt(int x, int y) {
    for (ShipRoleInstance* r : Passengers()) {
        // A passenger that has left its starting cell no longer matches, even if initNode still
        // points to it.
        if (r && !r->leaveInitNode && r->initNode && r->initNode->X == x && r->initNode->Y == y)
            return r;
    }
    return nullptr;
}

ShipEx* ShipLevelFixture::PierShip() {
    return Logic().GetCurBusEx();
}

bool ShipLevelFixture::TapRole(int x, int y) {
    ShipRoleInstance* r = RoleAt(x, y);
    if (!r) return false;
    // Calls the click handler directly, so neither the camera nor a screen position plays a part.
    r->ClickShipRole();
    return true;
}

// Steps until nothing is busy, 0.7 s more, then until nothing is busy again; the middle part
// catches timed moves that a check at the first lull would miss. maxSeconds bounds each wait by
// itself, so the default allows about 20.7 s in all.
void ShipLevelFixture::Settle(double maxSeconds) {
    auto busy = [this] {
        // Must come before Ships(), which reaches the logic through this pointer. Without a level
        // there is nothing to wait for.
        if (!ShipGameLogic::gameLogic) return false;
        for (ShipRoleInstance* r : Passengers()) {
            if (r->move || r->bornMove || r->sizeStateParam == 3) return true;
        }
        for (ShipEx* s : Ships()) {
            if (s->move) return true;
        }
        return false;
    };
    Driver().StepUntil([&] { return !busy(); }, maxSeconds);
    // Let the half-second queue move and the seat-down wait start if they are due.
    Driver().StepSeconds(0.7);
    Driver().StepUntil([&] { return !busy(); }, maxSeconds);
}
