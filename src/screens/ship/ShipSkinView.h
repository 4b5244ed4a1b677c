#pragma once
// ShipSkinView ("UI/Common/Ship/Skin/ShipSkinView"): the ship skin page opened from the ship
// menu: one entry per ship skin (the hidden one left out) with price, lock and "in use" marks,
// a large preview of the chosen entry and the page's coin box. Entries are made once, from the
// "Item" under the list, and refreshed each time the page is shown. Missing parts log one
// error each at Awake and are skipped. One instance while it is open. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <vector>

class GameObject;
class ShipSkinViewItem;
class ToggleGroup;

class ShipSkinView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/Ship/Skin/ShipSkinView";

    static ShipSkinView* Instance();
    static void OpenView();
    static void CloseView();

    // Writes the player's coins into "TopBg/CoinInfo/CoinCount".
    void SetCoinInfo();
    void FlushAll();
    // Shows skin `skin` in the preview.
    void FlushSelSkinImg(int skin);
    // Leaves the ship menu for the start screen's coins.
    void OnClickCoin();
    bool OnBack() override;

    ShipSkinViewItem* Item(int skin) const;
    int PreviewSkin() const { return previewSkin; }

    const char* TypeName() const override { return "ShipSkinView"; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Handle<ShipSkinViewItem>> shipSkinViewItems;
    bool created = false;
    Handle<GameObject> itemBase, itemParent, shipNode, skinImg, coinTextSet;
    Handle<ToggleGroup> group;
    int previewSkin = -1;
};
