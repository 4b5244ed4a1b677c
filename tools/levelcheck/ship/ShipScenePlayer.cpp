/*
 * Builds a throwaway resources folder around one level, starts a headless engine on it and plays
 * the ship scene by calling the passengers' own click handler. The constructor and each tap end in
 * Settle, which steps the engine until movement and timed events are over, so that Won, Lost and
 * Picture read a board at rest. The scene is reached through the static gameLogic pointer, tested
 * for null before use because it may not be there. Losing is learned from the installed screens,
 * winning from the logic itself.
 */
#include "ship/ShipScenePlayer.h"

#include "game/GameComponents.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipModel.h"
#include "ship/ShipRoleInstance.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The parent folders come first because an ofstream does not create them. Neither step reports a
// failure.
void Write(const fs::path& p, const std::string& text) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream(p) << text;
}

// Searches the scene afresh on every call, so no passenger pointers are kept across frames in
// which passengers may come or go.
std::vector<ShipRoleInstance*> Passengers() {
    GameObject* holder = GameObject::Find("RoleParent");
    if (!holder) return {};
    return holder->GetComponentsInChildren<ShipRoleInstance>(true);
}

// Slots 0 to 6 map to names centred on zero: i = 0 looks for "WaitPos-3", i = 6 for "WaitPos3". A
// child already being destroyed is passed over even when its name fits.
NodeExample* WaitSlot(int i) {
    GameObject* parent = GameObject::Find("WaitPos");
    const std::string name = "WaitPos" + std::to_string(i - 3);
    for (int k = 0; parent && k < parent->ChildCount(); ++k) {
        GameObject* c = parent->GetChild(k);
        if (c->Name() == name && !c->IsDestroying()) return c->GetComponent<NodeExample>();
    }
    return nullptr;
}
}  // namespace

ShipScenePlayer::ShipScenePlayer(const std::string& levelText, int screenWidth, int screenHeight) {
    std::string templ = (fs::temp_directory_path() / "buspier-shipcheck-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure root stays empty and ready false, and the
    // destructor then has no folder to remove.
    if (!mkdtemp(templ.data())) return;
    root = templ;
    const fs::path game(BUSPIER_RESOURCES_DIR);
    std::error_code ec;
    // Everything the game ships but its configuration, which is this level's own.
    for (const auto& entry : fs::directory_iterator(game, ec)) {
        // Config must be a real folder here: through a link, the writes below would land in the
        // game's own files.
        if (entry.path().filename() == "Config") continue;
        const fs::path to = fs::path(root) / entry.path().filename();
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), to, ec);
        } else {
            fs::create_symlink(entry.path(), to, ec);
        }
    }
    Write(fs::path(root) / "Config/ShipLevel/level.json", levelText);
    // The list's single entry names the level file without its extension, which makes it number 0,
    // the number saved before the scene loads.
    Write(fs::path(root) / "Config/shiplevelconfig.json", R"({"TotalConfig":[{"name":"level"}]})");
    Write(fs::path(root) / "Config/levelconfig.json", "{}");

    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    StaticState::ResetAll();
    // Installed before the scene loads, so a screen opened from its first frames on already
    // reaches `screens`.
    installed = std::make_unique<ShipScreens::Installation>(&screens);
    HeadlessDriver::Options options;
    options.resourcesRoot = root;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    driver = std::make_unique<HeadlessDriver>(options);
    PlayerInfoCtrl::SaveShipLevel(0);
    if (!driver->LoadScene("ShipGame")) return;
    driver->StepFrames(3);
    // A scene can load without a playable level, so a grid with some width is required as well.
    ready = ShipGameLogic::gameLogic != nullptr && ShipGameLogic::gameLogic->GridX() > 0;
    if (ready) Settle();
}

// The engine goes first, while the screens and the folder it uses still exist; left to the
// members' own destruction, it would outlive the folder. remove_all deletes the links themselves
// and does not follow them, so the game's resources stay.
ShipScenePlayer::~ShipScenePlayer() {
    driver.reset();
    installed.reset();
    Prefs::Close();
    StaticState::ResetAll();
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
}

