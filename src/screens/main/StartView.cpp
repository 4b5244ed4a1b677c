/*
 * Runs the start screen: level button, tabs, coin box, daily-level button and weekly activity bar.
 * Awake binds handlers and parts, Start fills them from saved progress, and from then on routines
 * refresh the two countdowns while Update drives the music fade and the bar's growth. The activity
 * bar is a loop: SetCollectActInfo draws the stage and may start a growth, and Update calls it
 * again when that growth ends, until no collected items are left to show. The instance and the
 * dialog flag live in a static State that outlasts the object.
 */
#include "screens/main/StartView.h"

#include "bridge/AdsPlayManager.h"
#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/main/CoinBox.h"
#include "screens/main/CollectionActView.h"
#include "screens/main/GetItemView.h"
#include "screens/main/RemainingTime.h"
#include "screens/main/RewardView.h"
#include "screens/main/SettingView.h"
#include "screens/main/ShipModeEntry.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/DialogOpenManager.h"
#include "shell/ViewManager.h"

#include <algorithm>

namespace {
// Shared by the static accessors. The flag survives the scene, so coming back to the start screen
// does not register the activity dialog's action again until Reset.
struct State {
    Handle<StartView> instance;
    bool interGameCollectionActOpend = false;
};

State& S() {
    static State state;
    return state;
}

// Where the coin box sits on the shop and skin pages, and on the main page.
constexpr glm::vec2 kCoinPosSide{-245, -90};
// Used for tab 1; tabs 0 and 2 use the side position.
constexpr glm::vec2 kCoinPosMid{-190, -90};
}  // namespace

[[maybe_unused]] const bool joinedStartView = StaticState::Join("StartView", &StartView::Reset);

StartView* StartView::Instance() {
    return S().instance.Get();
}
bool StartView::InterGameCollectionActOpened() {
    return S().interGameCollectionActOpend;
}
void StartView::Reset() {
    S() = State{};
}

void StartView::Load(TemplateFields& fields) {
    waitSmoothCollectAct = fields.Bool("waitSmoothCollectAct", waitSmoothCollectAct);
}

void StartView::Awake() {
    Bind("OnClickStart", [this] { OnClickStart(); });
    Bind("OnClickCoin", [this] { OnClickCoin(); });
    Bind("OnClickSetting", [this] { OnClickSetting(); });
    Bind("OnClickDailyLevel", [this] { OnClickDailyLevel(); });
    Bind("OnClickCollection", [this] { OnClickCollection(); });
    S().instance = this;
    displays = std::make_unique<StartScreenDisplays::Installation>(this);
    BindParts();
    // The free first skin, before the skin page lists the skins.
    if (PlayerInfoCtrl::GetSkinState(0) == SkinState::IsLock) {
        PlayerInfoCtrl::SaveSkinState(0, SkinState::IsUnlock);
        PlayerInfoCtrl::SaveCurUseSkinIndex(0);
    }
}

// Safe to call repeatedly: the bound flag lets the lookups, and their warnings for missing parts,
// happen once.
void StartView::BindParts() {
    if (bound) return;
    bound = true;
    const ViewParts parts(gameObject(), kPath);
    topInfo = parts.Find("Common/TopInfo");
    if (GameObject* top = topInfo.Get()) {
        const ViewParts topParts(*top, kPath);
        if (GameObject* box = topParts.Find("CoinInfo")) {
            coinTran = box->GetComponent<RectTransform>();
            coinBox = box->GetComponent<CoinBox>();
            // A template without a CoinBox gets one here, so SetCoinInfo has something to refresh
            // whenever "CoinInfo" exists.
            if (!coinBox) coinBox = &box->AddComponent<CoinBox>();
        }
    }
    if (GameObject* main = parts.Find("Main")) {
        const ViewParts mainParts(*main, kPath);
        levelText = mainParts.Find("Bottom/LevelBtn1/LevelBtn/LevelText");
        levelBtn = mainParts.Find("Bottom/LevelBtn1/LevelBtn");
        dailyTime = mainParts.Find("Bottom/DailyBtn/DailyTime");
        dailyCollectImg = mainParts.Find("Bottom/DailyBtn/Mask/CollectImg");
        dailyCollectImgMask = mainParts.Find("Bottom/DailyBtn/Mask/CollectImg/Mask");
        dailyRedPoint = mainParts.Find("Bottom/DailyBtn/RedPoint");
        progBg = mainParts.Find("TopInfo/ProgBg");
    }
    leftToggle = parts.FindComponent<Toggle>("Bottom/BottomBtns/LeftToggle");
    midToggle = parts.FindComponent<Toggle>("Bottom/BottomBtns/MidToggle");
    rightToggle = parts.FindComponent<Toggle>("Bottom/BottomBtns/RightToggle");
}

