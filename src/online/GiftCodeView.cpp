/*
 * Runs the one gift-code dialog from opening to closing. OpenView raises the open dialog or loads
 * a new one, Awake finds and wires its parts, and a claim hands the trimmed text to
 * GiftCodeRedeemService together with a reward adapter shared by all dialogs. The outcome comes
 * back through a callback to OnRedeemed, which turns the controls on again and floats a message. A
 * static slot names the current dialog; Awake and OpenView fill it, CloseView, OnDestroy and Reset
 * empty it.
 */
#include "online/GiftCodeView.h"

#include "common/GameEnums.h"
#include "config/CustomLanguageKey.h"
#include "online/GiftCodeRedeemService.h"
#include "online/GoogleSdkBootstrapFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "shell/AudioManager.h"
#include "shell/TopLayerView.h"
#include "shell/ViewManager.h"

namespace Kelto {
namespace {

using K = CustomLanguageKey;

Handle<GiftCodeView>& InstanceSlot() {
    static Handle<GiftCodeView> slot;
    return slot;
}
// Nothing reads this variable; its initializer hands Reset to StaticState during static
// initialization.
[[maybe_unused]] const bool joined = StaticState::Join("GiftCodeView", &GiftCodeView::Reset);

// The view's own adapter outlives any dialog: a redemption may end after its dialog closed.
KeltoGiftCodeRewardAdapter& Adapter() {
    static KeltoGiftCodeRewardAdapter adapter;
    return adapter;
}

// Cuts whitespace from both ends and keeps what is inside. For " AB 12\n" b is 1 and the last kept
// index is 5, so substr takes 5 - 1 + 1 = 5 characters, "AB 12". Whitespace alone gives an empty
// string.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n\f\v");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n\f\v") - b + 1);
}

Button* FindButton(GameObject& root, const char* path) {
    GameObject* o = root.FindChild(path);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) Log::Error("GiftCodeView: {} has no {} button", root.Path(), path);
    return b;
}

}  // namespace

// A dialog already being destroyed counts as none, so OpenView loads a new one instead of raising
// one that is about to vanish.
GiftCodeView* GiftCodeView::Instance() {
    GiftCodeView* v = InstanceSlot().Get();
    return v && !v->IsDestroying() ? v : nullptr;
}

void GiftCodeView::Reset() {
    InstanceSlot().Reset();
}

GiftCodeView* GiftCodeView::OpenView() {
    if (GiftCodeView* open = Instance()) {
        GameObject& obj = open->gameObject();
        Canvas* canvas = obj.GetComponent<Canvas>();
        // The layer is only raised here: a dialog at or above the current layer keeps its order.
        if (canvas && canvas->sortingOrder < ViewManager::GetCurCanvasLayer())
            ViewManager::SetCanvasLayer(&obj, ViewManager::GetCurCanvasLayer());
        obj.SetAsLastSibling();
        open->FocusInput();
        return open;
    }
    GameObject* obj = ViewManager::LoadViewObj(kPath, -1);
    if (!obj) return nullptr;  // the loader logged why
    GiftCodeView* view = obj->GetComponent<GiftCodeView>();
    if (!view) {
        Log::Error("GiftCodeView: {} has no GiftCodeView component", kPath);
        ViewManager::CloseView(obj);
        return nullptr;
    }
    InstanceSlot() = view;
    return view;
}

void GiftCodeView::CloseView() {
    GiftCodeView* v = Instance();
    // Instance reads this slot, so the dialog is fetched first. Emptying the slot before the close
    // makes Instance return null while ViewManager works on the object.
    InstanceSlot().Reset();
    if (v) ViewManager::CloseView(&v->gameObject());
}

