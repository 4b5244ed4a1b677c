/*
 * Books a won level in two stages. Start stores the progress and saves it, and OnClickContinue
 * later pays the coins and saves again. After that the coin flight is only show: ReleaseCoins
 * activates the coins one by one, the last landing calls IconFlyDone, and LeaveLater closes the
 * screen and loads the next scene. Awake decides through the complete flag whether the flight can
 * run at all; if not, OnClickContinue calls IconFlyDone directly.
 */
#include "screens/main/FinishView.h"

#include "bridge/GameSdk.h"
#include "bus/GameLogic.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "progress/CloudSaveNotices.h"
#include "progress/CollectActData.h"
#include "progress/CollectData.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/FinishCoinFly.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/ViewManager.h"

#include <cmath>
#include <string>
#include <vector>

using Slot = ScreenSlot<FinishView>;

FinishView::FinishView() {
    Bind("OnClickContinue", [this] { OnClickContinue(); });
    Bind("OnClickRewardContinue", [this] { OnClickRewardContinue(); });
}

void FinishView::OpenView() {
    Slot::Open();
}
void FinishView::CloseView() {
    Slot::Close();
}
FinishView* FinishView::Instance() {
    return Slot::Get();
}

void FinishView::Awake() {
    Slot::Set(this);
    AudioManager::PlayClip(AudioType::FinishOpen);
    ViewParts parts(gameObject(), kPath);
    continueAnim = parts.FindOptional("ContinueAnim");
    midBg = parts.Find("Top/MidBg");
    // Collects each missing required part so that a single log line can name them all, instead of
    // stopping at the first.
    std::vector<std::string> missing;
    auto required = [&](const std::string& path) {
        GameObject* o = parts.FindOptional(path);
        if (!o) missing.push_back(path);
        return o;
    };
    continueCoinText = required("Continue/CoinText");
    coinText = required("Mid/RewardLeft/Count");
    coinCount = required("CoinInfo/CoinCount");
    GameObject* target = required("CoinFlyTarget");
    for (int i = 0; i < 6; ++i) {
        const std::string path = "FlyCoin" + std::to_string(i);
        GameObject* coin = required(path);
        if (!coin) continue;
        flyCoins[i] = coin->GetComponent<FinishCoinFly>();
        if (!flyCoins[i]) {
            Log::Error("FinishView missing component {} on path: {}", "FinishCoinFly",
                       coin->Name());
            missing.push_back(path);
        }
        // Coins wait inactive because activation is what starts their flight in ReleaseCoins.
        coin->SetActive(false);
    }
    if (target) flyTarget = ViewParts::Anchored(target);
    complete = missing.empty();
    if (!complete) {
        std::string joined;
        for (const std::string& p : missing) joined += (joined.empty() ? "" : ", ") + p;
        Log::Error("FinishView missing child path: {}", joined);
    }
    ShowCoins();
    Zintra::GameSdk::BehaviourTriggerParam(Zintra::SdkEvent::level, {});
    // Read before Start stores the next level, so this is still the index of the level just won.
    if (PlayerInfoCtrl::curLevel() == 2)
        Zintra::GameSdk::BehaviourTriggerParam(Zintra::SdkEvent::level3, {});
}