void StartView::Start() {
    SetPlayerCommonInfo();

    if (levelBtn || levelText) {
        // Levels are stored from 0 and shown from 1: a saved 0 reads as level 1, and a negative
        // value is treated as 0.
        const int level = std::max(0, PlayerInfoCtrl::GetSavedLevel());
        ViewParts::SetKeyText(levelText.Get(), CustomLanguageKey::LowerLevel,
                              std::to_string(level + 1));
        const auto record = ConfigCtrl::GetLevelData(ConfigCtrl::ResolveLevelIndex(level));
        if (!record) Log::Warning("StartView: no level record for level {}", level);
        // Without a record the sprite name is the bare prefix, with no difficulty added.
        ViewParts::SetAtlasSprite(levelBtn.Get(), std::string(SpriteNamePre::StartBtnImg) +
                                                      (record ? record->difficult : ""));
    }
    BindTabs();
    // The activity data is brought up to date before the bar is drawn from it.
    CollectActData::CheckActTime();
    CollectActData::CheckCollectActInfo();
    SetCollectActInfo(false);
    GetItemView::OpenView();
    ShipCollectData::CheckCollectInfo();
    SetDailyLevelInfo();
    // With the music at zero volume, Update raises it gradually from 0 instead of letting it start
    // at full.
    if (PlayerInfoCtrl::GetSound() && AudioManager::GetBgmCurVolume() <= 0) {
        bgmVolumSmooth = true;
        bgmVolum = 0;
    }
    Zintra::AdsPlayManager::HideBanner();

    // Back from a ship level: the player returns to the ship menu.
    if (PlayerInfoCtrl::ShipHasDoneOneLevel || PlayerInfoCtrl::NeedOpenDaily) {
        // Cleared before the menu opens, so one return from the settings screen opens it once.
        // ShipHasDoneOneLevel is left as it is here.
        PlayerInfoCtrl::NeedOpenDaily = false;
        ShipModeEntry::Get().OpenShipStart();
    }
}

// The instance is cleared only if it is still this object, so a newer start screen keeps its
// place.
void StartView::OnDestroy() {
    displays.reset();
    if (S().instance.Get() == this) S().instance.Reset();
}

void StartView::SetPlayerCommonInfo() {
    BindParts();
    SetCoinInfo();
}

void StartView::SetCoinInfo() {
    if (CoinBox* box = coinBox.Get()) box->Refresh();
}

void StartView::BindTabs() {
    const std::pair<Toggle*, int> tabs[] = {
        {leftToggle.Get(), 0}, {midToggle.Get(), 1}, {rightToggle.Get(), 2}};
    for (auto [toggle, tab] : tabs) {
        if (!toggle) continue;
        // The capture copies tab by value under its own name: the loop variable is gone when the
        // toggle fires, and C++17 does not allow capturing a structured binding directly.
        toggle->onValueChanged.AddListener([this, tab = tab](bool on) { OnTab(tab, on); });
    }
}

void StartView::OnTab(int tab, bool on) {
    // A tab change also reports the tab going off; skipping that gives one click sound and one
    // move of the coin box.
    if (!on) return;
    AudioManager::PlayClip(AudioType::CommonClick);
    if (RectTransform* rt = coinTran.Get())
        rt->SetAnchoredPosition(tab == 1 ? kCoinPosMid : kCoinPosSide);
}

