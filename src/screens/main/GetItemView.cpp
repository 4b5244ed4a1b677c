/*
 * Plays a reward's flight and pays the reward out when it lands. SetItems filters the list and
 * hands it to Show, which places the icons and starts StartFly; after a short wait that routine
 * raises the flags by which Update moves things, items straight to itemTarget and coins in a burst
 * and then towards coinTarget. The flight that ends first calls Credit, and hasSetItem turns later
 * calls for the same reward into no-ops. Show and OnDestroy call Credit as well, so a flight cut
 * short still pays.
 */
#include "screens/main/GetItemView.h"

#include "common/GameEnums.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"

using Slot = ScreenSlot<GetItemView>;

namespace {
constexpr int kCoinType = static_cast<int>(ItemType::Coin);

// These are the same four types whose icons Awake hides and Show looks up by number.
bool KnownItem(int type) {
    return (type >= 0 && type <= 2) || type == kCoinType;
}
}  // namespace

void GetItemView::OpenView() {
    Slot::Open(kLayer);
}

void GetItemView::CloseView() {
    Slot::Close();
}

GetItemView* GetItemView::Instance() {
    return Slot::Get();
}

void GetItemView::SetItems(const std::vector<Item>& items, const std::vector<GameObject*>& starts) {
    std::vector<Item> known;
    for (const Item& item : items) {
        if (KnownItem(item.itemType))
            known.push_back(item);
        else
            Log::Warning("GetItemView: reward item type {} is not an item of the game; skipped",
                         item.itemType);
    }
    OpenView();
    if (GetItemView* v = Instance()) {
        v->Show(known, starts);
    } else {
        CreditNow(known);
    }
}

void GetItemView::Awake() {
    Slot::Set(this);
    ViewParts parts(gameObject(), kPath);
    GameObject* target = parts.Find("Bottom/ItemTarget");
    GameObject* coinTargetObj = parts.Find("CoinTarget");
    // Both targets are world positions read once here. Show and Update work in world positions
    // too, so the two can be subtracted directly.
    if (target) itemTarget = target->transform().Position();
    if (coinTargetObj) coinTarget = coinTargetObj->transform().Position();
    flyCoins = parts.Find("FlyCoins");
    for (int i = 0; i < 6; ++i) {
        coins[i] = parts.Find("FlyCoins/FlyCoin" + std::to_string(i));
        ViewParts::Show(coins[i].Get(), false);
    }
    for (int type : {0, 1, 2, kCoinType})
        ViewParts::Show(parts.FindOptional("Item" + std::to_string(type)), false);
}

void GetItemView::OnDestroy() {
    // A reward still in the air when the scene ends is the player's all the same.
    Credit();
    Slot::Forget(this);
}

void GetItemView::Show(const std::vector<Item>& items, const std::vector<GameObject*>& starts) {
    // A reward still flying lands at once before the next one takes the icons.
    Credit();
    // Coins left in mid-flight return to their group before the group is moved to the new start;
    // otherwise they would set off from where the last flight stopped.
    PutCoinsBack();
    // Stops a StartFly that is still waiting for the earlier reward, which could otherwise raise
    // the flags before the new wait is over.
    flyRoutine.Stop();
    // May be cleared only after the Credit above has dealt with the old reward; from here on it
    // stands for the new one.
    hasSetItem = false;
    itemStartFly = coinStartFly = false;
    itemMoveTime = iconMoveTime = 0;
    itemsTran.clear();
    itemsMoveDir.clear();
    reward = items;
    ViewParts parts(gameObject(), kPath);
    for (size_t i = 0; i < reward.size(); ++i) {
        const int type = reward[i].itemType;
        GameObject* icon = parts.Find("Item" + std::to_string(type));
        if (!icon) continue;
        ViewParts::SetText(icon->FindChild("ItemText"), "x" + std::to_string(reward[i].itemCount));
        icon->SetActive(true);
        // The list of starts may be shorter than the rewards or hold nulls; such an icon flies
        // from where it already is.
        const bool hasStart = i < starts.size() && starts[i];
        if (hasStart) icon->transform().SetPosition(starts[i]->transform().Position());
        itemsTran[type] = icon;
        if (type == kCoinType) {
            if (GameObject* group = flyCoins.Get()) {
                if (hasStart) group->transform().SetPosition(starts[i]->transform().Position());
                // Done after the group has moved, so the coins are at the new start when they
                // leave it.
                for (const Handle<GameObject>& c : coins)
                    if (GameObject* coin = c.Get()) coin->SetParent(&gameObject(), true);
            }
        }
    }
    flyRoutine = StartRoutine(StartFly());
}

