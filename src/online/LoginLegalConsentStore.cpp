/*
 * Remembers a single accepted policy-set id, so accepting one bundle replaces the acceptance of
 * another.
 */
#include "online/LoginLegalConsentStore.h"

#include "platform/storage/Prefs.h"

namespace Kelto {

bool LoginLegalConsentStore::IsAccepted(const LoginLegalBundleResponseData* bundle) {
    if (!bundle || bundle->policy_set_id.empty()) return false;
    return Prefs::GetString(AcceptedPolicySetIdKey, "") == bundle->policy_set_id;
}

// Reports nothing back: a null or id-less bundle is ignored and the result of the write is
// dropped, so IsAccepted tells whether it took.
void LoginLegalConsentStore::SetAccepted(const LoginLegalBundleResponseData* bundle,
                                         bool accepted) {
    if (!bundle || bundle->policy_set_id.empty()) return;
    if (accepted) {
        (void)Prefs::SetString(AcceptedPolicySetIdKey, bundle->policy_set_id);
    } else if (Prefs::GetString(AcceptedPolicySetIdKey, "") == bundle->policy_set_id) {
        (void)Prefs::DeleteKey(AcceptedPolicySetIdKey);
    }
}

}  // namespace Kelto
