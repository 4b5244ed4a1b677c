/*
 * Offers a locked ship skin and sells it for coins. CheckOpen picks the skin and keeps its index
 * in the shared State before OpenView, which refuses to load the view without a valid one. Awake
 * then draws the picture, price and coins from that index, and OnClickBuy charges for the same
 * index. Buying, declining and the back key all end in CloseView.
 */
#include "screens/ship/ShipBuySkinTipView.h"

#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/TextSet.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <string>

namespace {
// skinIdx outlives the view: closing resets the two handles only, so SkinIdx still answers for the
// last offer.
struct State {
    Handle<GameObject> viewObj;
    Handle<ShipBuySkinTipView> instance;
    int skinIdx = -1;
};

State& S() {
    static State state;
    return state;
}

void ResetState() {
    S() = State{};
}

[[maybe_unused]] const bool joinedShipBuySkinTipView =
    StaticState::Join("ShipBuySkinTipView", &ResetState);

// TextSet comes first; the plain Text is written only on an object that has no TextSet.
void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = o->GetComponent<Text>())
        t->SetText(text);
}

GameObject* Part(GameObject& o, const char* path) {
    GameObject* c = o.FindChild(path);
    if (!c) Log::Error("ShipBuySkinTipView: {} has no {}", o.Path(), path);
    return c;
}
}  // namespace

// The level list counts from 1 while shipLevel counts from 0, so shipLevel 4 is looked up as 5.
// The search runs from the highest index down and skips what is owned or too dear: with skins 2
// and 5 both locked and affordable it returns 5, and with coins for skin 2 only it returns 2. The
// highest index is the dearest skin only as long as ShipPrice rises with the index.
int ShipBuySkinTipView::OfferedSkin(int shipLevel, int coins) {
    const auto& levels = PublicConst::ShipOpenBuySkinTipLevel;
    if (std::find(levels.begin(), levels.end(), shipLevel + 1) == levels.end()) return -1;
    for (int i = PublicConst::ShipSkinMax - 1; i >= 0; --i) {
        if (PlayerInfoCtrl::GetShipSkinState(i) == SkinState::IsLock &&
            PublicConst::ShipPrice[static_cast<size_t>(i)] <= coins)
            return i;
    }
    return -1;
}

int ShipBuySkinTipView::SkinIdx() {
    return S().skinIdx;
}

// Without an offer the stored index is left as it was.
void ShipBuySkinTipView::CheckOpen() {
    const int skin = OfferedSkin(PlayerInfoCtrl::shipCurLevel(), PlayerInfoCtrl::GetCoinCount());
    if (skin < 0) return;
    S().skinIdx = skin;
    OpenView();
}

void ShipBuySkinTipView::OpenView() {
    State& s = S();
    // A view already on its way out does not count as open, so a new offer can replace it at once.
    if (ShipBuySkinTipView* v = s.instance.Get(); v && !v->IsDestroying()) return;
    if (s.skinIdx < 0 || s.skinIdx >= PublicConst::ShipSkinMax) {
        Log::Error("ShipBuySkinTipView: no skin to offer");
        return;
    }
    GameObject* obj = ViewManager::LoadViewObj(kPath);
    if (!obj) return;  // the loader logged why
    ShipBuySkinTipView* view = obj->GetComponent<ShipBuySkinTipView>();
    if (!view) {
        Log::Error("ShipBuySkinTipView: {} has no ShipBuySkinTipView component", kPath);
        // Closed here because no handle has been stored yet, so CloseView could not find this
        // object later.
        ViewManager::CloseView(obj);
        return;
    }
    s.viewObj = obj;
    s.instance = view;
}

// The handles are emptied before the object is closed, so a second call on the way finds nothing
// left to close.
void ShipBuySkinTipView::CloseView() {
    State& s = S();
    GameObject* obj = s.viewObj.Get();
    s.viewObj.Reset();
    s.instance.Reset();
    if (obj && !obj->IsDestroying()) ViewManager::CloseView(obj);
}

void ShipBuySkinTipView::Awake() {
    GameObject& o = gameObject();
    // Keeps the table lookups below in range even if the view is created without OpenView: an
    // index of -1 becomes 0.
    const int skin = std::clamp(S().skinIdx, 0, PublicConst::ShipSkinMax - 1);
    const size_t k = static_cast<size_t>(skin);
    if (GameObject* img = Part(o, "OpenAnim/SkinShowBg/ImgPar/SkinImg")) {
        if (Image* i = img->GetComponent<Image>()) {
            i->SetSpritePath("Ship/Skin/" + std::to_string(skin) + "/" +
                             std::to_string(PublicConst::ShipSkinViewShowIndex[k]));
            i->SetNativeSize();
        }
    }
    if (GameObject* trail = Part(o, "OpenAnim/SkinShowBg/ImgPar/SkinImg/weiqi"))
        if (RectTransform* r = RectTransform::Of(*trail))
            r->SetAnchoredPosition(PublicConst::MainShipWeiQiPos[k]);
    SetLabel(Part(o, "OpenAnim/BuyBtn/BtnText"), std::to_string(PublicConst::ShipPrice[k]));
    SetLabel(Part(o, "OpenAnim/CoinInfo/CoinCount"),
             std::to_string(PlayerInfoCtrl::GetCoinCount()));
    Bind("OnClickBuy", [this] { OnClickBuy(); });
    Bind("OnClickClose", [] { CloseView(); });
}

// Clears the state only if it still points to this view; a newer one may have taken its place
// before this one is destroyed.
void ShipBuySkinTipView::OnDestroy() {
    State& s = S();
    if (s.instance.Get() == this) {
        s.instance.Reset();
        s.viewObj.Reset();
    }
}

void ShipBuySkinTipView::OnClickBuy() {
    const int skin = S().skinIdx;
    if (skin >= 0 && skin < PublicConst::ShipSkinMax) {
        const int price = PublicConst::ShipPrice[static_cast<size_t>(skin)];
        // Read again at the click, as the coins may have changed since the offer was made. Exactly
        // the price is enough: 300 coins for a price of 300 leave 0.
        const int coins = PlayerInfoCtrl::GetCoinCount();
        if (coins >= price) {
            {
                ProfileWrites together;  // paid, owned and worn, or none of it
                PlayerInfoCtrl::SaveCoinCount(coins - price);
                PlayerInfoCtrl::SaveShipSkinState(skin, SkinState::IsUnlock);
                PlayerInfoCtrl::SaveShipCurUseSkinIndex(skin);
            }
            // Stands after the block, so the batch of three writes has ended before the cloud save
            // is asked for.
            CloudSaveNotices::Get().SaveCloudSaveNow("ship_skin_purchase");
        }
    }
    CloseView();
}

bool ShipBuySkinTipView::OnBack() {
    CloseView();
    return true;
}
