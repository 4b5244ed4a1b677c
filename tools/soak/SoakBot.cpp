/*
 * Plays the game by tapping canvas paths and running frames until the screen it expects is there.
 * Act chooses one action from the active scene and a random draw, and hands it to a method that
 * returns whether the game is where the next action can begin. A change to the profile follows one
 * pattern: copy the committed facts, edit the copy into the outcome the tap should leave, then tap
 * between game.Begin and game.End. The copy has to be finished before Begin, which takes the
 * outcomes it announces. Missed taps and waits that run out mostly end in BackToStart or Recover.
 */
#include "SoakBot.h"

#include "SoakGame.h"

#include "bus/GameLogic.h"
#include "bus/PassengerEx.h"
#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/loop/Time.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/BuySkinTipView.h"
#include "screens/main/FailConfirmView.h"
#include "screens/main/FailView.h"
#include "screens/main/FinishView.h"
#include "screens/main/ItemBuyView.h"
#include "screens/main/LanguageView.h"
#include "screens/main/ReturnConfirmView.h"
#include "screens/main/RewardView.h"
#include "screens/main/ScoreView.h"
#include "screens/main/SettingView.h"
#include "screens/main/StartView.h"
#include "shell/BackKey.h"
#include "support/BusBot.h"
#include "support/TapUi.h"

#include <iostream>

namespace {
constexpr const char* kStart = "Canvas/StartView/";
constexpr const char* kSettings = "Canvas/SettingView/Bg/";
// The skins the page shows (the others are hidden from sale).
constexpr int kShownSkins[] = {0, 4, 5};

// A path that finds no object counts as not shown, the same as an inactive one, so callers need no
// null check.
bool Shown(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && o->ActiveInHierarchy();
}

// The screens open over the canvas, for a report of a tap that did not do what it should.
std::string OnScreen() {
    // Only the canvas's direct children that are active themselves are named; without a canvas the
    // result is empty.
    std::string out;
    if (GameObject* canvas = GameObject::Find("Canvas"))
        for (int i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->GetChild(i)->ActiveSelf()) out += " " + canvas->GetChild(i)->Name();
    return out;
}
}  // namespace

// Both halves are needed: a wait on this goes on while the scene is already active but its view
// does not exist yet.
bool SoakBot::InStart() const {
    return SceneManager::ActiveSceneName() == "Start" && StartView::Instance();
}

// Checks the path first, so a tap on something hidden is reported and never sent. Several callers
// ignore the result inside a Begin/End pair and leave it to the state afterwards to show what
// happened.
bool SoakBot::Tap(const std::string& path) {
    if (!Shown(path)) {
        std::cerr << "soak bot: " << path << " is not on the screen; on it:" << OnScreen() << "\n";
        return false;
    }
    return TapUi(game.Driver(), path);
}

// Returns at once when the start screen already stands, without clearing what may lie over it;
// Recover is the one that reloads regardless.
bool SoakBot::BackToStart() {
    if (InStart()) return true;
    if (game.Driver().LoadScene("Start") && game.FramesUntil([&] { return InStart(); }, 5))
        return true;
    std::cerr << "soak bot: no way back to the start screen from "
              << SceneManager::ActiveSceneName() << "\n";
    return false;
}

bool SoakBot::Recover() {
    // Whatever covers the screen goes with the scene.
    return game.Driver().LoadScene("Start") && game.FramesUntil([&] { return InStart(); }, 5);
}

// One call is one action. Starting a level is an action of its own: it ends as soon as the scene
// "Game" is active, and the next call finds that scene and plays it. The waits and dialogs are
// dealt with in this order because a reveal, the rating dialog or a reward would be in the way of
// the taps that follow.
bool SoakBot::Act() {
    if (SceneManager::ActiveSceneName() == "Game") return PlayLevel();
    if (!BackToStart()) return false;
    // After a win the start screen reveals the level's picture and takes no tap until it ends.
    game.FramesUntil([] { return !PlayerInfoCtrl::HasDoneOneLevel; }, 10);
    // A condition that is never true makes the wait run its full length, so this form serves as a
    // plain pause here and below.
    game.FramesUntil([] { return false; }, 0.1);
    // The rating dialog asks after a run of wins; the player closes it.
    if (ScoreView::Instance()) {
        ScoreView::CloseView();
        game.FramesUntil([] { return false; }, 0.1);
    }
    if (RewardView::Instance()) return ClaimReward();
    // A player looks at the screen a moment between actions.
    game.FramesUntil([] { return false; }, std::uniform_real_distribution<double>(0.3, 2)(rng));
    // A single draw shares out the actions: below 0.7 starts a level, from 0.7 to 0.82 visits the
    // skins, the rest opens the settings. So 0.75 goes to Skins and 0.9 to Settings.
    const double r = std::uniform_real_distribution<double>(0, 1)(rng);
    if (r < 0.7) {
        if (!Tap(std::string(kStart) + "Main/Bottom/LevelBtn1/LevelBtn")) return Recover();
        if (game.FramesUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 5))
            return true;
        std::cerr << "soak bot: the level button did not start a level; on the screen:" << OnScreen()
                  << "\n";
        return Recover();
    }
    return r < 0.82 ? Skins() : Settings();
}

