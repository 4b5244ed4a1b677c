/*
 * Runs the sign-in screen on top of its view template. Awake looks the parts up into handles,
 * styles them, connects the buttons and leaves the view hidden until Show. The policy, the legal
 * bundle, the tick and the busy flag are the shared state; the methods that change them finish by
 * calling RefreshAgreementAndButton, which redraws the row and the button from that state and then
 * lays the row out. A press of the sign-in button passes the busy, document and consent checks
 * before the action stored by Show runs.
 */
#include "online/LoginGateway.h"

#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "online/LegalDocumentElements.h"
#include "online/LegalDocumentView.h"
#include "online/LegalText.h"
#include "online/LoginGatewayPalette.h"
#include "online/LoginLegalConsentStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/TopLayerView.h"
#include "shell/ViewManager.h"

#include <cmath>

namespace Kelto {
namespace {

using K = CustomLanguageKey;
using P = LoginGatewayPalette;

// Awake fills both handles together and Reset clears them together, so they refer to the same
// view.
struct State {
    Handle<LoginGateway> instance;
    Handle<GameObject> viewObj;
};
// Built on the first call, so Reset and Instance can use it whatever the order in which static
// objects are initialised.
State& S() {
    static State state;
    return state;
}
// Only the side effect of the initialiser matters: it registers Reset under this name before any
// view exists. The value itself is never read.
[[maybe_unused]] const bool joined = StaticState::Join("LoginGateway", &LoginGateway::Reset);

// Finds a component by child path. A missing child and a child without the component end alike, in
// one logged error and null, which is why callers test the handle before use.
template <typename T>
T* Part(GameObject& root, const char* path) {
    GameObject* o = root.FindChild(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) Log::Error("LoginGateway: {} has no {}", root.Path(), path);
    return c;
}

void SetText(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetShown(Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

// Top-left placement inside the agreement row.
void Place(RectTransform& r, float x, float y, glm::vec2 size) {
    // Anchors come before the size: only when both anchors are the same point does the size delta
    // equal the real size. Callers measure y downward from the top edge, so it is negated here; y
    // 32 becomes an anchored y of -32.
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({x, -y});
}

}  // namespace

// A view already being destroyed counts as absent, so callers do not pick up one that is on its
// way out and EnsureInstance loads a new one instead.
LoginGateway* LoginGateway::Instance() {
    LoginGateway* g = S().instance.Get();
    return g && !g->IsDestroying() ? g : nullptr;
}

GameObject* LoginGateway::ViewObject() {
    return Instance() ? S().viewObj.Get() : nullptr;
}

void LoginGateway::Reset() {
    S() = State{};
}

// Registering the instance is left to Awake. A loaded object without the component is closed
// again, so a failed attempt leaves no stray view behind and a later call can try afresh.
LoginGateway* LoginGateway::EnsureInstance() {
    // The toolkit's input dispatcher runs from every root canvas, so there is none to make.
    if (LoginGateway* g = Instance()) return g;
    GameObject* obj = ViewManager::LoadViewObj(kPath, kLayer);
    if (!obj) return nullptr;  // the loader logged why
    LoginGateway* gateway = obj->GetComponent<LoginGateway>();
    if (!gateway) {
        Log::Error("LoginGateway: {} has no LoginGateway component", kPath);
        ViewManager::CloseView(obj);
        return nullptr;
    }
    return gateway;
}

// FindParts has to run first, since the later steps work through the handles it fills. Hiding
// comes last, after the listeners are added and the row has been laid out once.
void LoginGateway::Awake() {
    S().instance = this;
    S().viewObj = &gameObject();
    FindParts();
    ApplyStyle();
    ApplyTexts();
    if (Button* b = signInButton.Get()) b->onClick.AddListener([this] { OnClickSignIn(); });
    if (Button* b = agreementToggle.Get()) b->onClick.AddListener([this] { OnClickAgreement(); });
    if (Button* b = termsLink.Get()) b->onClick.AddListener([this] { OnClickTerms(); });
    if (Button* b = privacyLink.Get()) b->onClick.AddListener([this] { OnClickPrivacy(); });
    if (GameObject* o = overlay.Get()) {
        if (Button* b = o->GetComponent<Button>())
            b->onClick.AddListener([this] { OnClickOverlay(); });
    }
    RefreshAgreementAndButton();
    ClosePopup();
    gameObject().SetActive(false);
}

void LoginGateway::OnDestroy() {
    // Clears the shared state only if it still points here; a newer view that has registered in
    // the meantime keeps its entry.
    if (S().instance.Get() == this) Reset();
}

void LoginGateway::FindParts() {
    GameObject& root = gameObject();
    card = Part<RectTransform>(root, "Card");
    title = Part<Text>(root, "Card/Title");
    description = Part<Text>(root, "Card/Description");
    signInButton = Part<Button>(root, "Card/GoogleSignInButton");
    signInLabel = Part<Text>(root, "Card/GoogleSignInButton/ButtonText");
    status = Part<Text>(root, "Card/Status");
    agreementRow = Part<RectTransform>(root, "Card/AgreementRow");
    agreementToggle = Part<Button>(root, "Card/AgreementRow/AgreementToggle");
    checkmark = Part<Text>(root, "Card/AgreementRow/AgreementToggle/Checkmark");
    agreementPrefix = Part<Text>(root, "Card/AgreementRow/AgreementPrefix");
    agreementConnector = Part<Text>(root, "Card/AgreementRow/AgreementConnector");
    termsLink = Part<Button>(root, "Card/AgreementRow/TermsLink");
    privacyLink = Part<Button>(root, "Card/AgreementRow/PrivacyLink");
    overlay = root.FindChild("LegalPopupOverlay");
    if (!overlay) Log::Error("LoginGateway: {} has no LegalPopupOverlay", root.Path());
    tapHint = Part<Text>(root, "LegalPopupOverlay/TapHint");
    popupTitle = Part<Text>(root, "LegalPopupOverlay/PopupCard/Header/Title");
    popupMeta = Part<Text>(root, "LegalPopupOverlay/PopupCard/Header/Meta");
    scrollView = Part<ScrollRect>(root, "LegalPopupOverlay/PopupCard/ScrollView");
    content = root.FindChild("LegalPopupOverlay/PopupCard/ScrollView/Viewport/Content");
    if (!content) Log::Error("LoginGateway: {} has no legal pop-up content", root.Path());
    // Taken before any shake can move the row. Shake offsets are added to this position, and Hide
    // and the end of Shake return the row to it.
    if (RectTransform* row = agreementRow.Get()) rowRest = row->AnchoredPosition();
}

void LoginGateway::ApplyStyle() {
    if (RectTransform* c = card.Get()) {
        if (Image* i = c->gameObject().GetComponent<Image>())
            i->SetColor(P::SurfaceColor.ToColor());
    }
    if (Text* l = signInLabel.Get()) l->SetBestFit(false, l->FontSize(), l->FontSize());
    if (Text* t = checkmark.Get()) t->SetBold(true);
    if (Text* s = status.Get()) s->SetColor(P::StatusColor.ToColor());
    for (Text* t : {title.Get(), description.Get()}) {
        if (t) t->SetColor(P::InkColor.ToColor());
    }
    for (Button* link : {termsLink.Get(), privacyLink.Get()}) {
        if (!link) continue;
        // The link's own image is only its click area.
        if (Image* i = link->gameObject().GetComponent<Image>()) i->SetColor({1, 1, 1, 0});
    }
}

// A lookup that gives back the key itself is treated as a missing text and becomes empty, so
// callers can test for empty and fall back, and a raw key does not reach the status line.
std::string LoginGateway::Localized(const std::string& key) const {
    const std::string text = ConfigCtrl::GetStringByKey(key);
    return text == key ? std::string() : text;
}

void LoginGateway::ApplyTexts() {
    SetText(title.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginTitle));
    SetText(description.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginDescription));
    SetText(signInLabel.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginButton));
    SetText(agreementPrefix.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginAgreementPrefix));
    SetText(agreementConnector.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginAgreementConnector));
    SetText(tapHint.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginTapToClose));
}

