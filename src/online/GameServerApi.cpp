/*
 * Puts requests together, reads a 401 as the end of the session, and turns both directions of
 * traffic into log text. The endpoint methods only choose a path, a payload type and whether a
 * bearer token is wanted; the Post and Get templates carry the call on to BuildRequest, the
 * transport and ParseResponse. The session is shared, so a token stored or cleared elsewhere
 * affects the next request built here. Log text goes through the masking helpers first and is cut
 * to length afterwards.
 */
#include "online/GameServerApi.h"

#include "online/LogText.h"

#include "online/LoginLegalBundleNormalizer.h"
#include "online/RequestSigner.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/log/Log.h"

#include <cassert>
#include <cctype>

namespace Kelto {

namespace {

// Byte length of the first `count` UTF-8 characters of `s` (all of it when shorter).
std::size_t PrefixBytes(std::string_view s, std::size_t count) {
    // Each turn steps over one lead byte and then its continuation bytes (10xxxxxx), so the result
    // never falls inside a well-formed character. For "aéb" and a count of 2 it returns 3: one
    // byte for "a", two for "é".
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size() && n < count; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that are not UTF-8 continuation bytes, which is one per character: the 4 bytes
// of "aéb" give 3.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char, which a byte above 0x7F
        // can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The whole name has to match, in any letter case; a longer name that merely contains "token" does
// not count.
bool IsSecretKey(std::string_view name) {
    return EqualsIgnoreCase(name, "id_token") || EqualsIgnoreCase(name, "token") ||
           EqualsIgnoreCase(name, "nonce");
}

// Walks objects and arrays recursively and edits the tree in place. Under a secret key the whole
// value is replaced, so there is no need to descend into it.
void MaskTree(nlohmann::ordered_json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (IsSecretKey(it.key())) {
                if (it->is_null()) {
                    *it = "<empty>";
                } else {
                    // A value that is not a string is masked by its JSON text and becomes a
                    // string: the number 1234567890 is logged as "12345678...(10)".
                    std::string text =
                        it->is_string() ? it->get<std::string>() : WireJson::Dump(*it);
                    *it = GameServerApi::MaskMiddle(text, 8);
                }
            } else {
                MaskTree(*it);
            }
        }
    } else if (node.is_array()) {
        for (auto& element : node) MaskTree(element);
    }
}

// For text that is not JSON (a body cut short, say): mask the string value after each
// "id_token", "token" or "nonce" key, up to its closing quote or the end of the text.
std::string MaskUnparsed(std::string_view raw) {
    std::string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '"') {
            out.push_back(raw[i++]);
            continue;
        }
        std::size_t close = raw.find('"', i + 1);
        if (close == std::string_view::npos) {
            // A quote with no partner means the text ends inside a string; the rest is copied as
            // it stands.
            out.append(raw.substr(i));
            break;
        }
        std::string_view name = raw.substr(i + 1, close - i - 1);
        out.append(raw.substr(i, close - i + 1));
        i = close + 1;
        // From here on, each continue leaves i just past the closing quote, so the blanks, the
        // colon or a non-string value that were only peeked at through j are copied by the main
        // loop.
        if (!IsSecretKey(name)) continue;
        std::size_t j = i;
        while (j < raw.size() && std::isspace(static_cast<unsigned char>(raw[j]))) ++j;
        if (j >= raw.size() || raw[j] != ':') continue;
        ++j;
        while (j < raw.size() && std::isspace(static_cast<unsigned char>(raw[j]))) ++j;
        if (j >= raw.size() || raw[j] != '"') continue;
        // A backslash skips two bytes, so an escaped quote does not end the value. That step can
        // overshoot when the text stops right after a backslash, hence the clamp to raw.size()
        // before substr uses end.
        std::size_t end = j + 1;
        while (end < raw.size() && raw[end] != '"') end += raw[end] == '\\' ? 2 : 1;
        end = std::min(end, raw.size());
        out.append(raw.substr(i, j + 1 - i));
        out.append(GameServerApi::MaskMiddle(raw.substr(j + 1, end - j - 1), 8));
        i = end;
    }
    return out;
}

using LogText::Bool;
using LogText::OrEmpty;

}  // namespace

