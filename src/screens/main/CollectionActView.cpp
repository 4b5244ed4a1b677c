/*
 * Runs the weekly cup dialog from loading its template to leaving it. Awake binds the buttons and
 * parts and records the instance in a static handle; Start then draws the bar and the stage rows
 * once, and a routine keeps rewriting the time left. The close button and the back key both end in
 * CloseView, which lets the pop-up queue move on, while Go leaves by loading the game scene.
 */
#include "screens/main/CollectionActView.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/loop/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateSource.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/RemainingTime.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/DialogOpenManager.h"
#include "shell/ViewManager.h"

#include <algorithm>

namespace {
Handle<CollectionActView>& Current() {
    static Handle<CollectionActView> instance;
    return instance;
}

// The one item type whose row shows a count. It is not below 4, so ShowRewardIcon gives it the
// "Mult" picture and scale.
constexpr int kCoinType = 4;
}  // namespace

void CollectionActView::ShowRewardIcon(GameObject* icon, int itemType, float plainScale,
                                       float multScale) {
    if (!icon) return;
    const bool plain = itemType < 4;
    ViewParts::SetAtlasSprite(icon, "ItemType" + std::to_string(itemType) + (plain ? "" : "Mult"));
    const float s = plain ? plainScale : multScale;
    icon->transform().SetLocalScale({s, s, s});
}

[[maybe_unused]] const bool joinedCollectionActView =
    StaticState::Join("CollectionActView", &CollectionActView::Reset);

CollectionActView* CollectionActView::Instance() {
    return Current().Get();
}
void CollectionActView::Reset() {
    Current().Reset();
}

void CollectionActView::OpenView() {
    // An instance already being destroyed does not block a new one.
    if (CollectionActView* open = Instance(); open && !open->IsDestroying()) return;
    GameObject* obj = ViewManager::LoadViewObj(kPath);
    if (!obj) return;  // the loader logged why
    if (CollectionActView* view = obj->GetComponent<CollectionActView>()) Current() = view;
}

void CollectionActView::CloseView() {
    CollectionActView* view = Instance();
    if (!view || view->IsDestroying()) return;
    // Dropped before the view closes, so Instance() is already null when OpenNext runs and may
    // open another dialog.
    Current().Reset();
    ViewManager::CloseView(&view->gameObject());
    if (DialogOpenManager* queue = DialogOpenManager::instance()) queue->OpenNext();
}

int64_t CollectionActView::SecondsLeftInWeek() {
    // The stored start is true Unix time, so it is compared with the true time.
    const int64_t now = Engine::Current().GetClock().UtcNowMillis() / 1000;
    int64_t end = PlayerInfoCtrl::GetLatestCollectActStartTime() + kWeekSeconds;
    // Rounds the overdue time up to whole weeks. With now 10 s past the end, (10 + 604799) /
    // 604800 = 1 week is added and 604790 s are left; with now exactly on an end the result is 0.
    if (end < now) end += (now - end + kWeekSeconds - 1) / kWeekSeconds * kWeekSeconds;
    return end - now;
}

void CollectionActView::Awake() {
    Bind("OnClickClose", [this] { OnClickClose(); });
    Bind("OnClickGo", [this] { OnClickGo(); });
    Current() = this;
    const ViewParts parts(gameObject(), kPath);
    collectActProgTxt = parts.Find("Bg/ProgBg/ProgText");
    progSliderImg = parts.Find("Bg/ProgBg/Prog");
    collectActItemImg = parts.Find("Bg/ProgBg/ItemIcon1");
    collectTimeText = parts.Find("Bg/ActTimeBg/ActTime");
    itemBase = parts.Find("Bg/Grid/ViewPort/Content/Item");
    // The template row stays hidden; FillList activates each copy instead.
    ViewParts::Show(itemBase.Get(), false);
}

void CollectionActView::OnDestroy() {
    // A newer instance may hold the handle by now, so only its own entry is cleared.
    if (Current().Get() == this) Current().Reset();
}

void CollectionActView::Start() {
    const std::string prog = std::to_string(CollectActData::GetProgValue());
    if (const auto stage = CollectActData::CurLevelData()) {
        ViewParts::Show(collectActItemImg.Get(), true);
        ViewParts::SetAtlasSprite(collectActItemImg.Get(),
                                  "ItemType" + std::to_string(stage->itemType));
        ViewParts::SetText(collectActProgTxt.Get(),
                           prog + "/" + std::to_string(stage->conditionNum));
    } else {
        ViewParts::Show(collectActItemImg.Get(), false);
        // With no current stage the progress is shown against itself, such as 12/12.
        ViewParts::SetText(collectActProgTxt.Get(), prog + "/" + prog);
    }
    if (RectTransform* rt = ViewParts::Rect(progSliderImg.Get())) {
        // The clamp keeps the bar within its frame: a rate of 0.5 gives a width of 131.5, and
        // progress beyond the goal stops at 263.
        const float rate = std::clamp(CollectActData::GetProgRate(), 0.0f, 1.0f);
        rt->SetSizeDelta({rate * progTotalWidth, progHeight});
    }
    FillList();
    StartRoutine(Countdown());
}

void CollectionActView::FillList() {
    GameObject* base = itemBase.Get();
    if (!base) return;
    const int stages = ConfigCtrl::GetCollectionActStageCount();
    for (int i = 0; i < stages; ++i) {
        const auto stage = ConfigCtrl::GetCollectionActLevelData(i);
        // A stage without data leaves no row, and later rows keep their own numbers.
        if (!stage) continue;
        GameObject* row = TemplateSource::Copy(*base, base->Parent());
        if (!row) return;
        row->SetName("Item" + std::to_string(i));
        row->SetActive(true);
        // collectLevel counts the stages done: at 2, indexes 0 and 1 get the tick, which are the
        // rows labelled 1 and 2.
        ViewParts::SetAtlasSprite(row->FindChild("GetSign"),
                                  i < CollectActData::collectLevel ? "gou" : "lock");
        ViewParts::SetText(row->FindChild("LevelBg/LevelText"), std::to_string(i + 1));
        ShowRewardIcon(row->FindChild("ItemBg/ItemIcon"), stage->itemType, 0.3f, 0.5f);
        ViewParts::SetText(
            row->FindChild("ItemBg/ItemCount"),
            stage->itemType == kCoinType ? "x" + std::to_string(stage->itemCount) : "");
    }
}

Routine CollectionActView::Countdown() {
    co_await NextFrame();
    for (;;) {
        collectLeftTime = SecondsLeftInWeek();
        const RemainingTime t = RemainingTime::Of(collectLeftTime);
        ViewParts::SetFormat(collectTimeText.Get(), t.key, t.values);
        // The wait depends on the time left, and each pass reads the clock again, so late wake-ups
        // don't add up.
        co_await WaitSeconds(static_cast<double>(RemainingTime::RefreshStep(collectLeftTime)));
    }
}

void CollectionActView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool CollectionActView::OnBack() {
    CloseView();
    return true;
}

void CollectionActView::OnClickGo() {
    // goRequested is not set back, so one instance starts at most one load.
    if (PlayerInfoCtrl::HasDoneOneLevel || goRequested) return;
    goRequested = true;
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Game");
}