void LoginGateway::SetClientPolicy(bool allow, bool require) {
    policy.allowLoginWhenNoLegalDocument = allow;
    policy.requireAgreementCheckbox = require;
    RefreshAgreementAndButton();
}

// The new bundle must be in place before the consent lookup, because Bundle() points into it. The
// tick is therefore read again for each bundle rather than carried over from the last one. The
// pop-up closes because it may still show a document of the replaced bundle.
void LoginGateway::SetLegalBundle(std::optional<LoginLegalBundleResponseData> bundle) {
    legalBundle = std::move(bundle);
    agreementAccepted = LoginLegalConsentStore::IsAccepted(Bundle());
    ClosePopup();
    ApplyTexts();
    RefreshAgreementAndButton();
}

void LoginGateway::Show(std::function<void()> onSignInRequested,
                        const std::string& legalStatusMessage) {
    signInRequested = std::move(onSignInRequested);
    ApplyStyle();
    ApplyTexts();
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    ClosePopup();
    isBusy = false;
    std::string message = legalStatusMessage;
    // The caller's message wins. The failure text appears only when no message came, there is no
    // document and the policy forbids sign-in without one; otherwise an empty message clears what
    // an earlier showing left in the status line.
    if (message.empty() && !LoginGatewayRules::HasAnyLegalDocument(Bundle()) &&
        !policy.allowLoginWhenNoLegalDocument) {
        message = Localized(K::GoogleLoginLegalFailed);
    }
    SetStatus(message);
    RefreshAgreementAndButton();
}

