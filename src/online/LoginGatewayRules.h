#pragma once
// LoginGatewayRules: the decisions of the sign-in screen, apart from the screen: which document
// fills each link, when the agreement checkbox is needed and blocks sign-in, when the button
// works, and the shake of the agreement row. Pure functions; any thread.
#include "online/LoginLegalBundleResponseData.h"

#include <string_view>

namespace Kelto {

struct LoginGatewayPolicy {
    bool allowLoginWhenNoLegalDocument = false;
    bool requireAgreementCheckbox = true;
};

class LoginGatewayRules {
public:
    static constexpr double kShakeSeconds = 0.36;
    static constexpr float kShakeAmplitude = 14;

    // The first document of this type (ignoring case), else the one at fallbackIndex if any.
    static const LoginLegalDocumentData* FindLegalDocument(
        const LoginLegalBundleResponseData* bundle, std::string_view type, int fallbackIndex);
    static const LoginLegalDocumentData* Terms(const LoginLegalBundleResponseData* bundle) {
        return FindLegalDocument(bundle, "terms_of_service", 0);
    }
    static const LoginLegalDocumentData* Privacy(const LoginLegalBundleResponseData* bundle) {
        return FindLegalDocument(bundle, "privacy_policy", 1);
    }
    static bool HasAnyLegalDocument(const LoginLegalBundleResponseData* bundle);

    static bool ShouldRequireAgreement(const LoginLegalBundleResponseData* bundle,
                                       const LoginGatewayPolicy& policy);
    static bool IsAgreementBlockingSignIn(const LoginLegalBundleResponseData* bundle,
                                          const LoginGatewayPolicy& policy, bool accepted);
    static bool IsSignInInteractable(const LoginLegalBundleResponseData* bundle,
                                     const LoginGatewayPolicy& policy, bool busy);

    // Horizontal offset of the shaking row `elapsed` seconds into the shake; 0 at the end.
    static float ShakeOffset(double elapsed);
};

}  // namespace Kelto