void StartView::SetToggleEnable(bool enable) {
    for (Toggle* t : {leftToggle.Get(), midToggle.Get(), rightToggle.Get()})
        if (t) t->SetInteractable(enable);
}

// ---------------------------------------------------------------- daily-level button

void StartView::SetDailyLevelInfo() {
    // The running check keeps a second call from starting a second countdown; the picture and red
    // point are refreshed either way.
    if (!dailyTimeSetCor.IsRunning() && gameObject().ActiveInHierarchy())
        dailyTimeSetCor = StartRoutine(DailyCountdown(0));
    SetDailyLevelCollectImgInfo();
}

// Detects a new month from the jump in the remaining time. At 8 seconds left waitCheck is set;
// once the month turns, the remainder leaps to weeks, which is above 10 with the flag set, and the
// month id is checked once.
void StartView::SetDailyLevelTimeText() {
    dailyActLeftSecond = Utility::GetNextMonthFirstDayZeroStamp() - Utility::GetCurTimeStamp();
    if (waitCheck && dailyActLeftSecond > 10) {
        // The month has turned while the screen was open.
        waitCheck = false;
        PlayerInfoCtrl::CheckShipMainMonthId(
            CivilDate::FromMillis(Utility::GetCurTimeStampMilli()).month);
        dailyActLeftSecond = Utility::GetNextMonthFirstDayZeroStamp() - Utility::GetCurTimeStamp();
    } else if (dailyActLeftSecond <= 10) {
        waitCheck = true;
    }
    const RemainingTime t = RemainingTime::Of(dailyActLeftSecond);
    ViewParts::SetFormat(dailyTime.Get(), t.key, t.values);
}

Routine StartView::DailyCountdown(double wait) {
    if (wait > 0) co_await WaitSeconds(wait);
    for (;;) {
        SetDailyLevelTimeText();
        // The step depends on dailyActLeftSecond, which the call above has just updated, so the
        // two lines must keep this order.
        co_await WaitSeconds(static_cast<double>(RemainingTime::RefreshStep(dailyActLeftSecond)));
    }
}

void StartView::SetDailyLevelCollectImgInfo() {
    if (const auto entry = ShipCollectData::GetCollectIndexData(ShipCollectData::collectIndex)) {
        const std::string path = "ShipCollectImage/" + std::to_string(entry->Id);
        ViewParts::SetSpritePath(dailyCollectImg.Get(), path);
        ViewParts::SetSpritePath(dailyCollectImgMask.Get(), path);
        // The mask covers what is still missing: a progress of 0.25 leaves it filled to 0.75.
        if (GameObject* mask = dailyCollectImgMask.Get())
            if (auto* image = mask->GetComponent<Image>())
                image->SetFillAmount(1.0f - ShipCollectData::GetProgRate());
    }
    bool free = false;
    const LocalDateTime today = CivilDate::FromMillis(Utility::GetCurTimeStampMilli());
    const int days = CivilDate::DaysInMonth(today.year, today.month);
    // Days count from 1, and the search stops at the first free one, since one is enough for the
    // red point.
    for (int day = 1; day <= days && !free; ++day)
        free = PlayerInfoCtrl::GetShipMainDailyLevelDayState(day) ==
               static_cast<int>(DailyDayLevelState::FreeTime);
    ViewParts::Show(dailyRedPoint.Get(), free);
}

// ---------------------------------------------------------------- weekly activity bar

