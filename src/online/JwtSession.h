#pragma once
// JwtSession: the game server's session on this device: bearer token, user id, display name
// and expiry, persisted in Prefs under "auth_token" (sealed by ProtectedStore; a plain value
// written by an older build is still read), "auth_user_id", "auth_display_name" and
// "auth_expires_at" (decimal text).
//
// One session exists per process, created by the start-up flow and shared (shared_ptr) with
// GameServerApi. Times are true Unix seconds from the engine's clock, the scale the server's
// "expires_at" uses. Main thread only. Save reports a storage failure through its result.
#include <cstdint>
#include <string>

namespace Kelto {

struct AuthResponseData;

class JwtSession {
public:
    static constexpr const char* TokenKey = "auth_token";
    static constexpr const char* UserIdKey = "auth_user_id";
    static constexpr const char* DisplayNameKey = "auth_display_name";
    static constexpr const char* ExpiresAtKey = "auth_expires_at";

    static JwtSession Load();
    // Writes all four keys; false when any write failed (the failure is logged by the store).
    [[nodiscard]] bool Save() const;
    // Empties the session in memory only; call Save() to persist it.
    void Clear();
    // Takes token, user id and name; expiry = "expires_at" when above 0, else now + "expires_in".
    void UpdateFromAuth(const AuthResponseData* data);
    bool HasValidToken() const;
    // True when there is no token or it expires within `minRemainingSeconds` (inclusive).
    bool ShouldRefreshToken(int64_t minRemainingSeconds) const;

    // The clock the session measures against.
    static int64_t NowSeconds();

    std::string Token;
    std::string UserId;
    std::string DisplayName;
    int64_t ExpiresAt = 0;
};

}  // namespace Kelto
