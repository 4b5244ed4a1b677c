/*
 * Runs the win screen of a ship level: it banks the crystals on opening and the coins on a button
 * press. Start loads the level's record, and Update sweeps an arrow whose position sets the coin
 * multiplier. Either button leads to PayCoins, which saves the balance before any coin flies. The
 * last coin then triggers IconFlyDone, and LeaveLater returns to the "Start" scene.
 */
#include "screens/ship/ShipFinishView.h"

#include "bridge/GameEvents.h"
#include "bridge/GameSdk.h"
#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/main/CoinBox.h"
#include "screens/main/FinishCoinFly.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"

#include <cmath>

namespace {

// All three are distances from the middle of the bar, compared with the arrow's anchored x; the
// sweep is symmetric around 0.
constexpr float kTurnAt = 256;
constexpr float kOuterZone = 134;
constexpr float kInnerZone = 41;
}  // namespace

// The multiplier grows towards the middle, and each zone has its own speed. The borders belong to
// the inner side: exactly 134 pays 2 and exactly 41 pays 3.
ShipFinishView::ArrowState ShipFinishView::Zone(float x, ArrowState s) {
    const float a = std::abs(x);
    if (a > kOuterZone) {
        s.rewardRate = 1.5f;
        s.localSpeed = PublicConst::FinishArrowSpeed1;
    } else if (a > kInnerZone) {
        s.rewardRate = 2;
        s.localSpeed = PublicConst::FinishArrowSpeed2;
    } else {
        s.rewardRate = 3;
        s.localSpeed = PublicConst::FinishArrowSpeed3;
    }
    return s;
}

// The direction is tested before the move, so the arrow may pass 256 by one step and turn on the
// next. Between the limits stepX is kept. The speed used is the one from the previous zone; Zone
// then sets the rate and speed for the new x.
ShipFinishView::ArrowState ShipFinishView::StepArrow(ArrowState s, float dt) {
    if (s.x > kTurnAt) s.stepX = -20;
    if (s.x < -kTurnAt) s.stepX = 20;
    s.x += s.stepX * dt * s.localSpeed;
    return Zone(s.x, s);
}

// Fractions go in the player's favour: 25 coins at 1.5 are 37.5 and pay 38.
int ShipFinishView::Pay(int coin, float rate) {
    // The rates are exact in binary (1.5, 2, 3), so the product is exact before rounding up.
    return static_cast<int>(std::ceil(static_cast<double>(coin) * rate));
}

ShipFinishView* ShipFinishView::Instance() {
    return ScreenSlot<ShipFinishView>::Get();
}

ShipFinishView* ShipFinishView::OpenView() {
    return ScreenSlot<ShipFinishView>::Open();
}

void ShipFinishView::CloseView() {
    ScreenSlot<ShipFinishView>::Close();
}

void ShipFinishView::Awake() {
    AudioManager::PlayClip(AudioType::FinishOpen);
    GameObject& o = gameObject();
    // The win screen is drawn with whatever of it exists: a missing part is simply not shown.
    btnCoinText = o.FindChild("ContinueAnim/Continue/CoinText");
    coinText = o.FindChild("Mid/RewardLeft/Count");
    crystalText = o.FindChild("Mid/RewardRight/Count");
    coinCount = o.FindChild("CoinInfo/CoinCount");
    for (int i = 0; i < kFlyCoins; ++i) {
        GameObject* coin = o.FindChild("FlyCoin" + std::to_string(i));
        if (!coin) continue;
        flyCoins[i] = coin->GetComponent<FinishCoinFly>();
        // Kept hidden here; ReleaseCoins switches the coins on one after another.
        coin->SetActive(false);
    }
    if (GameObject* target = o.FindChild("CoinFlyTarget"))
        if (auto* rt = target->GetComponent<RectTransform>()) flyTarget = rt->AnchoredPosition();
    ShowCoinCount();
    if (GameObject* a = o.FindChild("RateBg/Arrow")) arrowRect = a->GetComponent<RectTransform>();
    // Without an arrow the sweep never starts, and the multiplier stays at its initial value.
    arrowMove = static_cast<bool>(arrowRect);
    if (RectTransform* rt = arrowRect.Get()) arrow.x = rt->AnchoredPosition().x;
    Bind("OnClickContinue", [this] { OnClickContinue(); });
    Bind("OnClickRewardContinue", [this] { OnClickRewardContinue(); });
    // The coin box opens the shop on the menus; a result screen leads only onwards.
    Bind("OnClickCoin", [] {});
}