void StartView::SetCollectActInfo(bool isCycle) {
    State& s = S();
    if (!s.interGameCollectionActOpend) {
        s.interGameCollectionActOpend = true;
        if (DialogOpenManager* queue = DialogOpenManager::instance()) {
            // The action checks the level when the queue runs it, not now, and reports through
            // realOpen whether it opened the view.
            queue->SetAction(DialogType::CollectAct, [](bool& realOpen) {
                realOpen = PlayerInfoCtrl::curLevel() > 4;
                if (realOpen) CollectionActView::OpenView();
            });
        }
    }
    // Below the opening level the bar is hidden and nothing further is looked up or started.
    if (PlayerInfoCtrl::curLevel() < FunOpenCondition::CollectActOpenLevel) {
        ViewParts::Show(progBg.Get(), false);
        return;
    }
    GameObject* bar = progBg.Get();
    if (!bar) return;
    ViewParts::Show(bar, true);
    // The bar's inner parts are looked up on the first showing only, because this method runs
    // again after each growth.
    if (!actPartsFound) {
        actPartsFound = true;
        const ViewParts parts(*bar, kPath);
        collectActProgTxt = parts.Find("ProgText");
        progSliderImgRect = parts.FindComponent<RectTransform>("Prog");
        collectActItemImg = parts.Find("ItemIcon1");
        collectActItemCount = parts.Find("ItemCount");
        collectTimeText = parts.Find("ActTime");
        flyIcon = parts.Find("IconFly");
        flyCupCountText = parts.Find("IconFly/FlyText");
        ViewParts::Show(flyIcon.Get(), false);
    }
    const std::string prog = std::to_string(CollectActData::GetProgValue());
    if (const auto stage = CollectActData::CurLevelData()) {
        ViewParts::Show(collectActItemImg.Get(), true);
        CollectionActView::ShowRewardIcon(collectActItemImg.Get(), stage->itemType, 0.5f, 0.6f);
        ViewParts::SetText(collectActProgTxt.Get(),
                           prog + "/" + std::to_string(stage->conditionNum));
        ViewParts::SetText(collectActItemCount.Get(), "x" + std::to_string(stage->itemCount));
    } else {
        ViewParts::Show(collectActItemImg.Get(), false);
        // With no stage to show, the progress is written as its own goal, so 30 reads "30/30".
        ViewParts::SetText(collectActProgTxt.Get(), prog + "/" + prog);
    }
    // The rate is held to 0..1 so the bar cannot leave its frame: 1.2 draws the full width.
    SetBarWidth(std::clamp(CollectActData::GetProgRate(), 0.0f, 1.0f) * progTotalWidth);
    SetCollectActSlider(isCycle);
    // The old countdown is stopped first; otherwise each pass through here would add another
    // routine writing the same text.
    actTimeCor.Stop();
    if (gameObject().ActiveInHierarchy()) actTimeCor = StartRoutine(ActCountdown(0));
}

// Decides whether collected items still have to be shown. The first pass plays the flying icon and
// then the growth; a repeat from Update (isCycle) goes straight to the growth.
// waitSmoothCollectAct holds both back.
void StartView::SetCollectActSlider(bool isCycle) {
    if (CollectActData::collectedCount <= 0 || waitSmoothCollectAct) return;
    if (isCycle)
        ShowSliderAnim();
    else if (gameObject().ActiveInHierarchy())
        StartRoutine(CupFly());
}

// The tabs are locked for the second the icon flies and stay locked until Update finishes the
// growth. A missing icon changes nothing but the picture; the wait and the growth still happen.
Routine StartView::CupFly() {
    SetToggleEnable(false);
    if (GameObject* fly = flyIcon.Get()) {
        ViewParts::SetText(flyCupCountText.Get(),
                           "+" + std::to_string(CollectActData::collectedCount));
        fly->SetActive(true);
    }
    co_await WaitSeconds(1.0);
    ViewParts::Show(flyIcon.Get(), false);
    ShowSliderAnim();
}

void StartView::ShowSliderAnim() {
    CollectActData::CalculateReward();
    // With no stage left to complete, the growth ends at the current rate. Otherwise targetWidth
    // stays negative, which Update reads as "fill the whole bar".
    if (CollectActData::uplevel == 0)
        targetWidth = std::clamp(CollectActData::GetProgRate(), 0.0f, 1.0f) * progTotalWidth;
    SetToggleEnable(false);
    progSmooth = true;
}

// Update takes its next width from barWidth and not from the rect.
void StartView::SetBarWidth(float width) {
    // Kept here as well, so the growth ends even when the template has no bar.
    barWidth = width;
    if (RectTransform* rt = progSliderImgRect.Get()) rt->SetSizeDelta({width, progHeight});
}

