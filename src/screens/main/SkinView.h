#pragma once
// SkinView: the skin page of the start screen (its right tab): one entry per bus skin
// (SkinViewItem, made from "Item" under "MidPart/Grid/ViewPort/Content" the first time the page
// shows, skins of the hidden list made but not shown) and a large preview of the chosen skin
// under "MidPart/SkinShowFrame/SkinShowBg/ImgPar" ("SkinImg", its trail "SkinImg/weiqi" and
// "shadow"). Every later showing refreshes the entries. One instance while the page lives.
// Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <vector>

class GameObject;
class SkinViewItem;

class SkinView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/StartView";

    static SkinView* Instance();
    static void Reset();

    // Refresh every entry.
    void FlushAll();
    // Shows a skin in the preview.
    void FlushSelSkinImg(int skinIndex);
    const std::vector<Handle<SkinViewItem>>& Items() const { return skinViewItems; }

    const char* TypeName() const override { return "SkinView"; }
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Handle<SkinViewItem>> skinViewItems;
    bool created = false;
    bool bound = false;
    Handle<GameObject> itemBase, itemParent, addBtnEditor, skinImg, weiqiRect, shadowImg;
};
