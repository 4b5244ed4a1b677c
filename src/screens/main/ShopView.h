#pragma once
// ShopView: the shop page of the start screen (its left tab). It holds the coin entries
// (ShopViewCoinItem); when the start screen asks for it (its coin box was tapped) the page
// opens scrolled to the daily free coins, each time it is shown, and clears the request.
// Parts: "Scroll" (the list's ScrollRect). Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

class ScrollRect;
class ShopViewCoinItem;

class ShopView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";

    // The entry of the daily free coins (slot 0 or less), or null.
    ShopViewCoinItem* FreeCoinItem() const;

    const char* TypeName() const override { return "ShopView"; }
    void Awake() override;
    void OnEnable() override;

private:
    Handle<ScrollRect> scroll;
    bool bound = false;
};