bool ShipScenePlayer::Tap(int x, int y) {
    if (!ready || !ShipGameLogic::gameLogic) return false;
    for (ShipRoleInstance* r : Passengers()) {
        // Matches by the starting cell, and only while the passenger has not left it. True means
        // someone was found and clicked, not that the click moved anyone.
        if (r && !r->leaveInitNode && r->initNode && r->initNode->X == x && r->initNode->Y == y) {
            r->ClickShipRole();
            Settle();
            return true;
        }
    }
    return false;
}

void ShipScenePlayer::Settle() {
    // Without the logic both tests answer false, so the loop below ends in its first round.
    auto busy = [] {
        if (!ShipGameLogic::gameLogic) return false;
        for (ShipRoleInstance* r : Passengers()) {
            if (r->move || r->bornMove || r->sizeStateParam == 3) return true;
        }
        for (const auto& s : ShipGameLogic::gameLogic->Ships()) {
            if (s && s->move) return true;
        }
        return false;
    };
    // Still to come without anyone moving: a full ship waits half a second before it sails
    // (and the waiting passengers it calls may fill the next one); a bomb whose count has run
    // out goes off a second later.
    auto pending = [] {
        if (!ShipGameLogic::gameLogic) return false;
        for (const auto& s : ShipGameLogic::gameLogic->Ships()) {
            if (s && s->capability <= 0) return true;
        }
        for (ShipRoleInstance* r : Passengers()) {
            if (r->bombStepCount == 0) return true;
        }
        return false;
    };
    // Each round waits for movement to stop, then gives a pending event a quarter second to begin.
    // A full ship's half second thus takes about two rounds, after which it counts as moving. The
    // 200 rounds bound the wait when something stays pending.
    for (int round = 0; round < 200; ++round) {
        driver->StepUntil([&] { return !busy(); }, 20);
        if (!pending()) break;
        driver->StepSeconds(0.25);
    }
}

bool ShipScenePlayer::Won() const {
    return ShipGameLogic::gameLogic && ShipGameLogic::gameLogic->IsWon();
}

bool ShipScenePlayer::Lost() const {
    return screens.failed;
}

// Has to keep the format of ShipModel::Picture, so a change to one needs the same change in the
// other. A '?' marks a cell without data, or one that lists a passenger but has no instance for
// it.
std::string ShipScenePlayer::Picture() const {
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    if (!logic) return {};
    std::string out;
    for (int y = 0; y < logic->GridY(); ++y) {
        for (int x = 0; x < logic->GridX(); ++x) {
            if (x) out += ' ';
            NodeExample* cell = logic->GetMapNodeEx(x, y);
            const Node* n = cell ? cell->data : nullptr;
            if (!n) {
                out += '?';
            } else if (n->Disable) {
                out += '#';
            } else if (n->IsTunnel()) {
                out += "T" + std::to_string(n->GetLeftPassengerCount());
            } else if (n->shipRoleList.empty()) {
                out += '.';
            } else if (ShipRoleInstance* r = cell->shiRoleInst.Get()) {
                out += ShipPassengerText(r->shipRole, r->animState >= 0, r->boxState, r->chainCount,
                                         r->frozenCount, r->bombStepCount);
            } else {
                out += '?';
            }
        }
        out += '\n';
    }
    out += "wait:";
    for (int i = 0; i < 7; ++i) {
        NodeExample* slot = WaitSlot(i);
        ShipRoleInstance* r = slot ? slot->ShipRoleInstance.Get() : nullptr;
        out += r ? " " + std::to_string(r->shipRole.color) : std::string(" .");
    }
    const auto& ships = logic->Ships();
    int left = 0;
    for (const auto& s : ships) left += s ? 1 : 0;
    ShipEx* pier = logic->GetCurBusEx();
    // onboardCount is used as the seats still free: a capacity of 6 with onboardCount 4 gives 2
    // taken.
    const int taken = pier ? pier->config.passengerCapacity - pier->onboardCount : 0;
    out +=
        "\nships left: " + std::to_string(left) + ", seats taken: " + std::to_string(taken) + "\n";
    return out;
}
