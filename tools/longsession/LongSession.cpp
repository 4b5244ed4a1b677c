/*
 * Plays the game by tapping buttons at their scene paths, one level after another in a single
 * process. PlayLevel runs its steps in a set order, each counting on the screen the one before
 * left, and samples only after all of them worked. A step that gets stuck goes through Fail, which
 * keeps the first message, and PlayLevel plays nothing more once one is set. Beside this, the
 * driver hands frame reports to Timed, which sorts the times by scene load, by screen and into a
 * short list of the slowest.
 */
#include "LongSession.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/storage/Prefs.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/CollectMain.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishView.h"
#include "screens/main/LanguageView.h"
#include "screens/main/SettingView.h"
#include "screens/main/StartView.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipFinishView.h"
#include "screens/ship/ShipStartView.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipModel.h"
#include "ship/ShipSolver.h"
#include "support/BusBot.h"
#include "support/ResourcesRoot.h"
#include "support/ShipBot.h"
#include "support/TapUi.h"

#include <algorithm>
#include <chrono>

namespace {
// The fixture levels the bot plays, in the order of their index; those after them are made
// to be refused. The first is the tutorial, which a new player's start screen goes straight
// into; the session begins as a player who has been through it.
constexpr int kPlayableMainLevels = 16;
constexpr int kFirstRepeatedLevel = 1;

bool InScene(const char* name) {
    return SceneManager::ActiveSceneName() == name;
}

bool Shown(const char* path) {
    GameObject* o = GameObject::Find(path);
    return o && o->ActiveInHierarchy();
}

// What may open over a screen by itself, and the button a player closes it with.
struct Closer {
    const char* view;
    const char* close;
};
// On the way back to the start screen.
constexpr Closer kStartClosers[] = {
    {"Canvas/ShipCollectNewView", "Canvas/ShipCollectNewView/OpenAnim/Close"},
    {"Canvas/RewardView", "Canvas/RewardView/GetBtn"},
    {"Canvas/CollectionActView", "Canvas/CollectionActView/Bg/CloseBtn"},
    {"Canvas/ScoreView", "Canvas/ScoreView/OpenAnim/bg/CloseBtn"},
    {"Canvas/TipsView", "Canvas/TipsView/OpenAnim/Animation/ConfirmBtn"},
    {"Canvas/ShipStartView", "Canvas/ShipStartView/Common/TopInfo/CloseBtn"},
};
// Over a level: offers, and the new kind of passenger shown before a ship level.
constexpr Closer kLevelClosers[] = {
    {"Canvas/BuySkinTipView", "Canvas/BuySkinTipView/OpenAnim/CloseBtn"},
    {"Canvas/ShipBuySkinTipView", "Canvas/ShipBuySkinTipView/OpenAnim/CloseBtn"},
    {"Canvas/ShipUnlockRoleTypeView", "Canvas/ShipUnlockRoleTypeView/OpenAnim/Continue"},
    {"Canvas/TipsView", "Canvas/TipsView/OpenAnim/Animation/ConfirmBtn"},
};

// The scene and the views open on its canvas, bottom first.
std::string OnScreen() {
    std::string out = SceneManager::ActiveSceneName() + ":";
    if (GameObject* canvas = GameObject::Find("Canvas"))
        for (int i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->GetChild(i)->ActiveSelf()) out += " " + canvas->GetChild(i)->Name();
    return out;
}

// Entries are tried in array order, so of two listed views open at once the earlier one is closed
// first. Returns the close button's path, or null when none is shown.
template <size_t N>
const char* FirstShown(const Closer (&closers)[N]) {
    for (const Closer& c : closers)
        if (Shown(c.view)) return c.close;
    return nullptr;
}
}  // namespace

// A failed scene load does not throw here: Fail stores it, and the first PlayLevel then returns
// false. The one slot past kScreens gathers the frames of screens that no longer fit.
LongSession::LongSession(Options o) : options(std::move(o)), screens(kScreens + 1) {
    screens[kScreens].screen = "other screens";
    // Timed later copies screen names into this room, so a name of up to 160 characters adds no
    // allocation to the table while the session is being measured.
    for (ScreenTimes& s : screens) s.screen.reserve(160);
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    StaticState::ResetAll();
    root = ResourcesRoot::WithMainLevels(options.mainLevelsConfig);
    HeadlessDriver::Options d;
    d.resourcesRoot = root->Path();
    d.frameSeconds = options.frameSeconds;
    driver = std::make_unique<HeadlessDriver>(d);
    // An evening in July; each ship day played moves the calendar on by one, so that a new day
    // is always there to play.
    driver->Clock().SetLocal(2026, 7, 1, 18, 30, 0, 0);
    driver->SetFrameObserver([this](const HeadlessDriver::FrameReport& r) { Timed(r); });
    PlayerInfoCtrl::SaveLevel(kFirstRepeatedLevel);
    if (!driver->LoadScene("Start")) Fail("the start scene did not load");
    driver->StepFrames(2);
}

