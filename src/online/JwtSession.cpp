/*
 * Loads, updates and saves the sign-in session and tells whether its token can still be used.
 * UpdateFromAuth and Clear change memory only, so a change lasts past this process only once Save
 * has run. Both expiry tests read NowSeconds, so they agree on the time.
 */
#include "online/JwtSession.h"

#include "online/AuthResponseData.h"
#include "platform/crypto/ProtectedStore.h"
#include "platform/loop/Engine.h"
#include "platform/storage/Prefs.h"

#include <charconv>
#include <chrono>

namespace Kelto {

int64_t JwtSession::NowSeconds() {
    if (Engine::HasCurrent()) return Engine::Current().GetClock().UtcNowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

JwtSession JwtSession::Load() {
    JwtSession s;
    std::string expires = Prefs::GetString(ExpiresAtKey, "0");
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(expires.data(), expires.data() + expires.size(), value);
    // The text counts only if it is a number to its last character: "1700x" or an overflowing
    // value gives 0, so the session loads as expired.
    s.ExpiresAt = (ec == std::errc() && ptr == expires.data() + expires.size()) ? value : 0;
    s.Token = ProtectedStore::GetString(TokenKey, "");
    s.UserId = Prefs::GetString(UserIdKey, "");
    s.DisplayName = Prefs::GetString(DisplayNameKey, "");
    return s;
}

bool JwtSession::Save() const {
    bool ok = ProtectedStore::SetString(TokenKey, Token);
    // The call stands left of && so that each write still runs after an earlier one failed.
    ok = Prefs::SetString(UserIdKey, UserId) && ok;
    ok = Prefs::SetString(DisplayNameKey, DisplayName) && ok;
    ok = Prefs::SetString(ExpiresAtKey, std::to_string(ExpiresAt)) && ok;
    return ok;
}

void JwtSession::Clear() {
    Token.clear();
    UserId.clear();
    DisplayName.clear();
    ExpiresAt = 0;
}

void JwtSession::UpdateFromAuth(const AuthResponseData* data) {
    if (!data) return;
    Token = data->token;
    UserId = data->user_id;
    DisplayName = data->display_name;
    // With expires_at 0, expires_in 3600 and a clock at 1000, the expiry is 4600.
    ExpiresAt = data->expires_at > 0 ? data->expires_at : NowSeconds() + data->expires_in;
}

bool JwtSession::HasValidToken() const {
    return !Token.empty() && ExpiresAt > NowSeconds();
}

bool JwtSession::ShouldRefreshToken(int64_t minRemainingSeconds) const {
    if (Token.empty()) return true;
    return ExpiresAt - NowSeconds() <= minRemainingSeconds;
}

}  // namespace Kelto
