/*
 * Runs the pouring of won crystals into the island picture. Holding the ship switches on an
 * emitter whose two callbacks set goals: each crystal sent lowers the floor of the counter, and
 * each one landed raises the fill the picture may reach. Update moves the shown values toward
 * these goals, and StepFill saves the progress and presents a picture when it is full. Once the
 * data and the counter have run out, Finish plays the closing flight and closes the screen.
 * ShipCollectData holds the lasting progress; the members here are what is shown.
 */
#include "screens/ship/ShipCollectMain.h"

#include "common/PublicConst.h"
#include "platform/core/StaticState.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"
#include "screens/ship/ShipCollectCrystalFlyParent.h"
#include "screens/ship/ShipCollectGet.h"
#include "screens/ship/ShipCollectNewView.h"
#include "screens/ship/ShipCollectView.h"
#include "screens/ship/ShipStartView.h"

#include <algorithm>
#include <cmath>

namespace {
Handle<ShipCollectMain>& Slot() {
    static Handle<ShipCollectMain> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipCollectMain", [] { Slot().Reset(); });

constexpr const char* kScreen = "ShipCollectMain";
constexpr int kCrystalsPerPicture = 20;  // a picture's need is handed in over 20 crystals

Animation* AnimOf(GameObject* o) {
    return o ? o->GetComponent<Animation>() : nullptr;
}
// Length of the object's first clip (its own default), 0 without one.
float PlayFirst(GameObject* o, const std::string& clip) {
    Animation* a = AnimOf(o);
    if (!a || !a->GetClip(clip)) return 0;
    a->Play(clip);
    return a->GetClipLength(clip);
}
void RefreshMenus() {
    if (ShipStartView* menu = ShipStartView::Instance()) menu->FlushCollectIcon();
    if (StartView* start = StartView::Instance()) start->SetPlayerCommonInfo();
}
}  // namespace

// A screen that is being destroyed is reported as absent.
ShipCollectMain* ShipCollectMain::Instance() {
    ShipCollectMain* v = Slot().Get();
    return v && !v->IsDestroying() ? v : nullptr;
}

void ShipCollectMain::Awake() {
    Slot() = this;
    GameObject& o = gameObject();
    buildingNode = ViewParts(o, kScreen).Find("Building");
    shipNode = ViewParts(o, kScreen).Find("Ship");
    CrystalGuideFinger = ViewParts(o, kScreen).Find("Ship/Finger");
    imageAnim = ViewParts(o, kScreen).Find("ImageAnim");
    if (GameObject* ship = shipNode.Get()) {
        offsetRect = ViewParts(*ship, kScreen).Find("ScaleRate/Offset");
        CountBg = ViewParts(*ship, kScreen).Find("ScaleRate/Offset/CountBg");
        crystalTran = ViewParts(*ship, kScreen).Find("ScaleRate/Offset/CrystalStart");
        carSkinImg = ViewParts(*ship, kScreen).Find("ScaleRate/Offset/CarImg");
        if (GameObject* bg = CountBg.Get())
            crystalCountTxt = ViewParts(*bg, kScreen).Find("CrystalCount");
    }
    if (GameObject* b = buildingNode.Get()) {
        collectImg = ViewParts(*b, kScreen).Find("Image");
        collectMask = ViewParts(*b, kScreen).Find("Image/Mask");
        collectProgText = ViewParts(*b, kScreen).Find("Image/ProgText");
    }
    BindBool("OnPressCarImage", [this](bool down) { OnPressCarImage(down); });
    Bind("OnClickCollectBtn", [this] { OnClickCollectBtn(); });
}

void ShipCollectMain::Start() {
    ShipCollectData::CheckCollectInfo();
    // Both fills start equal, so the picture stands still until the first crystal lands.
    tempFill = gettedFill = ShipCollectData::GetProgRate();
    DrawPicture();
    // The clamp keeps the index inside the offset table: a stored 12 is drawn as 8.
    const int skin = std::clamp(PlayerInfoCtrl::GetShipCurUseSkinIndex(), 0, 8);
    ViewParts::SetPicture(carSkinImg.Get(), "ShipSkin/Main/" + std::to_string(skin), true);
    if (GameObject* off = offsetRect.Get())
        if (auto* rt = off->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(PublicConst::MainShipOffsetPos[skin]);
    // A copy of the flag at opening: OnPressCarImage goes by it, so clearing the profile's flag
    // later does not stop a pour under way.
    justWon = PlayerInfoCtrl::ShipHasDoneOneLevel;
    const bool show = !(ShipCollectData::collectedCount > 0 && justWon);
    HideParts(show);
    // Must come before CalculateProgress, so that the counter takes collectedCount as it stood on
    // opening; RebuildLater keeps the same order. With no crystals waiting, this call already
    // closes the screen.
    FlushCrystalInfo();
    ShipCollectData::CalculateProgress();
}

// `show` false means crystals are ready to pour: the guide finger then appears, and is marked as
// shown at once so that it comes only one time. `show` true hides the finger and also acts as
// letting go of the ship.
void ShipCollectMain::HideParts(bool show) {
    if (PlayerInfoCtrl::HasShowedCrystalGuide()) {
        ViewParts::Show(CrystalGuideFinger.Get(), false);
    } else {
        ViewParts::Show(CrystalGuideFinger.Get(), !show);
        if (!show) PlayerInfoCtrl::SetShowedCrystalGuide();
    }
    if (show) OnPressCarImage(false);
}

void ShipCollectMain::FlushCrystalInfo() {
    crystalCount = ShipCollectData::collectedCount;
    if (crystalCount > 0) {
        ViewParts::Show(CountBg.Get(), true);
        crystalShowCount = crystalCount;
        stageCount = ShipCollectData::GetStageCount();
        // Whole crystals only: a need of 50 gives 50 / 20 = 2 off the counter for each crystal
        // sent.
        perCrystalFlyMinusCount = ShipCollectData::GetCurLevelCondition() / kCrystalsPerPicture;
        totalMinusCount = 0;
        offsetCrystalShowCount = 0;
        ViewParts::SetText(crystalCountTxt.Get(), "x" + std::to_string(crystalShowCount));
        return;
    }
    // Nothing to pour: the won level is settled, the menus are redrawn and the screen closes
    // itself.
    PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    HideParts(true);
    ViewParts::Show(CountBg.Get(), false);
    RefreshMenus();
    ShipCollectGet::CloseView();
}

void ShipCollectMain::DrawPicture() {
    auto entry = ShipCollectData::CurLevelData();
    if (!entry) {
        Log::Error("ShipCollectMain: island picture {} is past the album (Config/shipcollect)",
                   ShipCollectData::collectIndex);
        return;
    }
    const std::string picture = "ShipCollectImage/" + std::to_string(entry->Id);
    ViewParts::SetPicture(collectImg.Get(), picture, false);
    // Rounded down, so 100% appears only for a full picture: 0.996 reads 99%.
    ViewParts::SetText(collectProgText.Get(),
                       std::to_string(static_cast<int>(std::floor(tempFill * 100))) + "%");
    if (Image* mask = collectMask ? collectMask->GetComponent<Image>() : nullptr)
        mask->SetFillAmount(1 - tempFill);
}

// A press on a child of the ship picture counts as a press on the ship.
bool ShipCollectMain::OnShip(const PointerEventData& e) const {
    GameObject* car = carSkinImg.Get();
    return car && e.pressedObject && (e.pressedObject == car || e.pressedObject->IsChildOf(car));
}

void ShipCollectMain::OnPointerDown(const PointerEventData& e) {
    if (OnShip(e)) OnPressCarImage(true);
}

void ShipCollectMain::OnPointerUp(const PointerEventData& e) {
    if (OnShip(e)) OnPressCarImage(false);
}

bool ShipCollectMain::Emitting() const {
    ShipCollectCrystalFlyParent* e = cfp.Get();
    return e && e->Showing();
}

// Letting go stops the emitter, the counter and the fill, but crystals still in flight land
// afterwards and start the fill again through CarMoveStart. A press is ignored without a fresh
// win, without crystals, or once Finish has begun.
void ShipCollectMain::OnPressCarImage(bool down) {
    if (!down) {
        startChangeCrystalCount = false;
        progSmooth = false;
        if (ShipCollectCrystalFlyParent* e = cfp.Get()) e->SetShowFlyCrystal(false);
        return;
    }
    if (!justWon || crystalCount <= 0 || finishing) return;
    // The emitter is made at the first press and reused after that. Its callbacks hold `this`,
    // which works because it hangs under this screen's own object; they are set before it is
    // switched on, since sending starts calling them.
    if (!cfp) {
        GameObject* start = crystalTran.Get();
        GameObject* obj = Resources::Instantiate(kEmitterPath, start ? start : &gameObject());
        if (!obj) return;
        auto* emitter = obj->GetComponent<ShipCollectCrystalFlyParent>();
        if (!emitter) {
            Log::Error("ShipCollectMain: {} has no crystal emitter", kEmitterPath);
            GameObject::Destroy(obj);
            return;
        }
        emitter->onEmitted = [this] { MinusCrystalShowCount(); };
        emitter->onLanded = [this] { CarMoveStart(); };
        cfp = emitter;
    }
    if (GameObject* picture = collectImg.Get()) cfp->SetTarget(picture->transform().Position());
    cfp->SetShowFlyCrystal(true);
    startChangeCrystalCount = true;
}

// Sets how far down the counter may run, not what it shows. With stageCount 0, crystalCount 60 and
// 5 per crystal, three crystals sent give a floor of 60 - 15 = 45.
void ShipCollectMain::MinusCrystalShowCount() {
    totalMinusCount += perCrystalFlyMinusCount;
    const int from = stageCount >= 1 ? stageCount : crystalCount;
    offsetCrystalShowCount = std::max(0, from - totalMinusCount);
}

// Chooses the fill at which this stage ends. With no picture waiting to be completed it is the
// current progress, also kept in targetFill; otherwise targetFill is used as it stands, and a
// negative value means the picture fills to 1. Each landing raises gettedFill by one share, never
// past that bound.
void ShipCollectMain::CarMoveStart() {
    float target = 0;
    if (ShipCollectData::uplevel != 0) {
        target = targetFill;
    } else {
        targetFill = target = ShipCollectData::GetProgRate();
    }
    const float bound = target >= 0 ? target : 1;
    gettedFill = std::min(gettedFill + kFillPerCrystal, bound);
    offsetX = bound;
    if (PlayerInfoCtrl::shipCurLevel() <= 3) smoothSpeed = kFirstLevelsSmoothSpeed;
    progSmooth = true;
}

void ShipCollectMain::Update(float dt) {
    if (progSmooth) StepFill(dt);
    StepCounter(dt);
    // Comes after both steps, because StepFill may have set carMoveDone in this very frame;
    // `finishing` lets Finish run only once.
    if (carMoveDone && !finishing) Finish();
    if (moveToCollectProgIcon) {
        Transform& parent =
            gameObject().Parent() ? gameObject().Parent()->transform() : transform();
        // At twice the offset per second, the whole way to the icon takes half a second.
        parent.SetPosition(parent.Position() + moveOffset * dt * 2.0f);
    }
}

// The shown fill chases gettedFill and settles only at offsetX. With an end at 0.6 and gettedFill
// at 0.25 it waits at 0.25 for more landings. Both limits are applied with std::min, so the end
// value is reached exactly and the comparison of floats holds.
void ShipCollectMain::StepFill(float dt) {
    tempFill = std::min(tempFill + dt * smoothSpeed, gettedFill);
    if (Image* mask = collectMask ? collectMask->GetComponent<Image>() : nullptr)
        mask->SetFillAmount(1 - tempFill);
    ViewParts::SetText(collectProgText.Get(),
                       std::to_string(static_cast<int>(std::floor(tempFill * 100))) + "%");
    if (tempFill < offsetX) return;
    progSmooth = false;
    // The pour is over only when the data has no crystals left and the counter has both its floor
    // and its shown number at 0.
    if (ShipCollectData::collectedCount <= 0 && offsetCrystalShowCount <= 0 &&
        crystalShowCount <= 0)
        carMoveDone = true;
    if (targetFill >= 0) {
        targetFill = -1;  // the picture is not complete yet
    } else {
        // The picture is full. The last one keeps its index and is saved with its full need; any
        // other is saved as the next index with 0, and the pour stops while the new picture is
        // presented.
        const int condition = ShipCollectData::GetCurLevelCondition();
        if (ShipCollectData::IsMax()) {
            if (ShipCollectData::uplevel > 0 && !ShipCollectData::HasOpenLatestNew()) {
                setLastetOpen = true;
                PresentNew();
            }
            ShipCollectData::SaveCollectActLevel(ShipCollectData::collectIndex, condition);
        } else {
            ShipCollectData::SaveCollectActLevel(ShipCollectData::collectIndex + 1, 0);
            ShipCollectData::CheckCollectInfo();
            OnPressCarImage(false);
            PresentNew();
        }
        ShipCollectData::uplevel = std::max(0, ShipCollectData::uplevel - 1);
        // uplevel has just been lowered for the completed picture, so the fill starts over from
        // the rate of the current one.
        tempFill = gettedFill = ShipCollectData::GetProgRate();
    }
    DrawPicture();
}

// The counter drops by its starting amount per second and carries the fraction over: 60 crystals
// and a frame of 0.03 s give 1.8, so 1 is taken off and 0.8 kept. It never goes below the floor
// set by MinusCrystalShowCount, and it halts once it is at or below stageCount. After a release it
// still runs down to a floor of 1 or more.
void ShipCollectMain::StepCounter(float dt) {
    const bool counting = startChangeCrystalCount || (offsetCrystalShowCount >= 1 &&
                                                      offsetCrystalShowCount < crystalShowCount);
    if (!counting || crystalShowCount <= 0) return;
    if (std::max(stageCount, 0) >= crystalShowCount) return;
    crystalStepCount += dt * static_cast<float>(stageCount >= 1 ? stageCount : crystalCount);
    if (crystalStepCount <= 1) return;
    const int whole = static_cast<int>(std::floor(crystalStepCount));
    crystalShowCount = std::max(0, std::max(offsetCrystalShowCount, crystalShowCount - whole));
    crystalStepCount -= static_cast<float>(whole);
    ViewParts::SetText(crystalCountTxt.Get(), "x" + std::to_string(crystalShowCount));
    if (crystalShowCount == 0) {
        PlayFirst(CountBg.Get(), "Hide");
        if (ShipCollectCrystalFlyParent* e = cfp.Get()) e->SetShowFlyCrystal(false);
        startChangeCrystalCount = false;
    }
}

void ShipCollectMain::PresentNew() {
    // After a normal completion collectIndex has already moved on, so the finished picture is one
    // back: index 4 presents 3. The last picture has no successor and is presented by its own
    // index.
    const int index = ShipCollectData::collectIndex - (setLastetOpen ? 0 : 1);
    ShipCollectNewView::OpenView(index);
    if (setLastetOpen) ShipCollectData::SetHasOpenLatestNew();
}

void ShipCollectMain::ShowCollectImageAnim() {
    if (auto entry = ShipCollectData::CurLevelData()) {
        // The island's own picture of the entry joins the island.
        ViewParts::SetPicture(imageAnim.Get(), "ShipCollectImage/" + std::to_string(entry->Id),
                              false);
    }
    // Without the clip the length is 0, and the rebuild follows with no delay to speak of.
    const float length = PlayFirst(&gameObject(), "NewImage");
    StartRoutine(RebuildLater(length));
}

Routine ShipCollectMain::RebuildLater(float length) {
    co_await WaitSeconds(length);
    // Takes up the crystals that remain after the new picture; if there are none, this closes the
    // screen.
    FlushCrystalInfo();
    ShipCollectData::CalculateProgress();
}

void ShipCollectMain::Finish() {
    // Set first, so that neither a new press nor the next Update can interfere with the closing.
    finishing = true;
    PlayerInfoCtrl::ShipHasDoneOneLevel = false;
    HideParts(true);
    GameObject* parent = gameObject().Parent();
    const float length = parent ? PlayFirst(parent, "Close") : 0;
    GameObject* icon =
        ShipStartView::Instance() ? ShipStartView::Instance()->GetIslandProgTran() : nullptr;
    // Measured from the parent, because that is the object Update moves.
    if (icon && parent) moveOffset = icon->transform().Position() - parent->transform().Position();
    RefreshMenus();
    StartRoutine(FinishLater(length));
}

Routine ShipCollectMain::FinishLater(float animLength) {
    co_await WaitSeconds(kFlightStartSeconds);
    moveToCollectProgIcon = true;
    // The two waits together last as long as the clip; if the clip is shorter than
    // kFlightStartSeconds, the second wait is 0.
    co_await WaitSeconds(std::max(0.0, animLength - kFlightStartSeconds));
    moveToCollectProgIcon = false;
    ShipCollectGet::CloseView();
}

void ShipCollectMain::OnClickCollectBtn() {
    ShipCollectView::OpenView();
}

void ShipCollectMain::OnDestroy() {
    // Only if the slot still holds this screen; a newer one may have entered itself in Awake.
    if (Slot().Get() == this) Slot().Reset();
}