// The driver goes first, so that whatever its teardown touches still finds open prefs and statics
// not yet reset. The resources folder is a member and outlives this body, hence the driver too.
LongSession::~LongSession() {
    driver.reset();
    Prefs::Close();
    StaticState::ResetAll();
}

// Frames that loaded a scene are filed under that scene and leave early, so the totals, the screen
// tallies and the slowest list hold play frames only.
void LongSession::Timed(const HeadlessDriver::FrameReport& r) {
    double seconds = r.realSeconds;
    if (options.draw) {
        const auto start = std::chrono::steady_clock::now();
        options.draw(driver->GetEngine());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (r.loadedScene) {
        loadFrames[SceneManager::ActiveSceneName()].Add(seconds);
        return;
    }
    frames.Add(seconds);
    const std::string screen = OnScreen();
    // Searches only the named slots. A new screen takes the next free one; with all 48 in use it
    // falls to the extra slot, whose name is not overwritten.
    size_t s = 0;
    while (s < screensUsed && screens[s].screen != screen) ++s;
    if (s == screensUsed) {
        if (screensUsed < kScreens) {
            screens[s].screen = screen;
            ++screensUsed;
        } else {
            s = kScreens;
        }
    }
    ScreenTimes& tally = screens[s];
    ++tally.count;
    tally.seconds += seconds;
    tally.slowest = std::max(tally.slowest, seconds);
    constexpr size_t kKept = 10;
    // The list is sorted slowest first, so its back is the time to beat: with ten kept and the
    // tenth at 20 ms, another 20 ms frame is dropped and a 21 ms one pushes the tenth out.
    if (slowest.size() == kKept && seconds <= slowest.back().seconds) return;
    if (slowest.size() == kKept) slowest.pop_back();
    SlowFrame f{seconds, r.realSeconds, played + 1, SceneManager::ActiveSceneName(), screen};
    slowest.insert(
        std::upper_bound(slowest.begin(), slowest.end(), f,
                         [](const auto& a, const auto& b) { return a.seconds > b.seconds; }),
        f);
}

// The shared last slot is added only if some frame landed in it, so at most 49 entries come back.
std::vector<LongSession::ScreenTimes> LongSession::ScreenFrames() const {
    std::vector<ScreenTimes> out(screens.begin(), screens.begin() + static_cast<long>(screensUsed));
    if (screens[kScreens].count > 0) out.push_back(screens[kScreens]);
    return out;
}

// Returns false in every case, so callers can return it directly or chain it after ||. Later calls
// leave the first message alone, which names the level in play, one more than those finished.
bool LongSession::Fail(const std::string& what) {
    if (!error.empty()) return false;
    error = "level " + std::to_string(played + 1) + ": " + what + "; on screen " + OnScreen();
    return false;
}

// Closing one screen can bring up the next, so the list is searched afresh each round; a fourth in
// a row counts as stuck.
bool LongSession::CloseLevelOffers() {
    for (int round = 0; round < 4; ++round) {
        const char* close = FirstShown(kLevelClosers);
        if (!close) return true;
        if (!Tap(close)) return false;
        driver->StepFrames(2);
    }
    return Fail("the level kept opening screens over itself");
}

bool LongSession::Tap(const std::string& path) {
    GameObject* element = GameObject::Find(path);
    if (!element || !element->ActiveInHierarchy()) return Fail("no " + path + " to tap");
    return TapUi(*driver, path) || Fail("could not tap " + path);
}

bool LongSession::StepUntil(const std::function<bool()>& condition, double seconds,
                            const std::string& what) {
    return driver->StepUntil(condition, seconds) || Fail("waited in vain for " + what);
}

bool LongSession::PlayLevel() {
    if (!error.empty()) return false;
    // The chain stops at the first step that fails. An even count means a main level is next, so
    // levels 1, 3 and 5 are main ones and 2, 4 and 6 ship days.
    const bool ok = SwitchLanguage() && VisitSkinPage() &&
                    (played % 2 == 0 ? PlayMainLevel() : PlayShipDay()) && SettleOnStart();
    if (!ok) return false;
    ++played;
    SessionSample s = ProbeSession();
    s.level = played;
    samples.push_back(s);
    return true;
}

bool LongSession::SwitchLanguage() {
    if (!Tap("Canvas/StartView/Common/TopInfo/SettingBtn")) return false;
    driver->StepFrame();
    if (!SettingView::Instance()) return Fail("the settings did not open");
    if (!Tap("Canvas/SettingView/Bg/LanguageBtn")) return false;
    driver->StepFrame();
    if (!LanguageView::Instance()) return Fail("the language page did not open");
    const int next = (static_cast<int>(PlayerInfoCtrl::GetLanguageType()) + 1) % kLocalizationCount;
    if (!Tap("Canvas/LanguageView/Grid/ViewPort/Content/Item" + std::to_string(next))) return false;
    if (static_cast<int>(PlayerInfoCtrl::GetLanguageType()) != next)
        return Fail("the language row " + std::to_string(next) + " did not switch");
    if (!Tap("Canvas/LanguageView/Bg/CloseBtn")) return false;
    driver->StepFrame();
    if (!Tap("Canvas/SettingView/Bg/CloseBtn")) return false;
    return StepUntil([] { return !SettingView::Instance(); }, 2, "the settings to close");
}

bool LongSession::VisitSkinPage() {
    if (!Tap("Canvas/StartView/Bottom/BottomBtns/RightToggle")) return false;
    driver->StepSeconds(0.3);
    GameObject* page = GameObject::Find("Canvas/StartView/Skin");
    if (!page || !page->ActiveInHierarchy()) return Fail("the skin page did not show");
    // Back to the middle tab, because PlayMainLevel and PlayShipDay next tap buttons under
    // StartView/Main.
    if (!Tap("Canvas/StartView/Bottom/BottomBtns/MidToggle")) return false;
    driver->StepSeconds(0.3);
    return true;
}

bool LongSession::PlayMainLevel() {
    // Giving up level 15 stores 16, which is past the playable ones and turns into 1 here.
    if (PlayerInfoCtrl::GetSavedLevel() >= kPlayableMainLevels) {
        PlayerInfoCtrl::SaveLevel(kFirstRepeatedLevel);
    }
    const int level = PlayerInfoCtrl::GetSavedLevel();
    if (!Tap("Canvas/StartView/Main/Bottom/LevelBtn1/LevelBtn")) return false;
    if (!StepUntil([] { return InScene("Game") && GameLogic::Instance(); }, 5, "the game scene"))
        return false;
    GameLogic& logic = *GameLogic::Instance();
    logic.SetUseRandomColor(false);
    // The queue walks in before the first bus may leave.
    driver->StepSeconds(0.5);
    if (!CloseLevelOffers()) return false;
    auto over = [] { return FinishView::Instance() || FailView::Instance(); };
    BusBot bot(*driver, logic);
    // The limit adds one frame time per bot move, so at the default 1/60 s a level gets about
    // 36,000 moves before it counts as stuck.
    for (double t = 0; !over() && t < 600; t += driver->FrameSeconds()) {
        if (FirstShown(kLevelClosers) && !CloseLevelOffers()) return false;
        bot.Move();
    }
    if (FailView::Instance()) return GiveUp(level);
    if (!FinishView::Instance())
        return Fail("main level " + std::to_string(level) + " neither won nor lost");
    driver->StepFrame();
    if (!Tap("Canvas/FinishView/Continue")) return false;
    ++outcomes.mainWon;
    return StepUntil([] { return InScene("Start"); }, 10, "the start scene after a win");
}

bool LongSession::GiveUp(int level) {
    driver->StepFrame();
    // Each tap shows one more thing giving up costs (the picture, the cups carried away)
    // before the last asks to be sure.
    for (int tap = 0; tap < 3 && !FailConfirmView::Instance(); ++tap)
        if (!Tap("Canvas/FailView/OpenAnim/bg/GiveUpBtn")) return false;
    if (!FailConfirmView::Instance()) return Fail("giving up asked for no confirmation");
    driver->StepFrame();
    if (!Tap("Canvas/FailConfirmView/Panel/RightBtn")) return false;
    if (!StepUntil([] { return InScene("Start"); }, 5, "the start scene after giving up"))
        return false;
    // A level given up stays the stored one; the bot would only lose it again.
    PlayerInfoCtrl::SaveLevel(level + 1);
    ++outcomes.mainGivenUp;
    return true;
}

bool LongSession::PlayShipDay() {
    if (!ShipStartView::Instance()) {
        if (!Tap("Canvas/StartView/Main/Bottom/DailyBtn")) return false;
        driver->StepSeconds(0.3);
        if (!ShipStartView::Instance()) return Fail("the ship menu did not open");
    }
    if (!Tap("Canvas/ShipStartView/Common/Bottom/StartBtn")) return false;
    if (!StepUntil([] { return InScene("ShipGame") && ShipGameLogic::gameLogic; }, 5,
                   "the ship scene"))
        return false;
    driver->StepFrames(2);
    if (!CloseLevelOffers()) return false;
    if (!ConfigCtrl::shipLevelCfg) return Fail("no ship level on the board");
    // The solver works on the board as loaded and gives the whole list of taps before the first is
    // made, so the bot only has to repeat them in order.
    const ShipBoardLayout layout = ShipBoardLayout::From(*ConfigCtrl::shipLevelCfg);
    ShipSolver solver(layout);
    const ShipSolution solution = solver.Solve(false);
    // An undecided search fails the session just like a level without a win; solution.why goes
    // into the message.
    if (!solution.decided || !solution.winnable)
        return Fail("the ship level has no win the search could find: " + solution.why);
    ShipBot bot(*driver);
    bot.Settle();
    for (int cell : solution.taps) {
        // Cells are numbered row by row: on a board 5 wide, cell 7 is x 2, y 1.
        const int x = cell % layout.width, y = cell / layout.width;
        if (!CloseLevelOffers()) return false;
        if (!bot.TapCell(x, y))
            return Fail("the tap on ship cell " + std::to_string(x) + ":" + std::to_string(y) +
                        " reached nobody there");
    }
    if (!StepUntil([] { return ShipFinishView::Instance() != nullptr; }, 10, "the ship win screen"))
        return false;
    // The multiplier's arrow runs before the continue button pays.
    driver->StepSeconds(0.9);
    if (!Tap("Canvas/ShipFinishView/ContinueAnim/Continue")) return false;
    if (!StepUntil([] { return InScene("Start"); }, 10, "the start scene after a ship win"))
        return false;
    driver->Clock().Advance(24 * 3600);
    ++outcomes.shipWon;
    return true;
}

// Each round deals with one thing and looks again, since closing one view may reveal another. It
// ends when no listed view, crystal screen or pending reveal is left, and gives up after 20
// rounds.
bool LongSession::SettleOnStart() {
    if (!InScene("Start")) return Fail("not back on the start screen");
    // The first open one is closed, then the screen looked at again.
    driver->StepSeconds(0.3);
    for (int round = 0; round < 20; ++round) {
        const char* close = FirstShown(kStartClosers);
        // The crystal screen has no entry among the closers and is held instead, unless
        // ShipCollectNewView is open too; that one is closed first through the list.
        if (ShipCollectGet::Instance() && !Shown("Canvas/ShipCollectNewView")) {
            // Holding on the island's ship pours the crystals in.
            GameObject* ship =
                GameObject::Find("Canvas/ShipCollectGet/Content/Ship/ScaleRate/Offset/CarImg");
            if (!ship) return Fail("the crystal screen has no ship to hold");
            const glm::vec2 at = UiCentre(*ship);
            driver->TouchBegin(at);
            // The result is not checked: after 15 seconds the touch is lifted in any case, and the
            // next round sees what is on screen.
            driver->StepUntil(
                [] { return !ShipCollectGet::Instance() || ShipCollectNewView::Instance(); }, 15);
            driver->TouchEnd(at);
        } else if (close) {
            if (!Tap(close)) return false;
        } else if (PlayerInfoCtrl::HasDoneOneLevel ||
                   (CollectMain::Instance() && CollectMain::Instance()->RevealRunning())) {
            // Nothing to close yet, but a finished level or a running reveal is still being dealt
            // with, so the session waits instead of calling the screen settled.
            driver->StepSeconds(0.5);
        } else {
            driver->StepSeconds(0.3);
            return StartView::Instance() != nullptr || Fail("no start screen");
        }
        driver->StepSeconds(0.3);
    }
    return Fail("the start screen kept opening screens over itself");
}