void LoginGateway::Hide() {
    ClosePopup();
    // A stopped shake does not reach its own closing step, so the row is put back by hand. Without
    // that it could reappear shifted sideways.
    shake.Stop();
    if (RectTransform* row = agreementRow.Get()) row->SetAnchoredPosition(rowRest);
    gameObject().SetActive(false);
}

void LoginGateway::SetBusy(bool busy) {
    isBusy = busy;
    SetText(signInLabel.Get(), ConfigCtrl::GetStringByKey(K::GoogleLoginButton));
    RefreshAgreementAndButton();
}

void LoginGateway::SetStatus(const std::string& message) {
    SetText(status.Get(), message);
}

void LoginGateway::SetStatusByKey(const std::string& key) {
    SetStatus(Localized(key));
}

// Read back from the widget, not from a stored copy, so it is empty when the template has no
// status part.
std::string LoginGateway::StatusText() const {
    const Text* s = status.Get();
    return s ? s->GetText() : std::string();
}

bool LoginGateway::IsVisible() const {
    return gameObject().ActiveInHierarchy();
}

bool LoginGateway::PopupVisible() const {
    const GameObject* o = overlay.Get();
    return o && o->ActiveInHierarchy();
}

// The checks run from hard to soft: a busy screen or a forbidden missing document ends the press
// silently, while an unmet consent tells the player what to do. Only a press that passes them all
// changes the status and the busy flag.
void LoginGateway::OnClickSignIn() {
    const LoginLegalBundleResponseData* bundle = Bundle();
    if (isBusy) return;
    if (!LoginGatewayRules::HasAnyLegalDocument(bundle) && !policy.allowLoginWhenNoLegalDocument)
        return;
    if (LoginGatewayRules::IsAgreementBlockingSignIn(bundle, policy, agreementAccepted)) {
        TopLayerView::FloatingText(K::GoogleLoginAgreementRequired);
        // Stopping the running shake first keeps two routines from moving the row at once. The new
        // one starts from the rest position, so quick repeated presses do not push the row further
        // and further away.
        shake.Stop();
        shake = StartRoutine(Shake());
        return;
    }
    // Status and busy flag are set before the action runs, so an action that fails at once can
    // overwrite both and its result stays on screen. The busy flag also refuses a second press
    // until SetBusy(false) or Show clears it.
    SetStatus(Localized(K::GoogleLoginStatusOpening));
    SetBusy(true);
    // Copy: the action may replace itself.
    if (std::function<void()> action = signInRequested) action();
}