void FinishView::Start() {
    // Taken before SaveLevel below moves the profile on; the event, the picture and the reward
    // lookup all need the level just won.
    curLevel = PlayerInfoCtrl::curLevel();
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::MainGameLevelFinish(curLevel));
    ViewParts::SetPicture(midBg.Get(), "CollectIconImg/" + std::to_string(curLevel), false);
    // Past the last shipped level the board replays an earlier one; so does its reward.
    levelData = ConfigCtrl::GetLevelData(ConfigCtrl::ResolveLevelIndex(curLevel));
    if (!levelData)
        Log::Warning("FinishView: level reward config is missing, fallback reward count set to 0.");
    const std::string reward = std::to_string(Reward());
    ViewParts::SetText(coinText.Get(), reward);
    ViewParts::SetText(continueCoinText.Get(), reward);
    if (GameObject* c = continueAnim.Get()) {
        c->SetActive(false);
        ViewParts::Show(c->FindChild("Continue/VideoIcon"), false);
    }
    // The win is the player's from here on, paid or not.
    PlayerInfoCtrl::SaveLevel(curLevel + 1);
    // A loss or a give-up resets the run; the start screen offers the rating dialog on it.
    PlayerInfoCtrl::SetContinuousWin(PlayerInfoCtrl::GetContinuousWin() + 1);
    CollectData::AddCollect(levelData ? levelData->crystal : 0);
    GameLogic* logic = GameLogic::Instance();
    CollectActData::AddCollect(logic ? logic->CollectFlagCount() : 0);
    // Comes after the level, run, crystal and cup updates so that one save covers them. The coins
    // are not in it; they get their own save on continue.
    CloudSaveNotices::Get().SaveCloudSaveNow("main_level_finish_progress");
}

void FinishView::OnDestroy() {
    Slot::Forget(this);
}

int FinishView::Reward() const {
    if (!levelData) return 0;
    // Rounds up, so a fractional rate favours the player: 25 coins at a rate of 1.5 give 37.5 and
    // pay 38. The labels are written in Start but the payment calls this again, so a rate changed
    // in between would pay something other than what is shown.
    return static_cast<int>(std::ceil(static_cast<float>(levelData->coin) * rewardRate));
}

void FinishView::ShowCoins() {
    ViewParts::SetText(coinCount.Get(), Utility::ChangeCountNum(PlayerInfoCtrl::GetCoinCount()));
}

void FinishView::OnClickContinue() {
    // The latch makes the payment happen once, however often the buttons or the back key arrive
    // during the flight and the wait that follows.
    if (clicked) return;
    clicked = true;
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::ClickFinishGoOn));
    // Paid before any animation, so the balance does not depend on the flight finishing. The label
    // keeps the old amount until IconFlyDone refreshes it.
    PlayerInfoCtrl::SaveCoinCount(PlayerInfoCtrl::GetCoinCount() + Reward());
    CloudSaveNotices::Get().SaveCloudSaveNow("main_level_finish_reward");
    // Past this check all six coins were found with their component in Awake, which is why the
    // loop dereferences them directly.
    if (!complete) {
        IconFlyDone();
        return;
    }
    for (int i = 0; i < 6; ++i) {
        // Coin 5 is released last and all coins take equally long, so its landing marks the end of
        // the flight; the other callbacks do nothing.
        flyCoins[i]->SetData(flyTarget, flyStartPos[i], i == 5, [this, i] {
            if (i == 5) IconFlyDone();
        });
    }
    AudioManager::PlayClip(AudioType::GetCoin);
    StartRoutine(ReleaseCoins());
}

Routine FinishView::ReleaseCoins() {
    for (FlyCoinIdx = 0; FlyCoinIdx < 6;) {
        // Waits before each coin, the first included: coin 0 appears after about 0.08 s and coin 5
        // after about 0.48 s. With 1.2 s of burst, rest and flight, the last one lands roughly 1.7
        // s after the click.
        co_await WaitSeconds(kReleaseStep);
        if (FinishCoinFly* coin = flyCoins[FlyCoinIdx].Get()) coin->gameObject().SetActive(true);
        ++FlyCoinIdx;
    }
}

// Reached from the last coin's landing or straight from OnClickContinue when the template is
// incomplete, so both routes refresh the balance and leave the same way.
void FinishView::IconFlyDone() {
    ShowCoins();
    // The start screen waits for the level picture's unlock before it lets the next level go.
    PlayerInfoCtrl::HasDoneOneLevel = true;
    StartRoutine(LeaveLater());
}

Routine FinishView::LeaveLater() {
    // Leaves the new balance on view for a moment before the screen goes away.
    co_await WaitSeconds(kLeaveWait);
    CollectActData::ClearRewardDic();
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

bool FinishView::OnBack() {
    OnClickContinue();
    return true;
}