void StartView::Update(float dt) {
    if (bgmVolumSmooth) {
        // Half a volume unit per second: reaching an original volume of 1 takes 2 seconds, and the
        // last step is cut to that volume.
        bgmVolum += dt * 0.5f;
        const float full = AudioManager::GetBgmOriginVolume();
        if (bgmVolum >= full) {
            bgmVolum = full;
            bgmVolumSmooth = false;
        }
        AudioManager::SetBgmCurVolum(bgmVolum);
    }
    if (!progSmooth) return;
    // The step is a fixed share of the goal per second, so the growth is even and short and long
    // goals take about the same time from an empty bar.
    const float width =
        barWidth + (targetWidth >= 0 ? targetWidth : progTotalWidth) * dt * kGrowSpeed;
    SetBarWidth(width);
    // The width usually overshoots a little on the last frame, so it is set to the exact target.
    if (targetWidth >= 0 && width >= targetWidth) {
        progSmooth = false;
        SetBarWidth(targetWidth);
        SetToggleEnable(true);
        SetCollectActInfo(true);
        RewardStep();
        // Back to the negative value, so the next growth that completes a stage does not stop at
        // this old target.
        targetWidth = -1;
    } else if (targetWidth < 0 && width >= progTotalWidth) {
        // A stage is complete: store the next one and start again from an empty bar.
        progSmooth = false;
        // The next stage is saved with progress 0 and then read back, so the redraw below already
        // shows the new stage.
        CollectActData::SaveCollectActLevel(CollectActData::collectLevel + 1, 0);
        CollectActData::CheckCollectActInfo();
        CollectActData::uplevel -= 1;
        // Rewards wait until the collected items are used up, so several completed stages lead to
        // one reward screen.
        if (CollectActData::collectedCount <= 0) RewardStep();
        SetToggleEnable(true);
        // Must follow the clearing of progSmooth and the unlocking of the tabs: this call can
        // start the next growth, which sets the one and locks the other again.
        SetCollectActInfo(true);
        // Comes last because SetCollectActInfo has just set the width from the stored rate.
        SetBarWidth(0);
    }
}

void StartView::RewardStep() {
    if (CollectActData::rewardDic.empty()) return;
    // The dictionary is handed over whole, so the same rewards can never be paid twice.
    const std::map<int, int> reward = CollectActData::rewardDic;
    // Cleared after the copy is taken and before the view opens, so the view gets its own map.
    CollectActData::ClearRewardDic();
    RewardView::OpenView(reward);
}

Routine StartView::ActCountdown(double wait) {
    if (wait > 0)
        co_await WaitSeconds(wait);
    else
        co_await NextFrame();
    for (;;) {
        // The same end as the activity screen's: the week the activity resets on.
        const int64_t left = CollectionActView::SecondsLeftInWeek();
        const RemainingTime t = RemainingTime::Of(left);
        ViewParts::SetFormat(collectTimeText.Get(), t.key, t.values);
        co_await WaitSeconds(static_cast<double>(RemainingTime::RefreshStep(left)));
    }
}

// ---------------------------------------------------------------- buttons

void StartView::OnClickStart() {
    // The reveal of the won level's picture clears the flag when it ends.
    if (PlayerInfoCtrl::HasDoneOneLevel || startRequested) return;
    // Stays set for this screen's life, so a second tap while the scene is loading does nothing.
    startRequested = true;
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Game");
}

void StartView::OnClickCoin() {
    AudioManager::PlayClip(AudioType::CommonClick);
    Toggle* left = leftToggle.Get();
    // With the shop already showing, the toggle would not change and no page would be enabled to
    // take the request, so none is made.
    if (!left || left->IsOn()) return;
    // Raised before the toggle is switched, because ShopView::OnEnable reads it when the page
    // appears.
    shopFlowToCoin = true;
    left->SetIsOn(true);
}

void StartView::OnClickSetting() {
    SettingView::OpenView();
    AudioManager::PlayClip(AudioType::CommonClick);
}

void StartView::OnClickDailyLevel() {
    ShipModeEntry::Get().OpenShipStart();
}

void StartView::OnClickCollection() {
    CollectionActView::OpenView();
}
