#pragma once
// GameSceneView ("UI/GameScene/GameSceneView"): the in-game screen over the main board: the
// level caption, the level picture that fills up as passengers leave, the three booster buttons
// with their counts and locks, the helicopter button's animation and hint, the settings button.
// The board reaches it through MainScreens; a booster tap starts the booster through the
// board's own commands, or opens ItemBuyView when the booster has run out (a booster bought
// there is used at once). The back key asks whether to give up (ReturnConfirmView).
// One instance while the "Game" scene lives; missing template parts log one warning each and
// are skipped. Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "screens/main/BoosterButton.h"
#include "shell/BackKey.h"

#include <array>
#include <string>

class Animator;

class GameSceneView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/GameSceneView";
    static constexpr std::array<const char*, 3> names{"BusColorBtn", "PassengerColorBtn",
                                                      "VipItemBtn"};

    GameSceneView();
    static void OpenView();
    static void CloseView();
    static GameSceneView* Instance();

    void SetItemCount();
    void FlushIconProg();
    void ShowVipItemBtnAnim(const std::string& trigger);
    void HideDirBoardTip();

    void OnClickBusColorBtn() { OnClickItem(ItemType::BusColor); }
    void OnClickPassengerColorBtn() { OnClickItem(ItemType::PassengerColor); }
    void OnClickVipItemBtn() { OnClickItem(ItemType::DirBoard); }
    void OnClickSettingBtn();
    void OnClickCloseTip();
    bool OnBack() override;

    int CachedCount(ItemType type) const;

    const char* TypeName() const override { return "GameSceneView"; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClickItem(ItemType type);
    void PlaceLevelPicture();
    void ShowLevelText();

    std::array<BoosterButton, 3> buttons;
    int busColorCount = 0, passengerColorCount = 0, dirBoardCount = 0;
    Handle<GameObject> levelText, dirBoardTip, useItemTip, bottomBg, settingBtn;
    Handle<GameObject> progIconBg, maskFill, progIcon, progText;
    Handle<Animator> vipItemBtnAnim;
};