// Waits for the board, perhaps buys something, then lets BusBot move until the level is won, lost
// or abandoned. Every way out goes through a method that leads back to the start screen, so the
// result says whether that was reached.
bool SoakBot::PlayLevel() {
    GameLogic* logic = nullptr;
    // The queue walks in before the first tap counts.
    if (!game.FramesUntil(
            [&] {
                // Looked up again on each frame, as the instance may appear only after the wait
                // has begun; the last value is the one the rest of the level uses.
                logic = GameLogic::Instance();
                if (!logic) return false;
                const auto& queue = logic->Queue();
                return !queue.empty() && !queue.front()->move && queue.front()->animState == 0 &&
                       Time::Now() > 0.2;
            },
            10))
        return BackToStart();
    // The level may open with a skin on offer; it is bought now and then.
    if (game.FramesUntil([] { return BuySkinTipView::Instance() != nullptr; }, 0.5)) OfferedSkin();
    MaybeBuyBooster();
    // One level in ten gets a limit of 3 to 30 taps; -1 stands for none. The BusBot is made once
    // per level, outside the loop, so its taps are counted across boards that are played on, not
    // afresh after each loss.
    const int giveUpAfter = Chance(0.1) ? std::uniform_int_distribution<int>(3, 30)(rng) : -1;
    BusBot bot(game.Driver(), *logic);
    // A lost board is mostly played on (for a video, sometimes for coins), a few times at most.
    for (int losses = 0;; ++losses) {
        // A board where the bot finds no bus to send for a while is one it cannot play on.
        int taps = bot.Taps();
        // Starts from zero on each pass, so time spent on the loss before does not count towards
        // the 20 seconds.
        double sinceTap = 0;
        const bool ended = game.FramesUntil(
            [&] {
                // The end of the board is tested before the move, so that no tap is sent to a
                // board already won or lost.
                if (logic->WinPending() || FailView::Instance()) return true;
                if (giveUpAfter >= 0 && bot.Taps() >= giveUpAfter) return true;
                if (!ItemBuyView::Instance()) bot.Move();
                // Adds the frame's time while the tap count stands still and drops to 0 on the
                // frame a tap is made. Frames with ItemBuyView open make no move and therefore add
                // up too.
                sinceTap = bot.Taps() == taps ? sinceTap + game.Driver().FrameSeconds() : 0;
                taps = bot.Taps();
                return sinceTap > 20;
            },
            600);
        // The order sorts out why the wait ended: time ran out or no tap for over 20 seconds, then
        // a win, and with no FailView either, the tap limit was reached. What remains is a loss.
        if (!ended || sinceTap > 20) return GiveUp();
        if (logic->WinPending()) return FinishWin();
        if (!FailView::Instance()) return GiveUp();
        // `losses` is 0 at the first loss, so at most five boards are played on and the sixth loss
        // ends the level. Before that each loss has one chance in ten of ending it.
        if (losses >= 5 || Chance(0.1)) return GiveUpAfterLoss();
        if (!KeepPlaying()) return GiveUpAfterLoss();
    }
}

// Only the way paid with coins is announced, since it is the one expected to change the facts.
// Success is read from FailView being gone, not from the tap, so a tap that missed returns false
// and the caller gives the level up.
bool SoakBot::KeepPlaying() {
    game.Frame();
    SoakFacts paid = game.Committed();
    paid.coins -= FailView::CostCoinCount;
    // Too few coins leave `paid.coins` negative, and the branch is then not taken whatever the
    // draw would be.
    if (paid.coins >= 0 && Chance(0.3)) {
        game.Begin("keep_playing", {paid});
        Tap("Canvas/FailView/OpenAnim/bg/LeftBtn");
        game.End();
    } else {
        Tap("Canvas/FailView/OpenAnim/bg/RightBtn");
    }
    game.Frame();
    return FailView::Instance() == nullptr;
}

