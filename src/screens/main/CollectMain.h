#pragma once
// CollectMain: the level-picture album on the start screen's main page. Every main level has a
// picture ("CollectIconImg/" + level index), four to a page over a page background
// ("CollectImage/Bg" + page, "CollectImage/Bg9" when missing); pictures of levels not yet won
// wear a cover ("Mask"). The arrows turn the pages (a slide of one page width per second);
// the right arrow stops at the page holding the next level to play.
//
// After a win (PlayerInfoCtrl::HasDoneOneLevel) the album opens on the won level's page with
// its picture covered, plays the slot's animation, shows its "unlock" effect, lifts the cover,
// and one second later clears the flag (the start buttons work again) and, when the won level
// closed a page, turns to the next page. One instance while the page lives. Main thread only.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/UiBehaviour.h"

#include <array>
#include <glm/vec2.hpp>

class GameObject;
class RectTransform;

class CollectMain : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";
    static constexpr int kCarCount = 4;
    // The clip each picture slot plays when its picture is revealed.
    static constexpr const char* kUnlockClip = "Unlock";

    static CollectMain* Instance();
    static void Reset();

    void OnClickLeftArrow();
    void OnClickRightArrow();

    int CurStartIdx() const { return curStartIdx; }
    bool PageMoving() const { return pageMoveing; }
    bool RevealRunning() const { return revealRunning; }

    const char* TypeName() const override { return "CollectMain"; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Slot {
        Handle<GameObject> car, mask;
    };
    void BindParts();
    void RefreshPage();
    void FillNextPage();
    void StartTurn(int next, float direction);
    float PageWidth() const;
    void PlaceNextPage(float x);
    Routine Reveal(int slot);

    std::array<Slot, kCarCount> carSlots, nextCarSlots;
    Handle<GameObject> bgImage, nextBgImage, leftArrow, rightArrow;
    Handle<RectTransform> curBgRect, nextBgRect, baseRect;
    int curStartIdx = 0;
    int nextStartIdx = 0;
    bool pageMoveing = false;
    glm::vec2 moveDir{0, 0};
    Handle<GameObject> curEffObj;
    bool waitShowUnlockEff = false;
    float unlockEffShowTime = 0;
    bool revealRunning = false;
    int revealSlot = -1;
    bool bound = false;
};
