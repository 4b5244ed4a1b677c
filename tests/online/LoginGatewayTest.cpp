/*
 * Checks the sign-in screen by pressing its own buttons and reading back its objects, texts and
 * stored consent, with no server involved. The fixture puts up a canvas and shows the gateway with
 * a callback that only counts sign-ins; tests that need documents then hand it a bundle built in
 * memory. A press that gets through raises the counter, so a count of zero means it was held back.
 * Time moves only when a test steps the driver, which is why the shake and the rebuilt pop-up rows
 * are checked after a step.
 */
#include "online/LoginGateway.h"

#include "config/ConfigCtrl.h"
#include "online/LoginLegalConsentStore.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/TopLayerView.h"
#include "support/EngineFixture.h"

using namespace Kelto;

namespace {

// Makes one document per type, in the order given, which matters because a lookup that finds no
// matching type goes by place. The title holds an entity and a tag so that cleaning shows in the
// pop-up, and the three list items give three rows to count.
LoginLegalBundleResponseData Bundle(std::vector<std::string> types) {
    LoginLegalBundleResponseData b;
    b.policy_set_id = "set-1";
    for (auto& t : types) {
        LoginLegalDocumentData d;
        d.document_type = t;
        d.title = "Terms &amp; <b>Rules</b>";
        d.version = "4";
        d.effective_at = "2025-02-01";
        LoginLegalBlockData list;
        list.type = "list";
        list.ordered = true;
        list.items = {{"one", {}}, {"two", {}}, {"three", {}}};
        d.blocks = {list};
        b.documents.push_back(d);
    }
    return b;
}

class LoginGatewayTest : public EngineFixture {
protected:
    void SetUp() override {
        // The gateway's view is placed under the object named Canvas, so that object has to exist
        // first.
        GameObject::Create("Canvas")->AddComponent<Canvas>();
        gateway = LoginGateway::EnsureInstance();
        ASSERT_NE(gateway, nullptr);
        // Nothing here reports a sign-in result back, so the gateway stays busy after the first
        // press it accepts.
        gateway->Show([this] { ++signIns; }, "");
    }
    // Paths start at the gateway's own object, while the boot fixture's Press starts at the
    // canvas.
    GameObject* Part(const char* path) { return gateway->gameObject().FindChild(path); }
    void Press(const char* path) { Part(path)->GetComponent<Button>()->Press(); }
    LoginGateway* gateway = nullptr;
    int signIns = 0;
};

TEST_F(LoginGatewayTest, OpensHiddenAtTheSignInLayerWithEveryPart) {
    // One instance at sort order 5000, hidden until shown; the template has every part.
    LoginGateway::Reset();
    // SetUp has already shown a gateway, so it is removed to see one that was never shown. The
    // frame lets the destruction finish before a new instance is asked for; the fixture's gateway
    // pointer must not be used after this.
    GameObject::Destroy(&gateway->gameObject());
    Driver().StepFrame();
    LoginGateway* fresh = LoginGateway::EnsureInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsVisible());
    EXPECT_EQ(LoginGateway::EnsureInstance(), fresh);
    EXPECT_EQ(fresh->gameObject().GetComponent<Canvas>()->sortingOrder, LoginGateway::kLayer);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(LoginGatewayTest, UntickedPressShowsTheMessageAndSendsNothing) {
    // Checkbox required and unticked: the floating text and the shake, no sign-in.
    gateway->SetLegalBundle(Bundle({"terms_of_service", "privacy_policy"}));
    Press("Card/GoogleSignInButton");
    EXPECT_EQ(signIns, 0);
    EXPECT_TRUE(gateway->ShakeRunning());
    ASSERT_NE(TopLayerView::MyView(), nullptr);
    EXPECT_TRUE(TopLayerView::MyView()->floatingTextObj()->ActiveSelf());
    // The shake is back at rest from 0.36 s on, so half a second covers all of it.
    Driver().StepSeconds(0.5);
    EXPECT_FALSE(gateway->ShakeRunning());

    Press("Card/AgreementRow/AgreementToggle");
    EXPECT_TRUE(gateway->AgreementAccepted());
    EXPECT_EQ(Part("Card/AgreementRow/AgreementToggle/Checkmark")->GetComponent<Text>()->GetText(),
              "✓");
    Press("Card/GoogleSignInButton");
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(gateway->IsBusy());
    EXPECT_EQ(gateway->StatusText(), ConfigCtrl::GetStringByKey("googleLoginStatusOpening"));
    Press("Card/GoogleSignInButton");  // busy: ignored
    EXPECT_EQ(signIns, 1);
}

TEST_F(LoginGatewayTest, TickingStoresAndUntickingDeletesTheConsent) {
    // The checkbox writes through the consent store.
    gateway->SetLegalBundle(Bundle({"terms_of_service"}));
    Press("Card/AgreementRow/AgreementToggle");
    EXPECT_EQ(Prefs::GetString(LoginLegalConsentStore::AcceptedPolicySetIdKey), "set-1");
    // The key itself must be gone, not just emptied.
    Press("Card/AgreementRow/AgreementToggle");
    EXPECT_FALSE(Prefs::HasKey(LoginLegalConsentStore::AcceptedPolicySetIdKey));
}

TEST_F(LoginGatewayTest, WithoutACheckboxTheButtonSignsInAtOnce) {
    // Neither the policy nor the bundle asks for the checkbox.
    auto bundle = Bundle({"terms_of_service"});
    // Either side alone is enough to demand the tick, so both the bundle flag and the client
    // policy have to be switched off.
    bundle.require_checkbox = false;
    gateway->SetClientPolicy(false, false);
    gateway->SetLegalBundle(bundle);
    Press("Card/GoogleSignInButton");
    EXPECT_EQ(signIns, 1);
}

TEST_F(LoginGatewayTest, NoDocumentHidesTheRowAndExplains) {
    // An empty bundle: no row, the button off, the legal message on the status line.
    gateway->SetLegalBundle(LoginLegalBundleResponseData{});
    // SetUp's Show ran before there was a bundle; this second one runs with the empty bundle in
    // place.
    gateway->Show([this] { ++signIns; }, "");
    EXPECT_FALSE(Part("Card/AgreementRow")->ActiveSelf());
    EXPECT_EQ(gateway->StatusText(), ConfigCtrl::GetStringByKey("googleLoginLegalFailed"));
    Press("Card/GoogleSignInButton");
    EXPECT_EQ(signIns, 0);
}

TEST_F(LoginGatewayTest, APrivacyOnlyBundleFillsTheTermsLink) {
    // The terms lookup falls back to index 0, so both links open the one document.
    gateway->SetLegalBundle(Bundle({"privacy_policy"}));
    EXPECT_TRUE(Part("Card/AgreementRow/TermsLink")->ActiveSelf());
    // The two pointers are compared, so this asks for the very same document, not for two with
    // equal content.
    EXPECT_EQ(LoginGatewayRules::Terms(gateway->Bundle()),
              LoginGatewayRules::Privacy(gateway->Bundle()));
    // The label is the configured terms title, even though the document behind the link is a
    // privacy policy with its own title.
    EXPECT_EQ(Part("Card/AgreementRow/TermsLink/Text")->GetComponent<Text>()->GetText(),
              ConfigCtrl::GetStringByKey("googleLoginTermsTitle"));
}

TEST_F(LoginGatewayTest, ADocumentOpensInThePopupAndClosesOnTap) {
    // Title cleaned for display, the meta line, the ordered list numbered; a tap closes it.
    gateway->SetLegalBundle(Bundle({"terms_of_service", "privacy_policy"}));
    Press("Card/AgreementRow/TermsLink");
    ASSERT_TRUE(gateway->PopupVisible());
    EXPECT_EQ(Part("LegalPopupOverlay/PopupCard/Header/Title")->GetComponent<Text>()->GetText(),
              "Terms & Rules");
    EXPECT_EQ(Part("LegalPopupOverlay/PopupCard/Header/Meta")->GetComponent<Text>()->GetText(),
              "v4 | 2025-02-01");
    GameObject* content = Part("LegalPopupOverlay/PopupCard/ScrollView/Viewport/Content");
    ASSERT_EQ(content->ChildCount(), 3);
    // Rows count from 0 and list numbers from 1, so child 2 is the item numbered 3.
    EXPECT_EQ(content->GetChild(2)->FindChild("Text")->GetComponent<Text>()->GetText(), "3. three");
    Press("Card/AgreementRow/PrivacyLink");  // a second document replaces the first
    // Both documents have three items, so six children after this frame would mean that the first
    // document's rows were left behind.
    Driver().StepFrame();
    EXPECT_EQ(content->ChildCount(), 3);
    Press("LegalPopupOverlay");
    EXPECT_FALSE(gateway->PopupVisible());
}

}  // namespace