// Buying here is expected to change three facts at once: the coins, the skin owned and the skin in
// use. The purchase in Skins leaves the skin in use as it was.
void SoakBot::OfferedSkin() {
    game.FramesUntil([] { return false; }, 0.3);
    const int skin = BuySkinTipView::SkinIdx();
    SoakFacts bought = game.Committed();
    const int price = PublicConst::CarPrice[skin];
    if (bought.coins >= price && Chance(0.5)) {
        bought.coins -= price;
        bought.skins[skin] = 1;
        bought.skinInUse = skin;
        game.Begin("buy_offered_skin", {bought});
        Tap("Canvas/BuySkinTipView/OpenAnim/BuyBtn");
        game.End();
    } else {
        Tap("Canvas/BuySkinTipView/OpenAnim/CloseBtn");
    }
    game.FramesUntil([] { return !BuySkinTipView::Instance(); }, 2);
}

// Tries only booster 0, and only from level 2 with none in stock, the price in hand and the item
// unlocked; even then it goes ahead six times in ten.
void SoakBot::MaybeBuyBooster() {
    const SoakFacts before = game.Committed();
    const int price = PublicConst::ItemPrice[0];
    if (before.level < 2 || before.coins < price || before.boosters[0] != 0 ||
        !PlayerInfoCtrl::GetItemUnlocked(ItemType::BusColor) || !Chance(0.6))
        return;
    if (!Tap("Canvas/GameSceneView/Bottom/BottomBg/BusColorBtn")) return;
    game.Frame();
    if (!ItemBuyView::Instance()) return;
    // Bought and used at once when the board lets it run; kept when it cannot.
    SoakFacts used = before;
    // Both outcomes pay the price and differ only in the stock. With 500 coins and a price of 200,
    // `used` is 300 coins and 0 boosters, `kept` 300 coins and 1.
    used.coins -= price;
    SoakFacts kept = used;
    kept.boosters[0] += 1;
    game.Begin("buy_booster", {used, kept});
    Tap("Canvas/ItemBuyView/OpenAnim/BuyBtn");
    game.FramesUntil([] { return !ItemBuyView::Instance(); }, 2);
    game.End();
}

// Two changes, announced one after the other: first the level, then the coins. From level 7 with
// 100 coins and a reward of 20, "win" expects level 8 with 100 coins and "claim" level 8 with 120.
// The first must end before the second copies the committed facts.
bool SoakBot::FinishWin() {
    SoakFacts won = game.Committed();
    won.level += 1;
    game.Begin("win", {won});
    const bool shown = game.FramesUntil([] { return FinishView::Instance() != nullptr; }, 10);
    game.Frame();
    game.End();
    // Without FinishView there is no reward to read, so the claim is skipped.
    if (!shown) return BackToStart();
    SoakFacts paid = game.Committed();
    paid.coins += FinishView::Instance()->Reward();
    game.Begin("claim", {paid});
    // The coins are paid on the tap; the way back to the start screen is not part of it.
    const bool tapped = Tap("Canvas/FinishView/Continue");
    game.End();
    return (tapped && game.FramesUntil([&] { return InStart(); }, 10)) || BackToStart();
}

bool SoakBot::ClaimReward() {
    SoakFacts after = game.Committed();
    for (const auto& [type, count] : RewardView::Instance()->Reward()) {
        // Types that index the booster array go to the boosters and the coin type to the coins;
        // any other type leaves the expected facts unchanged.
        if (type >= 0 && type < static_cast<int>(after.boosters.size())) after.boosters[type] += count;
        if (type == static_cast<int>(ItemType::Coin)) after.coins += count;
    }
    game.Begin("claim_reward", {after});
    // The rewards fly to the bottom of the screen first and are credited as they land.
    const bool tapped = Tap("Canvas/RewardView/GetBtn");
    // Waits for the whole profile to equal the expected facts, not just one count, as several
    // rewards may land at different times. End follows even if the wait runs out.
    game.FramesUntil([&] { return SoakFacts::FromProfile() == after; }, 5);
    game.End();
    return tapped;
}

