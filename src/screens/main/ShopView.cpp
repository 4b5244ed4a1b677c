/*
 * Binds the shop list and, when StartView has raised shopFlowToCoin, scrolls it to the free-coin
 * entry as the page is enabled.
 */
#include "screens/main/ShopView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/main/ShopViewCoinItem.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"

void ShopView::Awake() {
    if (bound) return;
    bound = true;
    scroll = ViewParts(gameObject(), kPath).FindComponent<ScrollRect>("Scroll");
}

ShopViewCoinItem* ShopView::FreeCoinItem() const {
    for (ShopViewCoinItem* item : gameObject().GetComponentsInChildren<ShopViewCoinItem>(true))
        if (item->slot <= 0) return item;
    return nullptr;
}

// The request is cleared before the entry and the list are checked, so a missing part cannot leave
// it set for a later showing.
void ShopView::OnEnable() {
    Awake();
    StartView* start = StartView::Instance();
    if (!start || !start->shopFlowToCoin) return;
    start->shopFlowToCoin = false;
    ShopViewCoinItem* item = FreeCoinItem();
    ScrollRect* list = scroll.Get();
    if (!item || !list) return;
    if (auto* rt = item->gameObject().GetComponent<RectTransform>()) list->ScrollTo(*rt);
}