GameServerApi::GameServerApi(std::shared_ptr<const GoogleSdkLocalConfig> c,
                             std::shared_ptr<INetworkClient> t, std::shared_ptr<JwtSession> s)
    : config(std::move(c)), client(std::move(t)), session(std::move(s)) {
    // These names are the members; the parameters c, t and s have already been moved from and are
    // empty. The check vanishes when NDEBUG is defined.
    assert(config && client && session &&
           "GameServerApi needs a config, a transport and a session");
}

void GameServerApi::AuthenticateWithGoogle(Component& host, const GoogleAuthRequest& request,
                                           Callback<AuthResponseData> callback) const {
    // The false leaves out the Authorization header, even if the session still holds a token.
    Post<GoogleAuthRequest, AuthResponseData>(host, "/api/v1/auth/google", request, false,
                                              std::move(callback));
}

void GameServerApi::SaveCloudData(Component& host, const CloudSaveRequest& request,
                                  Callback<nlohmann::json> callback) const {
    Post<CloudSaveRequest, nlohmann::json>(host, "/api/v1/gamedata/save", request, true,
                                           std::move(callback));
}

void GameServerApi::LoadCloudData(Component& host, std::string_view key,
                                  Callback<CloudSaveLoadData> callback) const {
    // Escaping keeps characters of the key from changing the query: "a&b" is sent as "a%26b"
    // rather than starting a second parameter.
    Get<CloudSaveLoadData>(host, "/api/v1/gamedata/load?key=" + EscapeDataString(key), true,
                           std::move(callback));
}

void GameServerApi::Redeem(Component& host, const RedeemRequest& request,
                           Callback<RedeemResponseData> callback) const {
    Post<RedeemRequest, RedeemResponseData>(host, "/api/v1/redeem", request, true,
                                            std::move(callback));
}

void GameServerApi::GetLoginLegalBundle(Component& host, std::string_view locale,
                                        Callback<LoginLegalBundleResponseData> callback) const {
    std::string path = "/api/v1/legal/login-bundle";
    // With an empty locale the parameter is left out altogether instead of being sent blank.
    if (!locale.empty()) path += "?locale=" + EscapeDataString(locale);
    Get<LoginLegalBundleResponseData>(
        host, std::move(path), false,
        [callback = std::move(callback)](ServiceResult<LoginLegalBundleResponseData> result) {
            // Normalizes the data in place before the caller sees it; a failure, or a success
            // without data, passes through unchanged. The lambda captures only the callback, not
            // this, because the request may outlive this object.
            if (result.Success && result.Data) LoginLegalBundleNormalizer::Normalize(*result.Data);
            if (callback) callback(std::move(result));
        });
}

NetworkRequest GameServerApi::BuildRequest(const std::string& path, const std::string& method,
                                           const std::string& body, bool requiresAuth) const {
    // Taken once and used for both X-Timestamp and the signature; two separate clock reads could
    // differ by a second and the pair would no longer match.
    std::string timestamp = std::to_string(JwtSession::NowSeconds());
    NetworkRequest request;
    request.SetHeader("X-App-Id", config->appId);
    request.SetHeader("X-Timestamp", timestamp);
    request.SetHeader("X-Sign",
                      RequestSigner::BuildSign(config->appId, timestamp, config->appSecret));
    if (method == "POST") request.SetHeader("Content-Type", "application/json");
    // An empty token does not stop the request: it goes out without the header, and the server's
    // answer decides what happens next.
    if (requiresAuth && !session->Token.empty()) {
        request.SetHeader("Authorization", "Bearer " + session->Token);
    }
    // The endpoint paths begin with "/", so trailing slashes are stripped from a copy of the base
    // to avoid a double slash at the join.
    std::string base = config->gameServerBaseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    request.Url = base + path;
    request.Method = method;
    request.Body = body;
    request.TimeoutSeconds = config->timeoutSeconds;
    return request;
}

// ParseResponse calls this for a 401, whether the transport reported failure or the envelope
// carried an error code. If saving fails, the session in memory stays cleared and only a warning
// is logged.
void GameServerApi::ClearSessionAfterUnauthorized() const {
    session->Clear();
    if (!session->Save()) Log::Warning("GameServerApi: could not save the cleared session");
}