bool SoakBot::GiveUpAfterLoss() {
    // The player walks through what giving up costs (the level's picture, then any cups
    // carried), a tap each, until the confirmation asks.
    for (int tap = 0; tap < 4 && FailView::Instance() && !FailConfirmView::Instance(); ++tap) {
        game.Frame();
        Tap("Canvas/FailView/OpenAnim/bg/GiveUpBtn");
    }
    game.FramesUntil([] { return FailConfirmView::Instance() != nullptr; }, 2);
    // The confirmation's instance can exist before its button is active, hence a second wait
    // before the tap.
    game.FramesUntil([] { return Shown("Canvas/FailConfirmView/Panel/RightBtn"); }, 2);
    Tap("Canvas/FailConfirmView/Panel/RightBtn");
    return game.FramesUntil([&] { return InStart(); }, 10) || BackToStart();
}

// Leaves a running level through the back key. If the confirmation does not open, no tap is made
// and the wait below runs out, after which BackToStart loads the scene.
bool SoakBot::GiveUp() {
    BackKey::Press();
    game.FramesUntil([] { return ReturnConfirmView::Instance() != nullptr; }, 2);
    game.Frame();
    if (ReturnConfirmView::Instance()) Tap("Canvas/ReturnConfirmView/Panel/RightBtn");
    return game.FramesUntil([&] { return InStart(); }, 10) || BackToStart();
}

bool SoakBot::Skins() {
    if (!Tap(std::string(kStart) + "Bottom/BottomBtns/RightToggle")) return Recover();
    game.FramesUntil([] { return false; }, 0.05);
    const int skin = kShownSkins[std::uniform_int_distribution<int>(0, 2)(rng)];
    const std::string button =
        std::string(kStart) + "Skin/MidPart/Grid/ViewPort/Content/item" + std::to_string(skin) + "/Btn";
    SoakFacts after = game.Committed();
    const int price = PublicConst::CarPrice[skin];
    // An owned skin not in use is worn, one not owned is bought if the coins reach. A skin already
    // worn or too dear gets no tap and no announcement.
    if (after.skins[skin] == 1 && after.skinInUse != skin) {
        after.skinInUse = skin;
        game.Begin("wear_skin", {after});
        Tap(button);
        game.End();
    } else if (after.skins[skin] == 0 && after.coins >= price) {
        after.coins -= price;
        after.skins[skin] = 1;
        game.Begin("buy_skin", {after});
        Tap(button);
        game.End();
    }
    // Goes back to the middle page in every case, so the next action does not begin on the skins
    // page.
    return Tap(std::string(kStart) + "Bottom/BottomBtns/MidToggle");
}

bool SoakBot::Settings() {
    if (!Tap(std::string(kStart) + "Common/TopInfo/SettingBtn")) return Recover();
    game.Frame();
    if (!SettingView::Instance()) {
        std::cerr << "soak bot: the settings did not open; on the screen:" << OnScreen() << "\n";
        return Recover();
    }
    SoakFacts after = game.Committed();
    // Four equal chances: sound, music, vibration or language. Each switch is flipped in the
    // expected facts first, then tapped.
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            after.sound = !after.sound;
            game.Begin("sound", {after});
            Tap(std::string(kSettings) + "SoundBg/ToggleBg");
            game.End();
            break;
        case 1:
            after.music = !after.music;
            game.Begin("music", {after});
            Tap(std::string(kSettings) + "BgmBg/ToggleBg");
            game.End();
            break;
        case 2:
            after.vibration = !after.vibration;
            game.Begin("vibration", {after});
            Tap(std::string(kSettings) + "VibrationBg/ToggleBg");
            game.End();
            break;
        default: {
            if (!Tap(std::string(kSettings) + "LanguageBtn")) break;
            game.Frame();
            const int row = std::uniform_int_distribution<int>(0, kLocalizationCount - 1)(rng);
            // Choosing the language already in use would change nothing, so that row is not
            // announced or tapped.
            if (LanguageView::Instance() && row != after.language) {
                after.language = row;
                game.Begin("language", {after});
                Tap("Canvas/LanguageView/Grid/ViewPort/Content/Item" + std::to_string(row));
                game.End();
            }
            Tap("Canvas/LanguageView/Bg/CloseBtn");
            game.Frame();
        }
    }
    Tap(std::string(kSettings) + "CloseBtn");
    game.Frame();
    return true;
}
