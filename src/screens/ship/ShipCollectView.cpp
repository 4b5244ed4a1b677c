/*
 * Builds the scrollable album of island pictures from one hidden template row. Start reads the
 * table and the current progress, fills a row per picture number, and counts the rows that report
 * themselves reached. ScrollY turns that count into a content offset, which PlaceContentLater
 * applies after the layout has had a frame to settle.
 */
#include "screens/ship/ShipCollectView.h"

#include "common/GameEnums.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateSource.h"
#include "progress/ShipCollectData.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "screens/ship/ShipCollectViewItem.h"
#include "shell/AudioManager.h"

#include <algorithm>

namespace {
// Compared with a count of entries, not of rows: with 20 entries the bottom position applies from
// the 15th reached one on.
constexpr int kTailRows = 6;
}  // namespace

// Near the end the list is aligned to its bottom, taking two pictures per row: 20 pictures in a
// grid 900 high give 10 * 200 - 900 = 1100. The result can be negative, for example -500 when
// nothing is reached in a long album; PlaceContentLater clamps it.
float ShipCollectView::ScrollY(int reached, int entries, int pictures, float gridHeight) {
    if (reached > entries - kTailRows)
        return static_cast<float>(pictures / 2) * kRowHeight - gridHeight;
    return static_cast<float>(reached) * kReachedStep - kReachedStep;
}

ShipCollectView* ShipCollectView::Instance() {
    return ScreenSlot<ShipCollectView>::Get();
}

ShipCollectView* ShipCollectView::OpenView() {
    return ScreenSlot<ShipCollectView>::Open();
}

void ShipCollectView::CloseView() {
    ScreenSlot<ShipCollectView>::Close();
}

void ShipCollectView::Awake() {
    GameObject& o = gameObject();
    contentRect = ViewParts(o, kPath).Find("Grid/ViewPort/Content");
    gridRect = ViewParts(o, kPath).Find("Grid");
    baseItem = ViewParts(o, kPath).Find("Grid/ViewPort/Content/Item");
    if (GameObject* b = baseItem.Get()) b->SetActive(false);
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ShipCollectView::Start() {
    GameObject* base = baseItem.Get();
    if (!base) return;
    ShipCollectData::CheckCollectInfo();
    // The album's pictures are the table's entries, named by their numbers, in table order.
    std::vector<int> numbers;
    // The scan stops at the first index without an entry, so the table's indices must run from 0
    // without gaps.
    for (int i = 0; auto e = ShipCollectData::GetCollectIndexData(i); ++i) numbers.push_back(e->Id);
    std::sort(numbers.begin(), numbers.end());
    const int current = ShipCollectData::collectIndex;
    const float rate = ShipCollectData::GetProgRate();
    int reached = 0;
    for (size_t k = 0; k < numbers.size(); ++k) {
        if (k >= items.size()) {
            GameObject* row = TemplateSource::Copy(*base, base->Parent());
            if (!row) break;
            // The handle is stored even if the copy has no ShipCollectViewItem, which keeps
            // items[k] matched to numbers[k]; such a row is skipped below.
            items.emplace_back(row->GetComponent<ShipCollectViewItem>());
        }
        ShipCollectViewItem* item = items[k].Get();
        if (!item) continue;
        item->gameObject().SetActive(true);
        // The picture being built counts as reached too, so with collectIndex 4 and numbers
        // starting at 1 the count is 5.
        reached += item->SetData(numbers[k], current, rate) ? 1 : 0;
    }
    for (size_t k = numbers.size(); k < items.size(); ++k)
        if (ShipCollectViewItem* item = items[k].Get()) item->gameObject().SetActive(false);
    auto* grid = gridRect ? gridRect->GetComponent<RectTransform>() : nullptr;
    const int n = static_cast<int>(numbers.size());
    StartRoutine(PlaceContentLater(ScrollY(reached, n, n, grid ? grid->Height() : 0)));
}

Routine ShipCollectView::PlaceContentLater(float y) {
    co_await WaitSeconds(0);  // one frame: the grid has laid its entries out
    if (auto* rt = contentRect ? contentRect->GetComponent<RectTransform>() : nullptr)
        rt->SetAnchoredPosition({0, std::max(0.0f, y)});
}

void ShipCollectView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool ShipCollectView::OnBack() {
    OnClickClose();
    return true;
}

void ShipCollectView::OnDestroy() {
    ScreenSlot<ShipCollectView>::Forget(this);
}