void LoginGateway::OnClickAgreement() {
    // Repeats the condition that makes the toggle interactable, so a direct call cannot store
    // consent while busy or without a document.
    if (!LoginGatewayRules::HasAnyLegalDocument(Bundle()) || isBusy) return;
    agreementAccepted = !agreementAccepted;
    LoginLegalConsentStore::SetAccepted(Bundle(), agreementAccepted);
    RefreshAgreementAndButton();
}

void LoginGateway::OnClickTerms() {
    OpenDocument(LoginGatewayRules::Terms(Bundle()), false);
}

void LoginGateway::OnClickPrivacy() {
    OpenDocument(LoginGatewayRules::Privacy(Bundle()), true);
}

void LoginGateway::OnClickOverlay() {
    ClosePopup();
}

void LoginGateway::ClosePopup() {
    if (GameObject* o = overlay.Get()) o->SetActive(false);
}

// Visibility, texts and link sizes are settled first and the layout runs last, because
// LayoutAgreementRow skips inactive pieces and reads the sizes that StyleLink sets.
void LoginGateway::RefreshAgreementAndButton() {
    const LoginLegalBundleResponseData* bundle = Bundle();
    const bool hasDocument = LoginGatewayRules::HasAnyLegalDocument(bundle);
    const LoginLegalDocumentData* terms = LoginGatewayRules::Terms(bundle);
    const LoginLegalDocumentData* privacy = LoginGatewayRules::Privacy(bundle);

    SetShown(agreementRow.Get(), hasDocument);
    if (Text* t = checkmark.Get()) {
        t->SetText(agreementAccepted ? "✓" : "");
        t->SetColor(agreementAccepted ? P::AgreementCheckmarkColor.ToColor()
                                      : P::AgreementCheckmarkIdleColor.ToColor());
    }
    if (Button* toggle = agreementToggle.Get()) {
        if (Image* i = toggle->gameObject().GetComponent<Image>()) {
            i->SetColor(agreementAccepted ? P::AgreementCheckedColor.ToColor()
                                          : P::AgreementUncheckedColor.ToColor());
        }
        toggle->SetInteractable(hasDocument && !isBusy);
    }

    // The localized title comes first and the document's own title is the fallback. With neither,
    // the title is empty and StyleLink hides the underline.
    auto linkTitle = [this](const std::string& key, const LoginLegalDocumentData* doc) {
        std::string t = Localized(key);
        if (t.empty() && doc) t = SanitizeDisplayText(doc->title);
        return t;
    };
    StyleLink(termsLink.Get(), linkTitle(K::GoogleLoginTermsTitle, terms), terms != nullptr);
    StyleLink(privacyLink.Get(), linkTitle(K::GoogleLoginPrivacyTitle, privacy),
              privacy != nullptr);
    // The connector joins two links, so it shows only when both documents exist.
    SetShown(agreementConnector.Get(), terms && privacy);

    if (Button* b = signInButton.Get()) {
        // The tick is not passed in, so a missing one does not grey the button out. The press
        // still arrives, and OnClickSignIn answers it with the hint and the shake.
        const bool on = LoginGatewayRules::IsSignInInteractable(bundle, policy, isBusy);
        b->SetInteractable(on);
        if (Image* i = b->gameObject().GetComponent<Image>())
            i->SetColor(on ? P::PrimaryButtonColor.ToColor()
                           : P::PrimaryButtonDisabledColor.ToColor());
        if (Text* l = signInLabel.Get())
            l->SetColor(on ? P::PrimaryButtonTextColor.ToColor()
                           : P::PrimaryButtonTextDisabledColor.ToColor());
    }
    LayoutAgreementRow();
}

