/*
 * Turns small text boards into JSON level files inside a resources folder that otherwise links to
 * shipped entries, then plays them in the ShipGame scene by stepping the headless driver. A test
 * using its own boards calls WriteLevels before PlayLevel, because the scene works from those
 * files. After that, taps look up a passenger by cell, click it and step until movement stops,
 * while the Ui helpers and Sent read back what the screens and the journal hold.
 */
#include "screens/ship/support/ShipScreensFixture.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}
HeadlessDriver::Options OptionsFor(const std::string& root, int width = 768, int height = 1425) {
    HeadlessDriver::Options o;
    o.resourcesRoot = root;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}
// Floor gives an empty object, with no passengers key at all. "B3" gives colour 3 and bombTimer 1,
// and "12" gives colour 12 with timer 0. Text without a leading number, such as "x" or a lone "B",
// makes std::stoi throw.
nlohmann::json Cell(const std::string& code) {
    nlohmann::json cell = nlohmann::json::object();
    if (code == "." || code.empty()) return cell;
    nlohmann::json role = {{"color", 0},         {"isSecret", false}, {"isReserved", false},
                           {"isChained", false}, {"curtainState", 0}, {"bombTimer", 0},
                           {"isFrozen", false}};
    if (code[0] == 'B') {
        role["color"] = std::stoi(code.substr(1));
        role["bombTimer"] = 1;
    } else {
        role["color"] = std::stoi(code);
    }
    cell["passengers"] = nlohmann::json::array({role});
    return cell;
}
nlohmann::json LevelJson(const ShipTestLevel& level, int id) {
    nlohmann::json matrix = nlohmann::json::array();
    int width = 0;
    for (const std::string& row : level.rows) {
        std::istringstream in(row);
        nlohmann::json cells = nlohmann::json::array();
        for (std::string code; in >> code;) cells.push_back(Cell(code));
        // Each row overwrites the width, so gridX is the last row's cell count and all rows of a
        // level need equal length. Rows "0 . 1" and ". . B2" give gridX 3 and gridY 2.
        width = static_cast<int>(cells.size());
        matrix.push_back({{"tileArray", cells}});
    }
    nlohmann::json ships = nlohmann::json::array();
    for (auto [color, seats] : level.ships)
        ships.push_back({{"color", color}, {"passengerCapacity", seats}, {"reservedCount", 0}});
    return {{"id", id},
            {"gridX", width},
            {"gridY", static_cast<int>(level.rows.size())},
            {"tileMatrix", matrix},
            {"busConfigs", ships},
            {"cameraPreset",
             {{"cameraPosition", {{"x", 0}, {"y", 14}, {"z", -12}}},
              {"cameraRotation", {{"x", 50}, {"y", 0}, {"z", 0}}},
              {"cameraFov", 45}}}};
}
}  // namespace

ShipScreensRoot::ShipScreensRoot(bool shippedLevels) {
    std::vector<std::string> skip;
    if (!shippedLevels) skip = {"ShipLevel", "shiplevelconfig.json"};
    dir.LinkShipped("", {"Config"}).LinkShipped("Config", skip);
    // The level build makes sure a main-mode level index is loaded; an empty one will do here.
    if (!fs::exists(fs::path(dir.Path()) / "Config/levelconfig.json"))
        WriteFile(fs::path(dir.Path()) / "Config/levelconfig.json", "{}");
}

// ShipScreensRoot is the first base, so dir is already filled when its path goes to EngineFixture.
// Swapping the bases would read dir before it is constructed.
ShipScreensFixture::ShipScreensFixture() : EngineFixture(OptionsFor(dir.Path())) {}

ShipScreensFixture::ShipScreensFixture(int screenWidth, int screenHeight)
    : EngineFixture(OptionsFor(dir.Path(), screenWidth, screenHeight)) {}

