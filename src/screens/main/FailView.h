#pragma once
// FailView ("UI/GameScene/FailView"): the loss screen of a main-mode level. Keep playing, for
// 900 coins or for a video, opens one more waiting slot (when one is locked) and re-orders the
// passengers, and the level goes on; too few coins show "notEnoughScore". Giving up walks the
// player through what is lost, a step per tap (the level picture's progress, then the cups
// when there are any), before FailConfirmView offers a restart or the way back. The back key
// takes the next give-up step. Opens once at a time; main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class FailView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/FailView";
    static constexpr int CostCoinCount = 900;

    FailView();
    static void OpenView();
    static void CloseView();
    static FailView* Instance();

    void OnClickKeepPlayingWithCoin();
    void OnClickKeepPlayingWithVideo();
    void OnClickGiveUp();
    bool OnBack() override;

    int closeClickCount = 0;

    const char* TypeName() const override { return "FailView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void KeepPlaying();

    int curLevel = 0;
    Handle<GameObject> bg, midTitle, waitPosOpen, resetPassenger, levelProg, levelProgMask, rateTxt,
        cupImg, cupCount, costText, coinCount;
};
