/*
 * Shows one row per reward and hands the whole set to the fly-in when it is claimed. OpenView lets
 * the slot build the screen, then stores the caller's callback and fills in the rows; CloseView
 * runs that callback whether or not the reward was claimed. The rows in rewardsTran follow the
 * order of the reward map, and the claim relies on this to start each item from its own row.
 */
#include "screens/main/RewardView.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Text.h"
#include "screens/main/ItemFlyIn.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"

#include <utility>

namespace {
// Kept outside the view, so the static CloseView can still reach the callback after the slot has
// closed the screen.
struct State {
    std::function<void()> callbackAction;
};

State& S() {
    static State state;
    return state;
}
[[maybe_unused]] const bool joined = StaticState::Join("RewardView", &RewardView::Reset);

// Boosters are drawn small; coins and bundles have their own larger picture.
constexpr int kFirstLargeIcon = 4;

void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* set = o->GetComponent<TextSet>())
        set->SetText(text, false);
    else if (auto* t = o->GetComponent<Text>())
        t->SetText(text);
}
}  // namespace

void RewardView::OpenView(const std::map<int, int>& reward, std::function<void()> callback) {
    if (Instance()) {
        Log::Info("RewardView: already open; the new reward is not shown");
        return;
    }
    RewardView* view = ScreenSlot<RewardView>::Open();
    // When the screen cannot be opened, the callback is neither stored nor run.
    if (!view) return;
    S().callbackAction = std::move(callback);
    view->SetData(reward);
}

void RewardView::CloseView() {
    // With no screen to close nothing runs, so a second close cannot repeat the callback.
    if (!ScreenSlot<RewardView>::Close()) return;
    // Taken out first: the callback may open the next reward screen.
    std::function<void()> callback = std::exchange(S().callbackAction, nullptr);
    if (callback) callback();
}

RewardView* RewardView::Instance() {
    return ScreenSlot<RewardView>::Get();
}

void RewardView::Reset() {
    S() = State{};
}

void RewardView::Awake() {
    GameObject& o = gameObject();
    layout = o.FindChild("Layout");
    itemTemplate = o.FindChild("Layout/Item");
    if (!itemTemplate) Log::Warning("RewardView: {} has no Layout/Item", kPath);
    if (GameObject* t = itemTemplate.Get()) t->SetActive(false);
    Bind("OnClickGetReward", [this] { OnClickGetReward(); });
    Bind("OnClickClose", [] { CloseView(); });
}

void RewardView::OnDestroy() {
    // Died with its scene without closing: whoever asked is gone too.
    if (!ScreenSlot<RewardView>::Holds(this)) return;
    // Reached only by the view still in the slot: one that was closed earlier cannot drop the
    // callback of a newer screen by dying late.
    ScreenSlot<RewardView>::Reset();
    S().callbackAction = nullptr;
}

void RewardView::SetData(const std::map<int, int>& shown) {
    reward = shown;
    GameObject* base = itemTemplate.Get();
    GameObject* parent = layout.Get();
    if (!base || !parent) return;
    for (const auto& [type, count] : reward) {
        GameObject* entry = TemplateSource::Copy(*base, parent);
        // Stopping, not skipping, keeps row i matched with the i-th reward.
        if (!entry) break;  // Copy logged why
        rewardsTran.emplace_back(entry);
        entry->SetActive(true);
        if (GameObject* icon = entry->FindChild("IconImg")) {
            // Type 3 shows "ItemType3" at half size, type 4 shows "ItemType4Mult" at full size.
            const bool large = type >= kFirstLargeIcon;
            if (auto* set = icon->GetComponent<UIImageSpriteSet>())
                set->SetSpriteName("ItemType" + std::to_string(type) + (large ? "Mult" : ""));
            const float scale = large ? 1.0f : 0.5f;
            icon->transform().SetLocalScale({scale, scale, 1.0f});
        }
        SetLabel(entry->FindChild("Count"), "x" + std::to_string(count));
    }
}

void RewardView::OnClickGetReward() {
    // A second tap before the closed screen is gone must not fly (and credit) it all again.
    if (!ScreenSlot<RewardView>::Holds(this)) return;
    AudioManager::PlayClip(AudioType::CommonClick);
    std::vector<Item> items;
    std::vector<GameObject*> starts;
    size_t i = 0;
    for (const auto& [type, count] : reward) {
        items.emplace_back(type, count);
        // A reward whose row was not built still goes to the fly-in, with a null start.
        starts.push_back(i < rewardsTran.size() ? rewardsTran[i].Get() : nullptr);
        ++i;
    }
    // Handed over before closing, while the rows used as starting points still belong to the open
    // screen.
    ItemFlyIn::Get().Fly(items, starts);
    CloseView();
}

bool RewardView::OnBack() {
    CloseView();
    return true;
}
