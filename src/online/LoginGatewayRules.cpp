/*
 * Answers the sign-in screen's questions from a bundle, a policy and flags, keeping no state. The
 * agreement and button checks build on the document lookup, so a change there reaches them all. A
 * null bundle counts as having no documents.
 */
#include "online/LoginGatewayRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Kelto {

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads a.size() characters from b. std::tolower
    // is undefined for negative char values, hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const LoginLegalDocumentData* LoginGatewayRules::FindLegalDocument(
    const LoginLegalBundleResponseData* bundle, std::string_view type, int fallbackIndex) {
    if (!bundle) return nullptr;
    for (const LoginLegalDocumentData& d : bundle->documents) {
        if (SameIgnoringCase(d.document_type, type)) return &d;
    }
    if (fallbackIndex >= 0 && fallbackIndex < static_cast<int>(bundle->documents.size()))
        return &bundle->documents[fallbackIndex];
    return nullptr;
}

// Terms falls back to index 0, so a non-empty list counts whatever its types are.
bool LoginGatewayRules::HasAnyLegalDocument(const LoginLegalBundleResponseData* bundle) {
    return Terms(bundle) || Privacy(bundle);
}

bool LoginGatewayRules::ShouldRequireAgreement(const LoginLegalBundleResponseData* bundle,
                                               const LoginGatewayPolicy& policy) {
    // HasAnyLegalDocument is false for null, so it must stay ahead of the dereference.
    return HasAnyLegalDocument(bundle) &&
           (policy.requireAgreementCheckbox || bundle->require_checkbox);
}

bool LoginGatewayRules::IsAgreementBlockingSignIn(const LoginLegalBundleResponseData* bundle,
                                                  const LoginGatewayPolicy& policy, bool accepted) {
    return ShouldRequireAgreement(bundle, policy) && !accepted;
}

bool LoginGatewayRules::IsSignInInteractable(const LoginLegalBundleResponseData* bundle,
                                             const LoginGatewayPolicy& policy, bool busy) {
    return !busy && (HasAnyLegalDocument(bundle) || policy.allowLoginWhenNoLegalDocument);
}

// Four full swings that shrink linearly: at 0.0225 s, t is 0.0625, the sine is 1 and the offset is
// 0.9375 * 14 = 13.125.
float LoginGatewayRules::ShakeOffset(double elapsed) {
    const double t = std::clamp(elapsed / kShakeSeconds, 0.0, 1.0);
    if (t >= 1) return 0;
    return static_cast<float>((1 - t) * std::sin(8 * std::numbers::pi * t) * kShakeAmplitude);
}

}  // namespace Kelto
