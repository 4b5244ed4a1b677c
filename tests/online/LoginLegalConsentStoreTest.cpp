/*
 * Checks that consent is kept as a single policy-set id and compared with the id of the bundle at
 * hand, so a bundle with a new id counts as not accepted.
 */
#include "online/LoginLegalConsentStore.h"

#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"

using namespace Kelto;

namespace {

class LoginLegalConsentStoreTest : public EngineFixture {};

TEST_F(LoginLegalConsentStoreTest, TickStoresUntickDeletesOnlyItsOwnId) {
    // Ticking stores the policy-set id; unticking a bundle with another id leaves it alone.
    LoginLegalBundleResponseData v1, v2, unnamed;
    v1.policy_set_id = "v1";
    v2.policy_set_id = "v2";
    LoginLegalConsentStore::SetAccepted(&v1, true);
    EXPECT_EQ(Prefs::GetString(LoginLegalConsentStore::AcceptedPolicySetIdKey), "v1");
    EXPECT_TRUE(LoginLegalConsentStore::IsAccepted(&v1));
    EXPECT_FALSE(LoginLegalConsentStore::IsAccepted(&v2));
    LoginLegalConsentStore::SetAccepted(&v2, false);
    EXPECT_TRUE(LoginLegalConsentStore::IsAccepted(&v1));
    // Without an id there is nothing to match later, so even a fresh tick does not count.
    LoginLegalConsentStore::SetAccepted(&unnamed, true);
    EXPECT_FALSE(LoginLegalConsentStore::IsAccepted(&unnamed));
    EXPECT_FALSE(LoginLegalConsentStore::IsAccepted(nullptr));
    // This untick names the stored id, so the key goes.
    LoginLegalConsentStore::SetAccepted(&v1, false);
    EXPECT_FALSE(Prefs::HasKey(LoginLegalConsentStore::AcceptedPolicySetIdKey));
}

}  // namespace
