#pragma once
// StartView: the main menu of the "Start" scene (coins, the next level, the ship mode's entry,
// the weekly activity, the shop, main and skin pages). One instance while the scene lives; the
// other screens that change the coin count refresh it through Instance().
//
// Made by the scene's start object from "UI/StartView" under "Canvas" (no view-stack layer).
// It binds its parts once in Awake (one warning per missing part, the screen works without
// it), runs its start-up in Start, and animates the weekly activity's gain in Update: the bar
// grows to its new width, a completed activity stage is saved and the bar starts again empty,
// and the rewards open in RewardView once the cups are counted. The template's
// waitSmoothCollectAct (default true) holds the gain back. While it lives it is the online
// layer's StartScreenDisplays, so rewards granted from a gift code show in its coin box at once.
// Main thread only.
#include "online/StartScreenDisplays.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/UiBehaviour.h"

#include <cstdint>
#include <memory>

class GameObject;
class RectTransform;
class Toggle;
class CoinBox;

class StartView : public UiBehaviour, public IStartScreenDisplays {
public:
    static constexpr const char* kPath = "UI/StartView";
    static constexpr float progTotalWidth = 538;
    static constexpr float progHeight = 37;
    static constexpr float kGrowSpeed = 2.5f;

    // The start screen of the current scene, or null outside the "Start" scene.
    static StartView* Instance();
    // The activity pop-up was queued in this run of the game.
    static bool InterGameCollectionActOpened();
    static void Reset();

    void SetPlayerCommonInfo();
    // Writes the profile's coin count into the coin box.
    void SetCoinInfo();
    void RefreshPlayerAndCoins() override { SetPlayerCommonInfo(); }
    void SetDailyLevelCollectImgInfo();
    void SetToggleEnable(bool enable);
    void SetCollectActInfo(bool isCycle);

    bool waitSmoothCollectAct = true;
    bool shopFlowToCoin = false;

    // Read by tests and by the pages.
    bool ProgSmooth() const { return progSmooth; }
    int64_t DailyActLeftSecond() const { return dailyActLeftSecond; }
    Toggle* LeftToggle() const { return leftToggle.Get(); }
    Toggle* MidToggle() const { return midToggle.Get(); }
    Toggle* RightToggle() const { return rightToggle.Get(); }

    const char* TypeName() const override { return "StartView"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void BindParts();
    void BindTabs();
    void SetDailyLevelInfo();
    void SetDailyLevelTimeText();
    void SetCollectActSlider(bool isCycle);
    void ShowSliderAnim();
    void RewardStep();
    void SetBarWidth(float width);
    void OnTab(int tab, bool on);
    Routine DailyCountdown(double wait);
    Routine CupFly();
    Routine ActCountdown(double wait);

    void OnClickStart();
    void OnClickCoin();
    void OnClickSetting();
    void OnClickDailyLevel();
    void OnClickCollection();

    Handle<RectTransform> coinTran;
    Handle<GameObject> topInfo;
    Handle<CoinBox> coinBox;
    Handle<GameObject> levelText, levelBtn;
    Handle<Toggle> leftToggle, midToggle, rightToggle;
    Handle<GameObject> dailyTime, dailyCollectImg, dailyCollectImgMask, dailyRedPoint;
    Handle<GameObject> progBg, collectActProgTxt, collectActItemImg, collectActItemCount,
        collectTimeText, flyIcon, flyCupCountText;
    Handle<RectTransform> progSliderImgRect;
    RoutineHandle dailyTimeSetCor;
    RoutineHandle actTimeCor;
    int64_t dailyActLeftSecond = 0;
    bool waitCheck = false;
    bool actPartsFound = false;
    bool progSmooth = false;
    float targetWidth = -1;
    float barWidth = 0;
    bool bgmVolumSmooth = false;
    float bgmVolum = 0;
    bool startRequested = false;
    bool bound = false;
    std::unique_ptr<StartScreenDisplays::Installation> displays;
};
