#pragma once
// CollectionActView ("UI/ActivityView/CollectAct/CollectionActView", next view-stack layer):
// the weekly cup activity: the current stage's bar ("Bg/ProgBg/..."), every stage of the
// activity with its reward and a tick for the stages done (rows made from
// "Bg/Grid/ViewPort/Content/Item"), and the time left in the activity's week
// ("Bg/ActTimeBg/ActTime"). "Go" starts the next main level (ignored while the start screen's
// picture reveal runs; double taps start one load); closing lets the pop-up queue open its next
// entry. Implements the back key. Main thread only.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <cstdint>

class GameObject;

class CollectionActView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/ActivityView/CollectAct/CollectionActView";
    static constexpr float progTotalWidth = 263;
    static constexpr float progHeight = 32;
    static constexpr int64_t kWeekSeconds = 604800;

    static void OpenView();
    static void CloseView();
    static CollectionActView* Instance();
    static void Reset();
    // Seconds until the activity's week ends: its stored start plus whole weeks, the first such
    // end not before now.
    static int64_t SecondsLeftInWeek();
    // A stage's reward icon: types below 4 as "ItemType<n>" at `plainScale`, the others as
    // "ItemType<n>Mult" at `multScale`.
    static void ShowRewardIcon(GameObject* icon, int itemType, float plainScale, float multScale);

    void OnClickClose();
    void OnClickGo();
    bool OnBack() override;

    const char* TypeName() const override { return "CollectionActView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillList();
    Routine Countdown();

    Handle<GameObject> collectActProgTxt, progSliderImg, collectActItemImg, collectTimeText,
        itemBase;
    int64_t collectLeftTime = 0;
    bool goRequested = false;
};