// Ties a request line to its response line in the log; it is not part of the request sent.
std::string GameServerApi::NewRequestId() {
    return SecureRandom::Hex(4);
}

void GameServerApi::LogRequest(const std::string& requestId, const NetworkRequest& request,
                               bool requiresAuth) {
    Log::Info(
        "GameServerApi[{}]: request method={} url={} requiresAuth={} timeout={} headers={} body={}",
        requestId, request.Method, TrimForLog(request.Url), Bool(requiresAuth),
        request.TimeoutSeconds, SummarizeHeaders(request.Headers), SanitizeJson(request.Body));
}

void GameServerApi::LogResponse(const std::string& requestId, const NetworkRequest& request,
                                const NetworkResponse* response, bool businessSuccess,
                                const std::string& businessError, const std::string* rawBody) {
    // A null response means the transport never delivered one; it is logged as transportSuccess
    // false with status code 0.
    Log::Info(
        "GameServerApi[{}]: response method={} url={} transportSuccess={} statusCode={} "
        "networkError={} businessSuccess={} businessError={} rawBody={}",
        requestId, request.Method, TrimForLog(request.Url), Bool(response && response->Success),
        response ? response->StatusCode : 0,
        OrEmpty(TrimForLog(response ? response->ErrorMessage : std::string())),
        Bool(businessSuccess), OrEmpty(TrimForLog(businessError)),
        rawBody ? SanitizeJson(*rawBody) : std::string("<empty>"));
}

std::string GameServerApi::TrimForLog(std::string_view value) {
    // The limit counts characters, not bytes, and excludes the 14-character marker, so a cut value
    // comes out at 1214 characters.
    std::size_t cut = PrefixBytes(value, MaxLogFieldLength);
    if (cut >= value.size()) return std::string(value);
    return std::string(value.substr(0, cut)) + "...<truncated>";
}

std::string GameServerApi::MaskMiddle(std::string_view value, int keep) {
    if (value.empty()) return "<empty>";
    // A negative count has to be raised to 0 before the cast to size_t, which would otherwise turn
    // it into a huge number.
    if (keep < 0) keep = 0;
    std::size_t length = CharCount(value);
    if (static_cast<std::size_t>(keep) >= length) return std::string(value);
    // Keeps only the start, followed by the full length in characters: "abcdefghijkl" with keep 8
    // becomes "abcdefgh...(12)".
    return std::string(value.substr(0, PrefixBytes(value, static_cast<std::size_t>(keep)))) +
           "...(" + std::to_string(length) + ")";
}

std::string GameServerApi::SummarizeHeaders(const NetworkRequest::HeaderList& headers) {
    if (headers.empty()) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : headers) {
        if (!first) out += ", ";
        first = false;
        std::string masked;
        // Tested before the header names, so an Authorization header with no value shows up as
        // empty rather than as a redacted token.
        if (value.empty()) {
            masked = "<empty>";
        } else if (EqualsIgnoreCase(name, "Authorization")) {
            masked = "Bearer <redacted>";
        } else if (EqualsIgnoreCase(name, "X-Sign")) {
            masked = MaskMiddle(value, 6);
        } else {
            masked = TrimForLog(value);
        }
        out += name + "=" + masked;
    }
    out += "}";
    // Single values were already cut, but several long ones together can still pass the limit, so
    // the joined text is cut again.
    return TrimForLog(out);
}

std::string GameServerApi::SanitizeJson(std::string_view raw) {
    if (raw.empty()) return "<empty>";
    nlohmann::ordered_json tree;
    std::string error;
    // Masking has to come before trimming: a long body cut first would no longer parse and would
    // lose the tree-based masking. The ordered tree keeps the keys in the order they had in the
    // body.
    if (!WireJson::TryParse(raw, tree, error)) return TrimForLog(MaskUnparsed(raw));
    MaskTree(tree);
    return TrimForLog(WireJson::Dump(tree));
}

std::string GameServerApi::EscapeDataString(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a multi-byte character becomes several escapes: "é" gives "%C3%A9",
    // and a space gives "%20", not "+". The unsigned type keeps c >> 4 within 0 to 15, the range
    // of the hex table.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0f]);
        }
    }
    return out;
}

}  // namespace Kelto
