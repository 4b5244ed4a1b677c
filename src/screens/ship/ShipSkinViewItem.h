#pragma once
// ShipSkinViewItem: one entry of the ship skin page: the ship's picture, its price or "use"
// button, the lock and the "in use" tick. Its page owns it and is told of its taps through
// the callbacks it sets. Missing parts log one error each at Awake. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <functional>

class GameObject;
class Toggle;
class ToggleGroup;

class ShipSkinViewItem : public UiBehaviour {
public:
    // The entry was bought or chosen; the page refreshes what depends on it.
    std::function<void(int skin)> onChanged;
    // The entry's toggle went on: show the skin in the preview.
    std::function<void(int skin)> onSelected;

    void SetData(int skin, ToggleGroup* group);
    void Flush();
    void SetSel(bool on);
    int SkinIndex() const { return skinIndex; }

    // Unlocked: use it. Locked: buy it when the coins reach the price. Then select the entry.
    void OnClickBtn();
    void OnClickToggle(bool on);

    const char* TypeName() const override { return "ShipSkinViewItem"; }
    void Awake() override;

private:
    int skinIndex = -1;
    Handle<Toggle> selfToggle;
    Handle<GameObject> bg, icon, lockImg, btnIcon, btnGou, text;
};
