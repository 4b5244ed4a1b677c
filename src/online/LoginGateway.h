#pragma once
// LoginGateway: the sign-in screen ("UI/LoginGatewayView", layer 5000): a card with title,
// description, the Google sign-in button, a status line and the agreement row (checkbox, the
// agreement sentence, links to the terms and the privacy policy), over a pop-up that renders a
// legal document. The start-up flow decides when it shows and what a press of the button does;
// the screen only calls the sign-in action when sign-in is allowed: not busy, a document
// exists (or sign-in without documents is allowed) and, when the checkbox is needed, it is
// ticked. Otherwise a press shows "googleLoginAgreementRequired" and shakes the row.
// Ticking stores the consent (LoginLegalConsentStore).
//
// One instance: EnsureInstance opens the view once (hidden) and returns it; it dies with its
// scene. Missing parts of the template log one error and every operation skips them.
// Main thread only.
#include "online/LoginGatewayRules.h"
#include "online/LoginLegalBundleResponseData.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;

namespace Kelto {

class LoginGateway final : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/LoginGatewayView";
    static constexpr int kLayer = 5000;

    // The screen, opening its view on first use; null when the template cannot be built.
    static LoginGateway* EnsureInstance();
    static LoginGateway* Instance();
    static GameObject* ViewObject();
    static void Reset();

    void SetClientPolicy(bool allowLoginWhenNoLegalDocument, bool requireAgreementCheckbox);
    void SetLegalBundle(std::optional<LoginLegalBundleResponseData> bundle);
    void Show(std::function<void()> onSignInRequested, const std::string& legalStatusMessage);
    void Hide();
    void SetBusy(bool busy);
    void SetStatus(const std::string& message);
    void SetStatusByKey(const std::string& key);
    bool IsVisible() const;

    void OnClickSignIn();
    void OnClickAgreement();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnClickOverlay();

    // What the screen shows (tests and the flow).
    bool AgreementAccepted() const { return agreementAccepted; }
    bool IsBusy() const { return isBusy; }
    bool PopupVisible() const;
    bool ShakeRunning() const { return shake.IsRunning(); }
    std::string StatusText() const;
    const LoginLegalBundleResponseData* Bundle() const {
        return legalBundle ? &*legalBundle : nullptr;
    }

    const char* TypeName() const override { return "LoginGateway"; }
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void ApplyStyle();
    void ApplyTexts();
    void RefreshAgreementAndButton();
    void LayoutAgreementRow();
    void StyleLink(Button* link, const std::string& title, bool enabled);
    void OpenDocument(const LoginLegalDocumentData* document, bool privacy);
    void ClosePopup();
    Routine Shake();
    std::string Localized(const std::string& key) const;

    std::optional<LoginLegalBundleResponseData> legalBundle;
    bool agreementAccepted = false;
    bool isBusy = false;
    LoginGatewayPolicy policy;
    std::function<void()> signInRequested;
    RoutineHandle shake;
    glm::vec2 rowRest{0};

    Handle<RectTransform> card;
    Handle<Text> title;
    Handle<Text> description;
    Handle<Button> signInButton;
    Handle<Text> signInLabel;
    Handle<Text> status;
    Handle<RectTransform> agreementRow;
    Handle<Button> agreementToggle;
    Handle<Text> checkmark;
    Handle<Text> agreementPrefix;
    Handle<Text> agreementConnector;
    Handle<Button> termsLink;
    Handle<Button> privacyLink;
    Handle<GameObject> overlay;
    Handle<Text> tapHint;
    Handle<Text> popupTitle;
    Handle<Text> popupMeta;
    Handle<ScrollRect> scrollView;
    Handle<GameObject> content;
};

}  // namespace Kelto
