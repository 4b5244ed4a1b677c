/*
 * Brings the game up in this process on the profile in the data folder, then lets the bot act for
 * as long as it can. The profile is opened before the driver is made, and the driver is told not
 * to start from fresh preferences, so progress from earlier runs is kept. SoakGame ties driver,
 * journal and link together, and the bot works through it.
 */
#include "SoakChild.h"

#include "SoakBot.h"
#include "SoakGame.h"
#include "SoakJournal.h"
#include "SoakLink.h"

#include "game/GameComponents.h"
#include "online/GoogleSdkBootstrapFlow.h"
#include "online/GoogleSdkRuntime.h"
#include "online/LoginGateway.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

namespace {
int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Presses a button of the sign-in screen the way its own tests do.
bool Press(const std::string& path) {
    GameObject* o = GameObject::Find("Canvas/" + path);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) return false;
    b->Press();
    return true;
}
}  // namespace

int RunSoakChild(const SoakChildOptions& o) {
    // The game never outlives the soak that runs it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after the call above. One that was gone
    // already leaves this process with parent 1, so it ends here.
    if (::getppid() == 1) return 7;
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    StaticState::ResetAll();
    const std::string prefsFile = (std::filesystem::path(o.dataDir) / "prefs.db").string();
    if (Prefs::Open(prefsFile) != PrefsOpenResult::Opened) {
        std::cerr << "soak child: the profile " << prefsFile << " did not open cleanly\n";
        return 3;
    }
    HeadlessDriver::Options options;
    options.resourcesRoot = o.resourcesDir;
    options.freshPrefs = false;
    options.seed = o.seed;
    HeadlessDriver driver(options);
    // Request times are taken from this clock, so it starts at the real time.
    driver.Clock().SetUtcMillis(NowMillis());
    SoakJournal journal(o.journalFile);
    SoakLink link(o.signalFd);
    SoakGame game(driver, journal, link);

    if (!driver.LoadScene("Boot")) return 4;
    // A fresh installation asks for consent and a sign-in; a returning one signs in silently.
    bool pressed = false;
    // Boot is over only when the bootstrap has completed and either the start screen or a level is
    // active. `pressed` is set once both buttons were found, which keeps later frames from
    // pressing them again.
    const bool up = game.FramesUntilReal(
        [&] {
            Kelto::LoginGateway* g = Kelto::LoginGateway::Instance();
            if (g && g->IsVisible() && !pressed) {
                pressed = Press("LoginGatewayView/Card/AgreementRow/AgreementToggle") &&
                          Press("LoginGatewayView/Card/GoogleSignInButton");
            }
            const std::string& s = SceneManager::ActiveSceneName();
            return Kelto::GoogleSdkRuntime::IsBootstrapCompleted() && (s == "Start" || s == "Game");
        },
        60);
    if (!up) {
        std::cerr << "soak child: the game did not come up signed in (scene "
                  << SceneManager::ActiveSceneName() << ")\n";
        return 5;
    }
    game.FramesUntil([] { return false; }, 0.2);
    game.Started();
    SoakBot bot(game, o.seed);
    // The cloud checkpoint comes after Act has returned, so it falls between two actions and not
    // inside one.
    for (;;) {
        if (!bot.Act()) return 6;
        game.CheckpointCloud(std::cin);
    }
}