void LoginGateway::StyleLink(Button* link, const std::string& linkTitle, bool enabled) {
    if (!link) return;
    GameObject& o = link->gameObject();
    o.SetActive(enabled);
    link->SetInteractable(enabled);
    Text* label = o.FindChild("Text") ? o.FindChild("Text")->GetComponent<Text>() : nullptr;
    const glm::vec4 color = enabled ? P::LinkActiveColor.ToColor() : P::LinkDisabledColor.ToColor();
    if (label) {
        label->SetText(linkTitle);
        label->SetRichText(false);
        label->SetWrap(false);
        label->SetBold(enabled);
        label->SetColor(color);
        // The link's rectangle is sized from its text because the row layout flows links by that
        // size. A preferred width of 97.3 gives 98 + 4 = 102, and the height is at least 28.
        const float w = std::ceil(label->PreferredWidth()) + 4;
        const float h = std::max(28.0f, std::ceil(label->PreferredHeight()));
        if (RectTransform* r = RectTransform::Of(o)) r->SetSizeDelta({w, h});
    }
    GameObject* underline = o.FindChild("Underline");
    // Created on the first pass and found by name on later ones, so repeated refreshes do not pile
    // up lines. It stretches across the link's bottom edge, one unit high, and takes no raycasts,
    // leaving clicks to the link.
    if (!underline) {
        underline = GameObject::Create("Underline", &o);
        auto& r = underline->AddComponent<RectTransform>();
        r.SetAnchors({0, 0}, {1, 0});
        r.SetPivot({0.5f, 0});
        r.SetSizeDelta({0, 1});
        r.SetAnchoredPosition({0, 0});
        underline->AddComponent<Image>().SetRaycastTarget(false);
    }
    if (Image* i = underline->GetComponent<Image>()) i->SetColor(color);
    underline->SetActive(enabled && !linkTitle.empty());
}

// The row flows like a sentence: checkbox, then the prefix wrapped to the space beside it,
// then the links and connector, each on the current line when it fits, else on the next.
void LoginGateway::LayoutAgreementRow() {
    RectTransform* row = agreementRow.Get();
    if (!row) return;
    const float width = row->Width();
    float x = 0, y = 0, lineHeight = 0;
    float indent = 0;
    if (Button* toggle = agreementToggle.Get()) {
        if (RectTransform* r = RectTransform::Of(toggle->gameObject())) {
            Place(*r, 0, 0, r->Size());
            // Text starts 12 units right of the checkbox, and wrapped lines return to this indent
            // instead of the row's left edge. Without a checkbox the indent is 0.
            indent = r->Width() + 12;
            lineHeight = r->Height();
        }
    }
    x = indent;
    auto flow = [&](RectTransform* r, glm::vec2 size) {
        if (!r || !r->gameObject().ActiveSelf()) return;
        // Take a row 600 wide with pieces 28 high and an indent of 40. A prefix of 300, a link of
        // 150 and a connector of 30 bring x to 520; a link of 120 would end at 640, so it moves to
        // x 40, y 32. The test for x > indent keeps a piece wider than the line from leaving an
        // empty line above it.
        if (x > indent && x + size.x > width) {
            x = indent;
            y += lineHeight + 4;
            lineHeight = 0;
        }
        Place(*r, x, y, size);
        x += size.x;
        lineHeight = std::max(lineHeight, size.y);
    };
    if (Text* prefix = agreementPrefix.Get()) {
        if (RectTransform* r = RectTransform::Of(prefix->gameObject())) {
            prefix->SetWrap(false);
            float w = std::ceil(prefix->PreferredWidth());
            if (w > width - indent) {
                // Too long for one line: it wraps beside the checkbox and the links follow below.
                prefix->SetWrap(true);
                // The width is set with height 0 first, because the height of wrapped text depends
                // on the width it wraps to. The second placement then applies the measured height.
                Place(*r, indent, 0, {width - indent, 0});
                const float h = std::ceil(prefix->PreferredHeight());
                Place(*r, indent, 0, {width - indent, h});
                // The next line clears the taller of the text and the checkbox: a 20 high text
                // beside a 28 high checkbox puts the links at y 32.
                y = std::max(h, lineHeight) + 4;
                x = indent;
                lineHeight = 0;
            } else {
                flow(r, {w, std::max(28.0f, std::ceil(prefix->PreferredHeight()))});
            }
        }
    }
    auto linkRect = [](Button* b) { return b ? RectTransform::Of(b->gameObject()) : nullptr; };
    if (RectTransform* r = linkRect(termsLink.Get())) flow(r, r->Size());
    if (Text* c = agreementConnector.Get()) {
        if (RectTransform* r = RectTransform::Of(c->gameObject())) {
            c->SetWrap(false);
            flow(r, {std::ceil(c->PreferredWidth()),
                     std::max(28.0f, std::ceil(c->PreferredHeight()))});
        }
    }
    if (RectTransform* r = linkRect(privacyLink.Get())) flow(r, r->Size());
    row->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, y + lineHeight);
    // Arabic reads from the right: the same sentence, mirrored.
    if (ConfigCtrl::curLocalizationType == LocalizationType::ARA) {
        // The left edge becomes width - x - own width, so a checkbox 28 wide at x 0 in a row of
        // 600 moves to 572. This relies on the top-left anchoring that Place gives, and on Place
        // having rewritten the left-to-right positions in this same pass; otherwise a second
        // refresh would mirror them back.
        for (int i = 0; i < row->gameObject().ChildCount(); ++i) {
            RectTransform* r = RectTransform::Of(*row->gameObject().GetChild(i));
            if (!r || !r->gameObject().ActiveSelf() || r->gameObject().Name() == "Underline")
                continue;
            const glm::vec2 at = r->AnchoredPosition();
            r->SetAnchoredPosition({width - at.x - r->Width(), at.y});
        }
    }
}