ShipScreensFixture::ShipScreensFixture(ShippedLevels, int screenWidth, int screenHeight)
    : ShipScreensRoot(true), EngineFixture(OptionsFor(dir.Path(), screenWidth, screenHeight)) {}

ShipScreensFixture::~ShipScreensFixture() {
    // Members are destroyed after this body but before the EngineFixture base, so the driver is
    // released here while the journal and its installation still exist.
    driver.reset();
}

// File names and index positions count from 0 but ids from 1: the first level is test0.json with
// id 1. A second call starts again at test0 and replaces the index rather than adding to it.
void ShipScreensFixture::WriteLevels(const std::vector<ShipTestLevel>& levels) {
    nlohmann::json index = nlohmann::json::array();
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "test" + std::to_string(i);
        WriteFile(fs::path(dir.Path()) / ("Config/ShipLevel/" + name + ".json"),
                  LevelJson(levels[i], static_cast<int>(i) + 1).dump(1));
        index.push_back({{"name", name},
                         {"coin", levels[i].coin},
                         {"crystal", levels[i].crystal},
                         {"pieceInfo", levels[i].pieceInfo}});
    }
    WriteFile(fs::path(dir.Path()) / "Config/shiplevelconfig.json",
              nlohmann::json{{"TotalConfig", index}}.dump());
}

// A failed ASSERT leaves only this method; the calling test carries on unless it checks for the
// failure itself.
void ShipScreensFixture::PlayLevel(int index) {
    PlayerInfoCtrl::SaveShipLevel(index);
    ASSERT_TRUE(Driver().LoadScene("ShipGame"));
    Driver().StepFrames(3);
    ASSERT_NE(ShipGameLogic::gameLogic, nullptr);
}

// Matches on initNode and passes over roles with leaveInitNode set, so a passenger that has left
// its cell is no longer found there.
ShipRoleInstance* ShipScreensFixture::RoleAt(int x, int y) {
    GameObject* holder = GameObject::Find("RoleParent");
    if (!holder) return nullptr;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        auto* role = holder->GetChild(i)->GetComponent<ShipRoleInstance>();
        if (role && !role->leaveInitNode && role->initNode && role->initNode->X == x &&
            role->initNode->Y == y)
            return role;
    }
    return nullptr;
}

bool ShipScreensFixture::TapRole(int x, int y) {
    ShipRoleInstance* role = RoleAt(x, y);
    if (!role) return false;
    role->ClickShipRole();
    Settle();
    // True means a passenger was found and clicked, not that it moved.
    return true;
}

void ShipScreensFixture::Settle(double maxSeconds) {
    auto busy = [] {
        ShipGameLogic* logic = ShipGameLogic::gameLogic;
        // Without a game logic nothing counts as moving, so both waits can end at once.
        if (!logic) return false;
        GameObject* holder = GameObject::Find("RoleParent");
        for (int i = 0; holder && i < holder->ChildCount(); ++i) {
            auto* r = holder->GetChild(i)->GetComponent<ShipRoleInstance>();
            if (r && (r->move || r->bornMove)) return true;
        }
        for (const auto& s : logic->Ships())
            if (s && s->move) return true;
        return false;
    };
    Driver().StepUntil([&] { return !busy(); }, maxSeconds);
    Driver().StepSeconds(0.7);
    Driver().StepUntil([&] { return !busy(); }, maxSeconds);
}

// Splits at the first slash: "A/B/C" finds the root "A", then its child path "B/C". A path without
// a slash returns the root itself.
GameObject* ShipScreensFixture::Ui(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

std::string ShipScreensFixture::UiText(const std::string& path) {
    GameObject* o = Ui(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    // A missing element, one without a Text and an empty text all give "", so check the element
    // separately when that matters.
    return t ? t->GetText() : "";
}

bool ShipScreensFixture::UiShown(const std::string& path) {
    GameObject* o = Ui(path);
    return o && o->ActiveInHierarchy();
}

int ShipScreensFixture::Sent(const std::string& line) const {
    return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
}
