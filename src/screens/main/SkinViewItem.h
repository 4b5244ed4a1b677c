#pragma once
// SkinViewItem: one entry of the skin page: the skin's icon ("SkinImg"), its price or "equip"
// on "Btn/BtnText", the coin icon "Btn/icon" and "LockImg" while locked, the tick "Btn/Gou"
// while in use, the background "dk0" + 0 locked / 1 owned / 2 in use, and the entry's toggle
// (on for the skin in use; switched on, it shows the skin in the page's preview).
// A tap equips an owned skin, or buys a locked one when the coins reach its price (bought, not
// equipped), else shows "notEnoughScore" and changes nothing. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

class GameObject;
class Toggle;

class SkinViewItem : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";

    int skinIndex = 0;

    void SetData(int index);
    void Flush();
    void SetSel(bool on);
    void OnClickBtn();
    void OnClickToggle(bool on);

    Toggle* SelfToggle() const { return selfToggle.Get(); }

    const char* TypeName() const override { return "SkinViewItem"; }
    void Awake() override;

private:
    Handle<GameObject> text, icon, lockImg, gou, skinImg;
    Handle<Toggle> selfToggle;
    bool bound = false;
};