void ShipFinishView::Start() {
    curLevel = PlayerInfoCtrl::shipCurLevel();
    const DailyDayData& day = PlayerInfoCtrl::curShipDayData;
    // Only a level played for a daily challenge day carries a day number above 0; that day is
    // marked done as soon as the screen starts, before any button is pressed.
    if (!day.IsEmpty && day.DayNum > 0)
        PlayerInfoCtrl::SetShipMainDailyLevelDayState(
            day.DayNum, static_cast<int>(DailyDayLevelState::HasDone));
    LevelData = ConfigCtrl::GetShipLevelData(curLevel);
    if (!LevelData) {
        Log::Error("ShipFinishView: ship level {} has no record; nothing is paid", curLevel);
    } else {
        ViewParts::SetText(btnCoinText.Get(),
                           std::to_string(Pay(LevelData->coin, arrow.rewardRate)));
        ViewParts::SetText(coinText.Get(), std::to_string(LevelData->coin));
        ViewParts::SetText(crystalText.Get(), std::to_string(LevelData->crystal));
    }
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameDailyEvent::FinishGame));
    GameObject& o = gameObject();
    ViewParts::Show(o.FindChild("ContinueAnim"), true);
    ViewParts::Show(o.FindChild("RateBg"), true);
    if (GameObject* mid = o.FindChild("Mid"))
        if (auto* rt = mid->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, -60});
    if (LevelData) {
        // Crystals are credited here and don't depend on which button is pressed. They are added
        // before the save is requested so that the save can include them.
        ShipCollectData::AddCollect(LevelData->crystal);
        CloudSaveNotices::Get().SaveCloudSaveNow("ship_level_finish_progress");
    }
}

void ShipFinishView::Update(float dt) {
    if (!arrowMove) return;
    RectTransform* rt = arrowRect.Get();
    if (!rt) {
        arrowMove = false;
        return;
    }
    const float before = arrow.rewardRate;
    // The position is read back from the RectTransform each frame, so anything else that moves the
    // arrow is taken into account.
    arrow.x = rt->AnchoredPosition().x;
    arrow = StepArrow(arrow, dt);
    rt->SetAnchoredPosition({arrow.x, rt->AnchoredPosition().y});
    // The label is rewritten only when the arrow enters a zone with another rate, not every frame.
    if (arrow.rewardRate != before && LevelData)
        ViewParts::SetText(btnCoinText.Get(),
                           std::to_string(Pay(LevelData->coin, arrow.rewardRate)));
}

void ShipFinishView::OnClickContinue() {
    // Both buttons share this flag, so one win can be paid only once, whichever is pressed first.
    if (clicked) return;
    clicked = true;
    AudioManager::PlayClip(AudioType::CommonClick);
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::ShipFinishGoOn));
    // Pays the plain amount, wherever the arrow stands.
    PayCoins(1);
}

void ShipFinishView::OnClickRewardContinue() {
    if (clicked) return;
    clicked = true;
    // Stops the sweep, so the rate paid is the one the arrow stopped on.
    arrowMove = false;
    AudioManager::PlayClip(AudioType::CommonClick);
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameLogEvent::ShipGameMultCoin));
    PayCoins(arrow.rewardRate);
}

void ShipFinishView::PayCoins(float rate) {
    if (!LevelData) return;
    const int amount = Pay(LevelData->coin, rate);
    // The balance is saved before the animation, so the flight is only for show; the coin box
    // keeps the old number until IconFlyDone.
    PlayerInfoCtrl::SaveCoinCount(PlayerInfoCtrl::GetCoinCount() + amount);
    CloudSaveNotices::Get().SaveCloudSaveNow("ship_level_finish_reward");
    // Finds the highest coin that exists, since its landing ends the screen. If the top one is
    // missing from the layout, the next lower one takes over that role.
    int last = -1;
    for (int i = 0; i < kFlyCoins; ++i)
        if (flyCoins[i]) last = i;
    if (last < 0) {
        IconFlyDone();  // nothing to watch fly: the coins are in the box already
        return;
    }
    for (int i = 0; i < kFlyCoins; ++i) {
        if (FinishCoinFly* coin = flyCoins[i].Get()) {
            const bool isLast = i == last;
            coin->SetData(flyTarget, flyStartPos[i], isLast, [this, isLast] {
                if (isLast) IconFlyDone();
            });
        }
    }
    AudioManager::PlayClip(AudioType::GetCoin);
    StartRoutine(ReleaseCoins());
}

// The wait comes before each coin, so coin i appears i + 1 gaps after the payout. A missing coin
// still uses up its gap, which keeps the rhythm of the others.
Routine ShipFinishView::ReleaseCoins() {
    for (FlyCoinIdx = 0; FlyCoinIdx < kFlyCoins; ++FlyCoinIdx) {
        co_await WaitSeconds(kCoinGapSeconds);
        if (FinishCoinFly* coin = flyCoins[FlyCoinIdx].Get()) coin->gameObject().SetActive(true);
    }
}

// Reached from the last coin's landing, or directly from PayCoins when there are no coins to fly.
// The flag is set before LeaveLater loads the next scene.
void ShipFinishView::IconFlyDone() {
    ShowCoinCount();
    PlayerInfoCtrl::ShipHasDoneOneLevel = true;
    StartRoutine(LeaveLater());
}

Routine ShipFinishView::LeaveLater() {
    co_await WaitSeconds(kLeaveAfterSeconds);
    CloseView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

void ShipFinishView::ShowCoinCount() {
    ViewParts::SetText(coinCount.Get(), Utility::ChangeCountNum(PlayerInfoCtrl::GetCoinCount()));
}

void ShipFinishView::OnDestroy() {
    ScreenSlot<ShipFinishView>::Forget(this);
}
