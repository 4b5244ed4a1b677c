/*
 * Shows the album of level pictures one page at a time, with levels not yet won under a cover. Two
 * page objects do all the work: the current one is on view while the next one waits off screen, is
 * filled for a turn, slides in, and is then parked again as the current page is redrawn in its
 * place. Start picks the first page, RefreshPage draws it and starts the reveal of a freshly won
 * picture. Update drives both the slide and the short delay inside the reveal.
 */
#include "screens/main/CollectMain.h"

#include "common/PublicConst.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Animation.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ViewParts.h"

#include <algorithm>

namespace {
Handle<CollectMain>& Current() {
    static Handle<CollectMain> instance;
    return instance;
}

std::string Picture(int level) {
    return "CollectIconImg/" + std::to_string(level);
}

// The picture for the slot and for its cover, which shows the same picture drawn as not won.
void ShowPicture(GameObject* car, GameObject* mask, int level) {
    ViewParts::SetSpritePath(car, Picture(level));
    ViewParts::SetSpritePath(mask, Picture(level));
}

void ShowBackground(GameObject* bg, int startIdx, const char* fallback) {
    // The first level index divided by the page size gives the page number. The fallback is used
    // when that page's background cannot be set.
    const std::string path = "CollectImage/Bg" + std::to_string(startIdx / CollectMain::kCarCount);
    if (!ViewParts::SetSpritePath(bg, path)) ViewParts::SetSpritePath(bg, fallback);
}

// Negative levels count as 0, so the page arithmetic and remainders below never see a negative
// number.
int Level() {
    return std::max(0, PlayerInfoCtrl::curLevel());
}
}  // namespace

[[maybe_unused]] const bool joinedCollectMain =
    StaticState::Join("CollectMain", &CollectMain::Reset);

CollectMain* CollectMain::Instance() {
    return Current().Get();
}
void CollectMain::Reset() {
    Current().Reset();
}

void CollectMain::Awake() {
    Bind("OnClickLeftArrow", [this] { OnClickLeftArrow(); });
    Bind("OnClickRightArrow", [this] { OnClickRightArrow(); });
    Current() = this;
    BindParts();
}

void CollectMain::OnDestroy() {
    // Clears the handle only if it still points here, so a page that took over in the meantime
    // stays registered.
    if (Current().Get() == this) Current().Reset();
}

void CollectMain::BindParts() {
    if (bound) return;
    bound = true;
    const ViewParts parts(gameObject(), kPath);
    // The pictures follow the screen's height, but never grow past the page's width: on a
    // screen taller than the design the width stays 768 and they would be cut off.
    float scale = std::min(Utility::GetRootCanvasHeight() / PublicConst::DesignScreenHeight,
                           Utility::GetRootCanvasWidth() / PublicConst::DesignScreenWidth);
    // Written as a negation so that NaN is caught as well as zero and negative values.
    if (!(scale > 0)) scale = 1;  // no root canvas measured yet
    for (const char* cars : {"NextPage/NextBgMain/NextCars", "CurPage/CurBgMain/CurCars"})
        if (GameObject* o = parts.Find(cars)) o->transform().SetLocalScale({scale, scale, scale});
    for (int k = 0; k < kCarCount; ++k) {
        const std::string n = std::to_string(k);
        carSlots[k].car = parts.Find("CurPage/CurBgMain/CurCars/Car" + n);
        carSlots[k].mask = parts.Find("CurPage/CurBgMain/CurCars/Car" + n + "/Mask");
        nextCarSlots[k].car = parts.Find("NextPage/NextBgMain/NextCars/Car" + n);
        nextCarSlots[k].mask = parts.Find("NextPage/NextBgMain/NextCars/Car" + n + "/Mask");
        // The unlock effect stays hidden until Reveal shows it; a slot without one is passed over.
        if (GameObject* eff =
                gameObject().FindChild("CurPage/CurBgMain/CurCars/Car" + n + "/unlock"))
            eff->SetActive(false);
    }
    bgImage = parts.Find("CurPage/CurBgMain/CurBgMain");
    nextBgImage = parts.Find("NextPage/NextBgMain/NextBgMain");
    curBgRect = parts.FindComponent<RectTransform>("CurPage/CurBgMain");
    nextBgRect = parts.FindComponent<RectTransform>("NextPage/NextBgMain");
    leftArrow = parts.Find("LeftArrow");
    rightArrow = parts.Find("RightArrow");
    baseRect = gameObject().GetComponent<RectTransform>();
}

void CollectMain::Start() {
    const int level = Level();
    // Integer division rounds down to the first level of the page: if a page held 10 pictures,
    // level 23 would give 20.
    curStartIdx = level / kCarCount * kCarCount;
    // The level just won is level - 1. When level is an exact multiple of the page size, that
    // picture is the last one on the page before, which has to be on view for its reveal.
    if (PlayerInfoCtrl::HasDoneOneLevel && level % kCarCount == 0)
        curStartIdx = std::max(0, curStartIdx - kCarCount);  // the page of the won level first
    PlaceNextPage(-PageWidth());
    RefreshPage();
}

float CollectMain::PageWidth() const {
    const RectTransform* rt = baseRect.Get();
    return rt ? rt->Width() : 0;
}

void CollectMain::PlaceNextPage(float x) {
    if (RectTransform* rt = nextBgRect.Get()) rt->SetAnchoredPosition({x, 0});
}

