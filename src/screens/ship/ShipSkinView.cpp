/*
 * Runs the ship skin page: a list with one entry per skin, a preview and a coin box. OpenView
 * loads the page and records it in a shared State, which Instance reads. OnEnable builds the
 * entries at the first showing and redraws them at later ones. The entries do the buying and
 * equipping themselves and report back: onChanged redraws the list and the menus under it,
 * onSelected changes only the preview.
 */
#include "screens/ship/ShipSkinView.h"

#include "common/PublicConst.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/StartView.h"
#include "screens/ship/ShipSkinViewItem.h"
#include "screens/ship/ShipStartView.h"
#include "shell/AudioManager.h"
#include "shell/TextSet.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <string>

namespace {
struct State {
    Handle<GameObject> viewObj;
    Handle<ShipSkinView> instance;
};

// A function-local static is built at first use, so it does not depend on the order in which
// static objects are initialised.
State& S() {
    static State state;
    return state;
}

void ResetState() {
    S() = State{};
}

[[maybe_unused]] const bool joinedShipSkinView = StaticState::Join("ShipSkinView", &ResetState);

bool Hidden(int skin) {
    const auto& hide = PublicConst::ShipHideSkinIndex;
    return std::find(hide.begin(), hide.end(), skin) != hide.end();
}

GameObject* Part(GameObject& o, const char* path) {
    GameObject* c = o.FindChild(path);
    if (!c) Log::Error("ShipSkinView: {} has no {}", o.Path(), path);
    return c;
}
}  // namespace

ShipSkinView* ShipSkinView::Instance() {
    // A page that is being destroyed counts as closed, so OpenView can load a new one in the
    // meantime.
    ShipSkinView* v = S().instance.Get();
    return v && !v->IsDestroying() ? v : nullptr;
}

void ShipSkinView::OpenView() {
    if (Instance()) return;
    GameObject* obj = ViewManager::LoadViewObj(kPath);
    if (!obj) return;  // the loader logged why
    ShipSkinView* view = obj->GetComponent<ShipSkinView>();
    if (!view) {
        Log::Error("ShipSkinView: {} has no ShipSkinView component", kPath);
        // Without its component the object could not be reached through Instance, so it is closed
        // at once and not recorded.
        ViewManager::CloseView(obj);
        return;
    }
    S().viewObj = obj;
    S().instance = view;
}

void ShipSkinView::CloseView() {
    GameObject* obj = S().viewObj.Get();
    // The state is cleared before the object is closed, so Instance already gives null while the
    // page is taken down.
    ResetState();
    if (obj && !obj->IsDestroying()) ViewManager::CloseView(obj);
}

void ShipSkinView::Awake() {
    GameObject& o = gameObject();
    itemParent = Part(o, "MidPart/Grid/ViewPort/Content");
    itemBase = Part(o, "MidPart/Grid/ViewPort/Content/Item");
    shipNode = Part(o, "MidPart/SkinShowFrame/SkinShowBg/ShipNode");
    skinImg = Part(o, "MidPart/SkinShowFrame/SkinShowBg/ShipNode/SkinImg");
    coinTextSet = Part(o, "TopBg/CoinInfo/CoinCount");
    if (GameObject* p = itemParent.Get()) group = p->GetComponent<ToggleGroup>();
    if (GameObject* b = itemBase.Get()) b->SetActive(false);
    Bind("OnClickCoin", [this] { OnClickCoin(); });
    Bind("OnClickClose", [] { CloseView(); });
}

void ShipSkinView::OnEnable() {
    if (!created) {
        // Set before the loop, so a build that stops early is not tried again; later showings
        // refresh the entries that exist.
        created = true;
        GameObject* base = itemBase.Get();
        for (int i = 0; base && i < PublicConst::ShipSkinMax; ++i) {
            GameObject* obj = TemplateSource::Copy(*base, itemParent.Get());
            ShipSkinViewItem* item = obj ? obj->GetComponent<ShipSkinViewItem>() : nullptr;
            if (!item) {
                Log::Error("ShipSkinView: {} makes no ShipSkinViewItem", base->Path());
                // All the copies come from one template, so the next one would fail in the same
                // way.
                break;
            }
            obj->SetName("item" + std::to_string(i));
            // A hidden skin still gets an entry, only inactive, so entry i stands for skin i
            // throughout the list.
            obj->SetActive(!Hidden(i));
            item->onChanged = [this](int) { FlushAll(); };
            item->onSelected = [this](int skin) { FlushSelSkinImg(skin); };
            item->SetData(i, group.Get());
            shipSkinViewItems.emplace_back(item);
        }
    } else {
        FlushAll();
    }
    SetCoinInfo();
    FlushSelSkinImg(PlayerInfoCtrl::GetShipCurUseSkinIndex());
}

void ShipSkinView::OnDestroy() {
    // If another page has been recorded since, its state must survive the end of this one.
    if (S().instance.Get() == this) ResetState();
}

ShipSkinViewItem* ShipSkinView::Item(int skin) const {
    for (const Handle<ShipSkinViewItem>& h : shipSkinViewItems)
        if (ShipSkinViewItem* item = h.Get(); item && item->SkinIndex() == skin) return item;
    return nullptr;
}

void ShipSkinView::SetCoinInfo() {
    if (GameObject* c = coinTextSet.Get()) {
        const std::string coins = Utility::ChangeCountNum(PlayerInfoCtrl::GetCoinCount());
        if (TextSet* ts = c->GetComponent<TextSet>())
            ts->SetText(coins, false);
        else if (Text* t = c->GetComponent<Text>())
            t->SetText(coins);
    }
}

void ShipSkinView::FlushAll() {
    for (const Handle<ShipSkinViewItem>& h : shipSkinViewItems)
        if (ShipSkinViewItem* item = h.Get()) item->Flush();
    SetCoinInfo();
    // Both pages under this one show data that an entry can change, the coins and the equipped
    // ship; each is updated only if it is open.
    if (StartView* start = StartView::Instance()) start->SetCoinInfo();
    if (ShipStartView* menu = ShipStartView::Instance()) menu->SetCarSkin();
}

void ShipSkinView::FlushSelSkinImg(int skin) {
    // An index outside the skins leaves both the picture and previewSkin as they were.
    if (skin < 0 || skin >= PublicConst::ShipSkinMax) return;
    previewSkin = skin;
    if (GameObject* s = skinImg.Get()) {
        if (Image* img = s->GetComponent<Image>()) {
            img->SetSpritePath("ShipSkin/Main/" + std::to_string(skin));
            img->SetNativeSize();
        }
    }
}

void ShipSkinView::OnClickCoin() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // The coins are sold on the start screen's shop page, under both ship pages.
    CloseView();
    ShipStartView::CloseView();
}

bool ShipSkinView::OnBack() {
    CloseView();
    return true;
}
