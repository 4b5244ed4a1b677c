/*
 * Shows short messages and item lists on one view that is loaded on demand and shared through
 * static state. The static entry points go through Ensure, which finds or loads the view, and then
 * call its ShowText or ShowItems. Awake looks up the child objects and hides them; until it has
 * run, those two methods find empty handles and show nothing. Each show that goes through starts a
 * routine that hides the same child after kShowSeconds.
 */
#include "shell/TopLayerView.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Text.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"
#include "shell/ViewManager.h"

namespace {
struct State {
    Handle<GameObject> myViewObj;
    Handle<TopLayerView> myView;
    bool showItemFloating = false;
};

State& S() {
    static State state;
    return state;
}

void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    // TextSet goes first because it re-applies its own text when its element is shown, which could
    // replace a text written straight to Text. The false marks a literal, not a key.
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = o->GetComponent<Text>())
        t->SetText(text);
}
}  // namespace

GameObject* TopLayerView::MyViewObj() {
    return S().myViewObj.Get();
}
TopLayerView* TopLayerView::MyView() {
    return S().myView.Get();
}
bool TopLayerView::ShowItemFloating() {
    return S().showItemFloating;
}
[[maybe_unused]] const bool joinedTopLayerView =
    StaticState::Join("TopLayerView", &TopLayerView::Reset);

void TopLayerView::Reset() {
    S() = State{};
}

TopLayerView* TopLayerView::Ensure() {
    State& s = S();
    // A view already being destroyed is not reused: a new one is loaded and takes over both
    // handles.
    if (TopLayerView* v = s.myView.Get(); v && !v->IsDestroying()) return v;
    GameObject* obj = ViewManager::LoadViewObj(kPath, kLayer);
    if (!obj) return nullptr;  // the loader logged why
    TopLayerView* view = obj->GetComponent<TopLayerView>();
    if (!view) {
        Log::Error("TopLayerView: {} has no TopLayerView component", kPath);
        return nullptr;
    }
    s.myViewObj = obj;
    s.myView = view;
    return view;
}

void TopLayerView::FloatingText(const std::string& key) {
    if (TopLayerView* v = Ensure()) v->ShowText(ConfigCtrl::GetStringByKey(key));
}

void TopLayerView::FloatingTextRaw(const std::string& text) {
    // Returns before Ensure, so an empty text does not load the layer.
    if (text.empty()) return;
    if (TopLayerView* v = Ensure()) v->ShowText(text);
}

void TopLayerView::FloatingItems(const std::vector<std::pair<int, int>>& items) {
    if (TopLayerView* v = Ensure()) v->ShowItems(items);
}

void TopLayerView::Awake() {
    GameObject& o = gameObject();
    floatingText = o.FindChild("FloatingBg");
    floatingItems = o.FindChild("ItemFloatingBg");
    baseItem = o.FindChild("ItemFloatingBg/ItemBase");
    if (!floatingText) Log::Error("TopLayerView: {} has no FloatingBg", o.Path());
    if (!floatingItems || !baseItem)
        Log::Error("TopLayerView: {} has no ItemFloatingBg/ItemBase", o.Path());
    if (GameObject* f = floatingText.Get()) f->SetActive(false);
    if (GameObject* f = floatingItems.Get()) f->SetActive(false);
    if (GameObject* b = baseItem.Get()) b->SetActive(false);
}

void TopLayerView::OnDestroy() {
    State& s = S();
    // An old view may be destroyed after Ensure has stored its successor, so only the view on
    // record clears the state.
    if (s.myView.Get() == this) {
        s.myView.Reset();
        s.myViewObj.Reset();
        s.showItemFloating = false;
    }
}

void TopLayerView::ShowText(const std::string& text) {
    GameObject* bg = floatingText.Get();
    if (!bg || bg->ActiveSelf()) return;  // one message at a time: the new one is dropped
    SetLabel(bg->FindChild("Text"), text);
    bg->SetActive(true);
    StartRoutine(HideTextLater());
}

Routine TopLayerView::HideTextLater() {
    co_await WaitSeconds(kShowSeconds);
    // Looked up again after the wait, because the object may have gone in the meantime.
    if (GameObject* bg = floatingText.Get()) bg->SetActive(false);
}

void TopLayerView::ShowItems(const std::vector<std::pair<int, int>>& items) {
    GameObject* panel = floatingItems.Get();
    GameObject* base = baseItem.Get();
    if (!panel || !base) return;
    // Dead rows go first, since the loop below uses each remaining handle without a null check.
    std::erase_if(itemList, [](const Handle<GameObject>& h) { return !h; });
    // Rows are copied only when there are too few and are kept for later calls. A failed copy ends
    // the growth, and items beyond the last row are not shown.
    while (itemList.size() < items.size()) {
        GameObject* row = TemplateSource::Copy(*base, base->Parent());
        if (!row) break;
        itemList.emplace_back(row);
    }
    for (size_t k = 0; k < itemList.size(); ++k) {
        GameObject* row = itemList[k].Get();
        // With 3 rows and 2 items, k = 2 hides the row left over from a longer list.
        if (k >= items.size()) {
            row->SetActive(false);
            continue;
        }
        SetLabel(row->FindChild("ItemCount"), "x" + std::to_string(items[k].second));
        if (GameObject* icon = row->FindChild("ItemIcon")) {
            if (auto* set = icon->GetComponent<UIImageSpriteSet>()) {
                set->SetSpriteName("ItemType" + std::to_string(items[k].first));
            }
        }
        row->SetActive(true);
    }
    panel->SetActive(true);
    S().showItemFloating = true;
    StartRoutine(HideItemsLater());
}

Routine TopLayerView::HideItemsLater() {
    co_await WaitSeconds(kShowSeconds);
    if (GameObject* panel = floatingItems.Get()) panel->SetActive(false);
    S().showItemFloating = false;
}
