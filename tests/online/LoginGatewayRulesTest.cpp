#include "online/LoginGatewayRules.h"

#include <gtest/gtest.h>

using namespace Kelto;

namespace {

LoginLegalDocumentData Doc(std::string type) {
    LoginLegalDocumentData d;
    d.document_type = std::move(type);
    return d;
}

TEST(LoginGatewayRulesTest, DocumentsAreFoundByTypeThenByPlace) {
    // A single privacy document still fills the terms link (index 0), not the privacy one's
    // place 1 when it is missing.
    LoginLegalBundleResponseData only;
    only.documents = {Doc("privacy_policy")};
    EXPECT_EQ(LoginGatewayRules::Terms(&only), &only.documents[0]);
    EXPECT_EQ(LoginGatewayRules::Privacy(&only), &only.documents[0]);
    LoginLegalBundleResponseData both;
    both.documents = {Doc("PRIVACY_POLICY"), Doc("Terms_Of_Service")};
    EXPECT_EQ(LoginGatewayRules::Terms(&both), &both.documents[1]);
    EXPECT_EQ(LoginGatewayRules::Privacy(&both), &both.documents[0]);
    EXPECT_EQ(LoginGatewayRules::Terms(nullptr), nullptr);
    EXPECT_FALSE(LoginGatewayRules::HasAnyLegalDocument(nullptr));
}

TEST(LoginGatewayRulesTest, AgreementAndButtonRules) {
    // Checkbox needed by policy or bundle; without documents only the policy lets sign-in on.
    LoginLegalBundleResponseData bundle;
    bundle.documents = {Doc("terms_of_service")};
    bundle.require_checkbox = false;
    const LoginGatewayPolicy strict{false, true}, relaxed{false, false}, open{true, false};
    EXPECT_TRUE(LoginGatewayRules::IsAgreementBlockingSignIn(&bundle, strict, false));
    EXPECT_FALSE(LoginGatewayRules::IsAgreementBlockingSignIn(&bundle, strict, true));
    EXPECT_FALSE(LoginGatewayRules::IsAgreementBlockingSignIn(&bundle, relaxed, false));
    bundle.require_checkbox = true;
    EXPECT_TRUE(LoginGatewayRules::IsAgreementBlockingSignIn(&bundle, relaxed, false));
    EXPECT_TRUE(LoginGatewayRules::IsSignInInteractable(&bundle, strict, false));
    EXPECT_FALSE(LoginGatewayRules::IsSignInInteractable(&bundle, strict, true));
    LoginLegalBundleResponseData empty;
    EXPECT_FALSE(LoginGatewayRules::IsSignInInteractable(&empty, strict, false));
    EXPECT_TRUE(LoginGatewayRules::IsSignInInteractable(&empty, open, false));
    EXPECT_FALSE(LoginGatewayRules::ShouldRequireAgreement(&empty, strict));
}

TEST(LoginGatewayRulesTest, ShakeSwingsAndComesBackToRest) {
    // (1 - t) sin(8 pi t) 14: zero at the start, the quarter swing, and exactly 0 at the end.
    EXPECT_FLOAT_EQ(LoginGatewayRules::ShakeOffset(0), 0);
    EXPECT_NEAR(LoginGatewayRules::ShakeOffset(0.36 / 16), (1 - 1.0 / 16) * 14, 1e-4);
    EXPECT_EQ(LoginGatewayRules::ShakeOffset(0.36), 0);
    EXPECT_EQ(LoginGatewayRules::ShakeOffset(5), 0);
}

}  // namespace
