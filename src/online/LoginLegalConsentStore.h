#pragma once
// LoginLegalConsentStore: which legal bundle the player agreed to, as the bundle's policy-set id
// in Prefs under "LoginLegalAcceptedPolicySetId". A bundle with a new id (the server changed a
// document) therefore reads as not accepted. A bundle without an id can never be accepted.
// Static; main thread only (Prefs). A failed write is logged by Prefs and reads as not accepted.
#include "online/LoginLegalBundleResponseData.h"

namespace Kelto {

class LoginLegalConsentStore {
public:
    static constexpr const char* AcceptedPolicySetIdKey = "LoginLegalAcceptedPolicySetId";

    static bool IsAccepted(const LoginLegalBundleResponseData* bundle);
    // Accepted stores the id; not accepted deletes the key, but only while it holds this id.
    static void SetAccepted(const LoginLegalBundleResponseData* bundle, bool accepted);
};

}  // namespace Kelto