// The privacy flag only picks the fallback heading; the text comes from the document. Here the
// document's own title goes before the localized one, the reverse of the order used for the links.
void LoginGateway::OpenDocument(const LoginLegalDocumentData* document, bool privacy) {
    if (!document) return;
    GameObject* o = overlay.Get();
    if (!o) return;
    ApplyStyle();
    o->SetActive(true);
    std::string heading = SanitizeDisplayText(document->title);
    if (heading.empty())
        heading = ConfigCtrl::GetStringByKey(privacy ? K::GoogleLoginPrivacyTitle
                                                     : K::GoogleLoginTermsTitle);
    SetText(popupTitle.Get(), heading);
    // Version "1.2" alone gives "v1.2". With an effective date the two are joined by " | ", and
    // without a version the date stands alone.
    std::string meta = document->version.empty() ? "" : "v" + document->version;
    if (!document->effective_at.empty())
        meta += (meta.empty() ? "" : " | ") + document->effective_at;
    SetText(popupMeta.Get(), meta);
    if (GameObject* c = content.Get()) {
        // The content object is reused between documents, so the previous one is cleared before
        // rendering. The rebuild must come before the scroll reset, since a normalized position
        // depends on the content's final height.
        LegalDocumentView::Clear(*c);
        LegalDocumentView::Render(*c, LegalDocumentElements::Build(*document));
        LayoutRebuilder::ForceRebuild(*o);
    }
    if (ScrollRect* s = scrollView.Get()) {
        s->StopMovement();
        s->SetVerticalNormalizedPosition(1);
    }
}

Routine LoginGateway::Shake() {
    RectTransform* row = agreementRow.Get();
    if (!row) co_return;
    // Unscaled time keeps the shake at its normal speed even when game time is slowed or paused.
    const double start = Time::UnscaledNow();
    while (true) {
        const double elapsed = Time::UnscaledNow() - start;
        // The handle is read again on each pass because the row may be gone after a wait. The
        // offset is added to the rest position, not to the current one, so the steps do not
        // accumulate.
        if (RectTransform* r = agreementRow.Get())
            r->SetAnchoredPosition(rowRest + glm::vec2(LoginGatewayRules::ShakeOffset(elapsed), 0));
        if (elapsed >= LoginGatewayRules::kShakeSeconds) break;
        co_await NextFrame();
    }
    if (RectTransform* r = agreementRow.Get()) r->SetAnchoredPosition(rowRest);
}

}  // namespace Kelto