void GiftCodeView::Awake() {
    InstanceSlot() = this;
    GameObject& root = gameObject();
    claimButton = FindButton(root, kClaimPath);
    closeButton = FindButton(root, kClosePath);
    GameObject* field = root.FindChild(kInputPath);
    input = field ? field->GetComponent<InputField>() : nullptr;
    if (!input) Log::Error("GiftCodeView: {} has no {} input", root.Path(), kInputPath);
    if (Button* b = claimButton.Get()) b->onClick.AddListener([this] { OnClickClaim(); });
    if (Button* b = closeButton.Get()) b->onClick.AddListener([this] { OnClickClose(); });
    if (InputField* in = input.Get()) {
        in->characterLimit = kCharacterLimit;
        in->contentType = InputField::ContentType::Standard;
        in->SetTextWithoutNotify("");
    }
}

void GiftCodeView::Start() {
    // The input makes its caret and selection when it wakes; they read on the dark field.
    if (InputField* in = input.Get()) {
        if (GameObject* caret = in->gameObject().FindChild("Caret"))
            if (Image* img = caret->GetComponent<Image>()) img->SetColor({1, 1, 1, 1});
        if (GameObject* selection = in->gameObject().FindChild("Selection"))
            if (Image* img = selection->GetComponent<Image>()) img->SetColor({1, 1, 1, 0.3f});
    }
    FocusInput();
}

void GiftCodeView::OnDestroy() {
    // A newer dialog may hold the slot by now, so only the dialog's own entry is removed.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

void GiftCodeView::FocusInput() {
    if (InputField* in = input.Get()) in->Focus();
}

// The close button is left out, so the player can leave while a redemption runs.
void GiftCodeView::SetControlsInteractable(bool on) {
    if (Button* b = claimButton.Get()) b->SetInteractable(on);
    if (InputField* in = input.Get()) in->SetInteractable(on);
}

void GiftCodeView::OnClickClaim() {
    if (redeeming) return;
    const std::string code = Trim(input ? input->GetText() : std::string());
    if (code.empty()) {
        TopLayerView::FloatingText(K::GiftCodeEmpty);
        FocusInput();
        return;
    }
    AudioManager::PlayClip(AudioType::CommonClick);
    // The flag and the controls change before the routine starts, so an outcome delivered from
    // within StartRoutine would still be able to undo them.
    redeeming = true;
    SetControlsInteractable(false);
    // The callback carries a handle instead of this because the dialog may be gone when the
    // outcome arrives; the outcome is then not shown.
    Handle<GiftCodeView> self(this);
    auto done = [self](const GiftCodeRedeemOutcome& outcome) {
        if (GiftCodeView* v = self.Get(); v && !v->IsDestroying()) v->OnRedeemed(outcome);
    };
    Component* host = GoogleSdkBootstrapFlow::Instance();
    if (!host) host = this;
    host->StartRoutine(GiftCodeRedeemService::Redeem(code, &Adapter(), done));
}

void GiftCodeView::OnRedeemed(const GiftCodeRedeemOutcome& outcome) {
    redeeming = false;
    // Controls come back before the branches, so the input is enabled again by the time the
    // failure path focuses it.
    SetControlsInteractable(true);
    if (outcome.IsSuccess) {
        const std::string prefix = GoogleSdkBootstrapFlow::BuildLocalizedMessage(
            K::GiftCodeSuccessPrefix, "Redeemed successfully: ");
        // With the fallback texts, a message "Coins x100" floats as "Redeemed successfully: Coins
        // x100", and an empty one as "Redeemed successfully: Rewards have been delivered".
        const std::string body =
            outcome.Message.empty() ? GoogleSdkBootstrapFlow::BuildLocalizedMessage(
                                          K::GiftCodeRewardsReceived, "Rewards have been delivered")
                                    : outcome.Message;
        TopLayerView::FloatingTextRaw(prefix + body);
        if (InputField* in = input.Get()) in->SetText("");
        return;
    }
    TopLayerView::FloatingTextRaw(
        outcome.Message.empty()
            ? GoogleSdkBootstrapFlow::BuildLocalizedMessage(K::GiftCodeFailedRetry,
                                                            "Redeem failed. Please try again later")
            : outcome.Message);
    FocusInput();
}

void GiftCodeView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

// Back acts as the close button does, click sound included, and is not held up by a running
// redemption.
bool GiftCodeView::OnBack() {
    OnClickClose();
    return true;
}

}  // namespace Kelto
