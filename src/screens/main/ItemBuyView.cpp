/*
 * Sells one booster and then hands control back to whoever opened the dialog. OpenView stores the
 * callback, and SetData sets the type and price that the buttons work with. OnClickBuy and
 * OnClickVideo both end in Grant, which adds the booster, saves, closes the dialog and runs the
 * callback. The callback is kept in a static outside the view, so it does not depend on the view's
 * lifetime.
 */
#include "screens/main/ItemBuyView.h"

#include "bridge/GameSdk.h"
#include "common/PublicConst.h"
#include "common/Utility.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "progress/CloudSaveNotices.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "shell/AudioManager.h"
#include "shell/TopLayerView.h"

using Slot = ScreenSlot<ItemBuyView>;

namespace {
// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation.
std::function<void()>& CallbackAction() {
    static std::function<void()> callback;
    return callback;
}
}  // namespace

// Exists for its initialiser, which registers Reset with StaticState; the value itself is not
// read.
[[maybe_unused]] const bool joinedItemBuyView =
    StaticState::Join("ItemBuyView callback", &ItemBuyView::Reset);

ItemBuyView::ItemBuyView() {
    Bind("OnClickBuy", [this] { OnClickBuy(); });
    Bind("OnClickVideo", [this] { OnClickVideo(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ItemBuyView::Reset() {
    CallbackAction() = nullptr;
}

void ItemBuyView::OpenView(ItemType type, std::function<void()> callback) {
    // Replaces any callback kept from a dialog that was closed without a grant, so that one can no
    // longer run.
    CallbackAction() = std::move(callback);
    if (ItemBuyView* v = Slot::Open()) v->SetData(type);
}

void ItemBuyView::CloseView() {
    Slot::Close();
}

ItemBuyView* ItemBuyView::Instance() {
    return Slot::Get();
}

void ItemBuyView::Awake() {
    Slot::Set(this);
    ViewParts parts(gameObject(), kPath);
    titleText = parts.Find("OpenAnim/Bg/TitleText");
    tipText = parts.Find("OpenAnim/TipText");
    priceText = parts.Find("OpenAnim/BuyBtn/Group/PriceText");
    itemIcon = parts.Find("OpenAnim/ItemIcon");
    coinCount = parts.Find("OpenAnim/CoinInfo/CoinCount");
}

void ItemBuyView::Start() {
    ViewParts::SetText(coinCount.Get(), Utility::ChangeCountNum(PlayerInfoCtrl::GetCoinCount()));
}

void ItemBuyView::OnDestroy() {
    Slot::Forget(this);
}

void ItemBuyView::SetData(ItemType type) {
    const int t = static_cast<int>(type);
    // Keeps t within ItemPrice. A type outside it leaves the type, price and texts as they were.
    if (t < 0 || t >= static_cast<int>(PublicConst::ItemPrice.size())) return;
    itemType = type;
    price = PublicConst::ItemPrice[t];
    ViewParts::SetKeyText(titleText.Get(), CustomLanguageKey::ItemsTitle[t]);
    ViewParts::SetKeyText(tipText.Get(), "ItemUseTip" + std::to_string(t));
    ViewParts::SetText(priceText.Get(), std::to_string(price) + " ");
    ViewParts::FitTextWidth(priceText.Get());
    ViewParts::SetAtlasSprite(itemIcon.Get(), "ItemType" + std::to_string(t));
}

void ItemBuyView::OnClickBuy() {
    const int coins = PlayerInfoCtrl::GetCoinCount();
    // Exactly enough coins is enough: 100 coins at a price of 100 leaves 0.
    if (coins < price) {
        TopLayerView::FloatingText("notEnoughScore");
        return;
    }
    // Paid and granted (and used, when the callback uses it at once), or none of it.
    ProfileWrites together;
    PlayerInfoCtrl::SaveCoinCount(coins - price);
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::UseItemWithCoin(static_cast<int>(itemType)));
    Grant();
}

void ItemBuyView::OnClickVideo() {
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::UseItemWithAd(static_cast<int>(itemType)));
    Grant();
}

void ItemBuyView::Grant() {
    PlayerInfoCtrl::AddItemCount(itemType, 1);
    CloudSaveNotices::Get().SaveCloudSaveNow("item_purchase_reward");
    // Taken out first: the callback may open this dialog again.
    std::function<void()> callback = std::move(CallbackAction());
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly to
    // keep the callback from running twice.
    CallbackAction() = nullptr;
    CloseView();
    // Runs last, from a local copy and after the close, so the callback can open the dialog afresh
    // without this call closing it again. No member is used after CloseView.
    if (callback) callback();
}

void ItemBuyView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool ItemBuyView::OnBack() {
    OnClickClose();
    return true;
}
