/*
 * Builds the skin page's entries once and draws the large preview. The first OnEnable copies the
 * hidden "Item" template for each skin index; later ones refresh the existing entries. An entry's
 * toggle calls back through Instance to FlushSelSkinImg, so this page must be the current instance
 * before any entry is given its data. The toggles share one group.
 */
#include "screens/main/SkinView.h"

#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/main/SkinViewItem.h"
#include "screens/main/ViewParts.h"

#include <algorithm>

namespace {
Handle<SkinView>& Current() {
    static Handle<SkinView> instance;
    return instance;
}
}  // namespace

[[maybe_unused]] const bool joinedSkinView = StaticState::Join("SkinView", &SkinView::Reset);

SkinView* SkinView::Instance() {
    return Current().Get();
}
void SkinView::Reset() {
    Current().Reset();
}

void SkinView::Awake() {
    // Set ahead of the bound check, so a page that is enabled again becomes the current instance
    // again.
    Current() = this;
    if (bound) return;
    bound = true;
    const ViewParts parts(gameObject(), kPath);
    itemBase = parts.Find("Item");
    itemParent = parts.Find("MidPart/Grid/ViewPort/Content");
    addBtnEditor = gameObject().FindChild("AddBtnEditor");  // a development aid, often absent
    skinImg = parts.Find("MidPart/SkinShowFrame/SkinShowBg/ImgPar/SkinImg");
    weiqiRect = parts.Find("MidPart/SkinShowFrame/SkinShowBg/ImgPar/SkinImg/weiqi");
    shadowImg = parts.Find("MidPart/SkinShowFrame/SkinShowBg/ImgPar/shadow");
    ViewParts::Show(itemBase.Get(), false);
}

void SkinView::OnDestroy() {
    // Compared first, so a dying page does not clear a newer one that has already taken its place.
    if (Current().Get() == this) Current().Reset();
}

void SkinView::OnEnable() {
    Awake();
    ViewParts::Show(addBtnEditor.Get(), false);
    if (created) {
        FlushAll();
        return;
    }
    // Set before the parts are checked: with "Item" or its parent missing, later showings refresh
    // an empty list and do not try to build again.
    created = true;
    GameObject* base = itemBase.Get();
    GameObject* parent = itemParent.Get();
    if (!base || !parent) return;
    // One entry at a time is chosen, and the chosen one stays chosen.
    ToggleGroup* group = parent->GetComponent<ToggleGroup>();
    if (!group) group = &parent->AddComponent<ToggleGroup>();
    const auto& hidden = PublicConst::HideSkinIndex;
    for (int i = 0; i < PublicConst::SkinMax; ++i) {
        GameObject* row = TemplateSource::Copy(*base, parent);
        if (!row) break;
        row->SetName("item" + std::to_string(i));
        SkinViewItem* item = row->GetComponent<SkinViewItem>();
        if (!item) item = &row->AddComponent<SkinViewItem>();
        if (Toggle* toggle = row->GetComponent<Toggle>()) toggle->SetGroup(group);
        skinViewItems.emplace_back(item);
        // Hidden skins still get a row and a place in the list, so position i in skinViewItems
        // stays skin i.
        row->SetActive(std::find(hidden.begin(), hidden.end(), i) == hidden.end());
        item->SetData(i);
    }
}

void SkinView::FlushAll() {
    for (auto& h : skinViewItems)
        if (SkinViewItem* item = h.Get()) item->Flush();
}

// An index outside the position table is pulled to its nearest end, so the lookup below stays in
// range: with 5 positions, 7 becomes 4 and -1 becomes 0.
void SkinView::FlushSelSkinImg(int skinIndex) {
    const int i =
        std::clamp(skinIndex, 0, static_cast<int>(PublicConst::MainCarWeiQiPos.size()) - 1);
    ViewParts::SetAtlasSprite(skinImg.Get(),
                              std::string(SpriteNamePre::SkinImgName) + std::to_string(i));
    if (RectTransform* rt = ViewParts::Rect(weiqiRect.Get()))
        rt->SetAnchoredPosition(PublicConst::MainCarWeiQiPos[i]);
    // Skin 0 has no number in its path: 0 gives "Skin/shadow", 3 gives "Skin/shadow3".
    const std::string shadow = "Skin/shadow" + (i > 0 ? std::to_string(i) : std::string());
    if (ViewParts::SetSpritePath(shadowImg.Get(), shadow))
        if (auto* image = shadowImg.Get()->GetComponent<Image>()) image->SetNativeSize();
}