Routine GetItemView::StartFly() {
    co_await WaitSeconds(kStartWait);
    itemStartFly = true;
    for (auto& [type, handle] : itemsTran) {
        GameObject* icon = handle.Get();
        if (!icon) continue;
        if (type == kCoinType) {
            // The single coin icon only shows the amount during the wait; the six small coins fly
            // in its place.
            icon->SetActive(false);
            for (const Handle<GameObject>& c : coins) ViewParts::Show(c.Get(), true);
            coinStartFly = true;
        } else {
            // This is the whole way to the target, not a unit direction. Update adds dir * dt /
            // 0.5, so an icon 600 away moves 24 in a frame of 0.02 seconds and arrives after 25
            // frames.
            itemsMoveDir[type] = itemTarget - icon->transform().Position();
        }
    }
}

void GetItemView::Update(float dt) {
    if (itemStartFly) {
        itemMoveTime += dt;
        for (auto& [type, dir] : itemsMoveDir) {
            if (GameObject* icon = itemsTran[type].Get())
                icon->transform().SetPosition(icon->transform().Position() +
                                              dir * dt / kItemFlySeconds);
        }
        if (itemMoveTime > kItemFlySeconds) {
            itemStartFly = false;
            for (auto& [type, handle] : itemsTran)
                if (type != kCoinType) ViewParts::Show(handle.Get(), false);
            // Coins alone make no item flight: the credit waits for them.
            if (!itemsMoveDir.empty()) Credit();
        }
    }
    if (coinStartFly) {
        iconMoveTime += dt;
        // The burst offsets are interface units; world space is screen pixels.
        const float scale = gameObject().transform().LossyScale().x;
        for (int i = 0; i < 6; ++i) {
            GameObject* coin = coins[i].Get();
            if (!coin) continue;
            Transform& t = coin->transform();
            if (iconMoveTime <= kCoinBurstSeconds) {
                // Over the 0.3 seconds of the burst the factor 3 adds up to 0.9 of the offset, so
                // {-102, 78} spreads a coin by about {-92, 70} before scaling.
                t.SetPosition(t.Position() + coinFlyMidTargets[i] * scale * dt * 3.0f);
                // Measured again in each burst frame, so the last value starts from where the
                // burst ended. The factor 3.3 over the remaining 0.3 seconds then covers about
                // 0.99 of that way.
                coinsFlyTarget[i] = coinTarget - t.Position();
            } else {
                t.SetPosition(t.Position() + coinsFlyTarget[i] * dt * 3.3f);
            }
        }
        if (iconMoveTime > kCoinFlySeconds) {
            coinStartFly = false;
            PutCoinsBack();
            // When items flew as well, they landed at 0.5 seconds and paid the whole reward, coins
            // included, so this call does nothing. It pays when the reward was coins alone.
            Credit();
        }
    }
}

void GetItemView::PutCoinsBack() {
    GameObject* group = flyCoins.Get();
    for (const Handle<GameObject>& c : coins) {
        GameObject* coin = c.Get();
        if (!coin) continue;
        coin->SetActive(false);
        if (group && coin->Parent() != group) {
            coin->SetParent(group, false);
            ViewParts::SetAnchored(coin, {0, 0});
        }
    }
}

void GetItemView::Credit() {
    // The flag starts out true, so a view destroyed before it was given a reward pays nothing.
    if (hasSetItem) return;
    hasSetItem = true;
    CreditNow(reward);
}

void GetItemView::CreditNow(const std::vector<Item>& items) {
    // An empty reward returns before the cloud save, so it causes no needless upload.
    if (items.empty()) return;
    ProfileWrites together;  // the whole reward, or none of it
    for (const Item& item : items) {
        const ItemType type = static_cast<ItemType>(item.itemType);
        PlayerInfoCtrl::AddItemCount(type, item.itemCount);
    }
    CloudSaveNotices::Get().SaveCloudSaveNow("reward_view_claim");
    // The start screen is absent when a reward is shown inside a level; there is then no coin
    // display to refresh.
    if (StartView* start = StartView::Instance()) start->SetCoinInfo();
}