void CollectMain::RefreshPage() {
    const int level = Level();
    for (int k = 0; k < kCarCount; ++k) {
        const int l = curStartIdx + k;
        ShowPicture(carSlots[k].car.Get(), carSlots[k].mask.Get(), l);
        // Levels below the current one are won. At level 5, pictures 0 to 4 are open and 5 onwards
        // are covered.
        bool covered = l >= level;
        if (l == level - 1 && PlayerInfoCtrl::HasDoneOneLevel && !revealRunning) {
            covered = true;
            // Set before the routine starts, so that another refresh does not start a second
            // reveal.
            revealRunning = true;
            if (gameObject().ActiveInHierarchy()) StartRoutine(Reveal(k));
        }
        // Keeps the cover on if the page is redrawn while the reveal is still going.
        if (revealRunning && k == revealSlot) covered = true;
        ViewParts::Show(carSlots[k].mask.Get(), covered);
    }
    ShowBackground(bgImage.Get(), curStartIdx, "CollectImage/Bg9");
    ViewParts::Show(leftArrow.Get(), curStartIdx > 0);
    // A turn forward needs the player's level to have reached the next page's first picture;
    // OnClickRightArrow checks the same limit.
    ViewParts::Show(rightArrow.Get(), level >= curStartIdx + kCarCount);
}

// Runs in steps: the unlock clip plays out, the effect appears, the cover lifts a moment later,
// and after one more second the effect goes and the win flags are cleared. Without a clip the
// first wait is skipped.
Routine CollectMain::Reveal(int slot) {
    revealSlot = slot;
    GameObject* car = carSlots[slot].car.Get();
    curEffObj = car ? car->FindChild("unlock") : nullptr;
    unlockEffShowTime = 0.1f;
    float length = 0;
    if (Animation* anim = car ? car->GetComponent<Animation>() : nullptr)
        if (anim->Play(kUnlockClip)) length = anim->GetClipLength(kUnlockClip);
    if (length > 0) co_await WaitSeconds(length);
    // Hands the countdown to Update, which lowers unlockEffShowTime only while this flag is set
    // and clears it once the time drops below zero. The time must be set beforehand.
    waitShowUnlockEff = true;
    ViewParts::Show(curEffObj.Get(), true);
    co_await Until([this] { return !waitShowUnlockEff; });
    ViewParts::Show(carSlots[slot].mask.Get(), false);
    co_await WaitSeconds(1.0);
    ViewParts::Show(curEffObj.Get(), false);
    PlayerInfoCtrl::HasDoneOneLevel = false;
    PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    revealRunning = false;
    revealSlot = -1;
    // A remainder of 0 means the won picture completed its page, so the album moves on by itself.
    if (Level() % kCarCount == 0) OnClickRightArrow();
}

void CollectMain::OnClickLeftArrow() {
    if (pageMoveing || curStartIdx - kCarCount < 0) return;
    StartTurn(curStartIdx - kCarCount, +1);
}

void CollectMain::OnClickRightArrow() {
    if (pageMoveing || Level() < curStartIdx + kCarCount) return;
    StartTurn(curStartIdx + kCarCount, -1);
}

void CollectMain::FillNextPage() {
    const int level = Level();
    for (int k = 0; k < kCarCount; ++k) {
        const int l = nextStartIdx + k;
        ShowPicture(nextCarSlots[k].car.Get(), nextCarSlots[k].mask.Get(), l);
        ViewParts::Show(nextCarSlots[k].mask.Get(), l >= level);
    }
    ShowBackground(nextBgImage.Get(), nextStartIdx, "CollectImage/Bg20");
}

// Direction +1 slides both pages right and -1 slides them left. The next page starts on the
// opposite side: with width 768 and direction -1 it begins at +768 while both move by -768 per
// second, so a turn takes about one second.
void CollectMain::StartTurn(int next, float direction) {
    const float width = PageWidth();
    nextStartIdx = next;
    moveDir = {direction * width, 0};
    FillNextPage();
    PlaceNextPage(-direction * width);
    pageMoveing = true;
}

void CollectMain::Update(float dt) {
    if (waitShowUnlockEff) {
        unlockEffShowTime -= dt;
        if (unlockEffShowTime < 0) waitShowUnlockEff = false;
    }
    if (!pageMoveing) return;
    RectTransform* cur = curBgRect.Get();
    RectTransform* next = nextBgRect.Get();
    const float width = PageWidth();
    // Without both rects or a measured width there is nothing to slide, so the target page is
    // shown at once.
    if (!cur || !next || width <= 0) {
        pageMoveing = false;
        curStartIdx = nextStartIdx;
        RefreshPage();
        return;
    }
    cur->SetAnchoredPosition(cur->AnchoredPosition() + moveDir * dt);
    next->SetAnchoredPosition(next->AnchoredPosition() + moveDir * dt);
    const float x = cur->AnchoredPosition().x;
    if (x <= -width || x >= width) {
        pageMoveing = false;
        // The last step may overshoot, so the page is snapped back to exactly 0. Its pictures are
        // then redrawn for the new start index, which makes it stand where the next page had
        // arrived.
        cur->SetAnchoredPosition({0, 0});
        PlaceNextPage(-width);
        curStartIdx = nextStartIdx;
        RefreshPage();
    }
}
