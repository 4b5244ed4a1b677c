/*
 * Serves the game's HTTP routes from fixed settings and a store. Install registers everything: a
 * pre-routing hook runs CheckSignature on API paths, and then the matching handler does its work
 * and answers through Reply. AuthGoogle turns a configured identity into a session token, which
 * the save, load and redeem handlers demand through RequireSession. Helpers that can refuse a
 * request write the reply themselves, so their callers only return. Handlers share the settings,
 * the store and one atomic failure counter.
 */
#include "DevServer.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

namespace {

// The nonce the game's desktop sign-in stand-in (EditorSignInStub) always sends.
constexpr const char* kDesktopStubNonce = "editor-nonce";

// Whole seconds since the epoch, the unit that X-Timestamp, the timestamp window and the token
// lifetime are added to or compared with.
int64_t Now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Writes two lowercase digits per byte, high half first, so 0x4f becomes "4f". CheckSignature
// relies on the lowercase form.
std::string Hex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0f]);
    }
    return out;
}

std::string DigestHex(const EVP_MD* md, const std::string& content) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(content.data(), content.size(), digest, &length, md, nullptr);
    return Hex(digest, length);
}

// For equal lengths the comparison time does not depend on where the strings differ. The length
// test must come first, or CRYPTO_memcmp would read past the end of a shorter b.
bool SameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2. Blank
// input returns early because substr throws when its start is npos.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string IsoTime(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// The HTTP status and the code in the body are independent: a business refusal has status 200 with
// a non-zero code. The replace handler swaps invalid UTF-8 for a replacement character, where the
// default dump would throw on text echoed from a client.
void Reply(httplib::Response& res, int status, int code, const std::string& message,
           const nlohmann::json& data = nullptr) {
    nlohmann::json body = {{"code", code}, {"message", message}, {"data", data}};
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    "application/json");
}

// A missing key and a value of another type both give an empty string, so callers need only one
// check for empty.
std::string StringField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Parsing reports bad input as a discarded value instead of throwing. On false the 400 reply is
// already written and the caller must just return.
bool ParseObject(const httplib::Request& req, httplib::Response& res, nlohmann::json& out) {
    out = nlohmann::json::parse(req.body, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        Reply(res, 400, 40000, "bad_request");
        return false;
    }
    return true;
}

}  // namespace

// Both arguments are kept by reference and must outlive this object.
DevServer::DevServer(const DevServerSettings& s, DevServerStore& st) : settings(s), store(st) {}

void DevServer::Install(httplib::Server& server) {
    // The extra 64 KiB leaves room for the JSON around a value, so one just over maxSaveBytes can
    // still reach SaveData and get its own error code.
    server.set_payload_max_length(settings.maxSaveBytes + 64 * 1024);
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // rfind from position 0 is a prefix test. Other paths skip the signature check and go on
        // to normal routing.
        if (req.path.rfind("/api/v1/", 0) != 0) return httplib::Server::HandlerResponse::Unhandled;
        return CheckSignature(req, res) ? httplib::Server::HandlerResponse::Unhandled
                                        : httplib::Server::HandlerResponse::Handled;
    });
    server.Post("/api/v1/auth/google",
                [this](const httplib::Request& q, httplib::Response& r) { AuthGoogle(q, r); });
    server.Post("/api/v1/gamedata/save",
                [this](const httplib::Request& q, httplib::Response& r) { SaveData(q, r); });
    server.Get("/api/v1/gamedata/load",
               [this](const httplib::Request& q, httplib::Response& r) { LoadData(q, r); });
    server.Post("/api/v1/redeem",
                [this](const httplib::Request& q, httplib::Response& r) { RedeemCode(q, r); });
    server.Get("/api/v1/legal/login-bundle",
               [this](const httplib::Request& q, httplib::Response& r) { LegalBundle(q, r); });
    // Fills in the JSON envelope for errors raised by the library itself, such as an unknown path,
    // which becomes code 40400. Replies that already have a body are kept.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) {
            Reply(res, res.status, res.status * 100,
                  res.status == 404 ? "not_found" : "http_error");
        }
    });
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::printf("devserver: %s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
        std::fflush(stdout);
    });
}

bool DevServer::CheckSignature(const httplib::Request& req, httplib::Response& res) const {
    std::string appId = req.get_header_value("X-App-Id");
    std::string stamp = req.get_header_value("X-Timestamp");
    std::string sign = req.get_header_value("X-Sign");
    if (!SameSecret(appId, settings.appId)) {
        Reply(res, 403, 40301, "invalid_app_id");
        return false;
    }
    int64_t t = 0;
    // from_chars stops at the first character it cannot use, so "17x" yields 17 with ptr at the x;
    // comparing ptr with the end rejects that. Both window ends are inclusive: at time 1000 with a
    // window of 300, 700 to 1300 pass.
    auto [ptr, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), t);
    int64_t now = Now();
    if (stamp.empty() || ec != std::errc() || ptr != stamp.data() + stamp.size() ||
        t < now - settings.timestampWindowSeconds || t > now + settings.timestampWindowSeconds) {
        Reply(res, 403, 40302, "timestamp_out_of_window");
        return false;
    }
    // The three parts are joined without separators, using the timestamp text exactly as received;
    // a client must hash the same characters it sends.
    std::string expected = DigestHex(EVP_md5(), settings.appId + stamp + settings.appSecret);
    if (!SameSecret(Lower(sign), expected)) {
        Reply(res, 403, 40303, "invalid_signature");
        return false;
    }
    return true;
}

// An empty result means the 401 reply has been written. Otherwise the result is the user id that
// the store calls expect.
std::optional<std::string> DevServer::RequireSession(const httplib::Request& req,
                                                     httplib::Response& res) const {
    std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.rfind(prefix, 0) != 0 || header.size() == prefix.size()) {
        Reply(res, 401, 40100, "unauthorized");
        return std::nullopt;
    }
    // Sessions are stored under the SHA-256 of the token, so the lookup must hash the same way as
    // AuthGoogle does.
    auto user = store.SessionUser(DigestHex(EVP_sha256(), header.substr(prefix.size())), Now());
    if (!user) Reply(res, 401, 40100, "unauthorized");
    return user;
}

// The order matters: identity, nonce present, user record, terms, nonce claim, then session. Since
// the terms check comes before the claim, a client refused for missing consent can repeat the
// request with the same nonce and accepted_terms set.
void DevServer::AuthGoogle(const httplib::Request& req, httplib::Response& res) {
    nlohmann::json body;
    if (!ParseObject(req, res, body)) return;
    std::string idToken = StringField(body, "id_token");
    std::string nonce = StringField(body, "nonce");
    const DevIdentity* identity = nullptr;
    // The loop runs to the end, so if two identities share a token the later one wins.
    for (const DevIdentity& id : settings.identities) {
        if (!idToken.empty() && SameSecret(idToken, id.idToken)) identity = &id;
    }
    if (!identity) return Reply(res, 401, 40101, "invalid_id_token");
    if (nonce.empty()) return Reply(res, 400, 40001, "nonce_required");

    std::string displayName = StringField(body, "display_name");
    if (displayName.empty()) displayName = identity->displayName;
    auto user = store.UpsertUser(identity->userId, displayName);
    if (!user) return Reply(res, 500, 50000, "storage_error");

    auto accepted = body.find("accepted_terms");
    // Only the JSON value true counts as consent; the string "true" or the number 1 does not.
    bool acceptedTerms = accepted != body.end() && accepted->is_boolean() && accepted->get<bool>();
    // An empty policy version turns the consent check off. Otherwise a user who accepted "1" is
    // refused once the version is "2", until a request carries consent again.
    if (!settings.policyVersion.empty()) {
        if (acceptedTerms) {
            if (!store.SetAcceptedPolicy(user->userId, settings.policyVersion)) {
                return Reply(res, 500, 50000, "storage_error");
            }
        } else if (user->acceptedPolicy != settings.policyVersion) {
            return Reply(res, 200, 40310, "terms_not_accepted");
        }
    }
    // The nonce binds this identity presentation to one sign-in; a replay is refused. The
    // desktop's sign-in stand-in presents its development token with one fixed nonce every
    // time, so that one nonce may repeat.
    if (nonce != kDesktopStubNonce && !store.ClaimNonce(nonce, Now()))
        return Reply(res, 401, 40102, "nonce_reused");

    unsigned char raw[32];
    // Any result other than 1 means the buffer holds no usable random bytes. On success the token
    // is "dev_" plus 64 hex digits.
    if (RAND_bytes(raw, sizeof raw) != 1) return Reply(res, 500, 50000, "random_failed");
    std::string token = "dev_" + Hex(raw, sizeof raw);
    int64_t expiresAt = Now() + settings.tokenLifetimeSeconds;
    // Only the digest goes to the store; the token itself leaves in the reply below and cannot be
    // read back later.
    if (!store.AddSession(DigestHex(EVP_sha256(), token), user->userId, expiresAt)) {
        return Reply(res, 500, 50000, "storage_error");
    }
    Reply(res, 200, 0, "",
          {{"token", token},
           {"user_id", user->userId},
           {"display_name", user->displayName},
           {"expires_at", expiresAt},
           {"expires_in", settings.tokenLifetimeSeconds},
           {"is_new_user", user->isNew}});
}

void DevServer::SaveData(const httplib::Request& req, httplib::Response& res) {
    // The session check comes first, so unauthorised requests do not use up the configured save
    // failures.
    auto user = RequireSession(req, res);
    if (!user) return;
    int failed = failedSaves.load();
    // Lets exactly saveFailures requests fail, even with several threads. A failed exchange
    // reloads the counter and tries again. With a setting of 2, requests that see 0 and 1 claim a
    // failure, while the next sees 2 and goes on to save.
    while (failed < settings.saveFailures &&
           !failedSaves.compare_exchange_weak(failed, failed + 1)) {
    }
    if (failed < settings.saveFailures) {
        return Reply(res, 503, 50300, "save_unavailable");
    }
    nlohmann::json body;
    if (!ParseObject(req, res, body)) return;
    std::string key = StringField(body, "key");
    auto value = body.find("value");
    // The limit counts bytes, not characters: 256 passes and 257 is refused.
    if (key.empty() || key.size() > 256) return Reply(res, 200, 40002, "invalid_key");
    if (value == body.end() || !(value->is_string() || value->is_null())) {
        return Reply(res, 200, 40003, "invalid_value");
    }
    // A null value is stored as an empty string. The size check below measures the decoded text,
    // not its escaped form in the request.
    std::string text = value->is_string() ? value->get<std::string>() : std::string();
    if (text.size() > settings.maxSaveBytes) return Reply(res, 200, 40004, "value_too_large");
    std::string updatedAt = IsoTime(Now());
    if (!store.PutSave(*user, key, text, updatedAt)) return Reply(res, 500, 50000, "storage_error");
    Reply(res, 200, 0, "", {{"key", key}, {"updated_at", updatedAt}});
}

void DevServer::LoadData(const httplib::Request& req, httplib::Response& res) {
    auto user = RequireSession(req, res);
    if (!user) return;
    std::string key = req.get_param_value("key");
    if (key.empty()) return Reply(res, 200, 40002, "invalid_key");
    auto save = store.GetSave(*user, key);
    // A key without a save is a success, not an error. The empty updated_at tells it apart from a
    // saved empty value, for which SaveData records a time.
    if (!save) return Reply(res, 200, 0, "", {{"value", ""}, {"updated_at", ""}});
    Reply(res, 200, 0, "", {{"value", save->value}, {"updated_at", save->updatedAt}});
}

void DevServer::RedeemCode(const httplib::Request& req, httplib::Response& res) {
    auto user = RequireSession(req, res);
    if (!user) return;
    nlohmann::json body;
    if (!ParseObject(req, res, body)) return;
    // " GIFT1 " becomes "gift1". The store receives this form too, so another spelling of the same
    // code counts as already redeemed.
    std::string code = Lower(Trim(StringField(body, "code")));
    const DevGiftCode* gift = nullptr;
    for (const DevGiftCode& g : settings.giftCodes) {
        if (Lower(g.code) == code) gift = &g;
    }
    if (code.empty() || !gift) return Reply(res, 200, 40401, "invalid_code");
    // Each outcome replies inside its own case; a new one needs a case as well, since nothing is
    // sent after the switch.
    switch (store.Redeem(*user, code, Now())) {
        case DevServerStore::RedeemOutcome::Redeemed:
            return Reply(res, 200, 0, "", {{"reward", gift->reward}});
        case DevServerStore::RedeemOutcome::AlreadyRedeemed:
            return Reply(res, 200, 40901, "code_already_redeemed");
        case DevServerStore::RedeemOutcome::Failed:
            return Reply(res, 500, 50000, "storage_error");
    }
}

void DevServer::LegalBundle(const httplib::Request& req, httplib::Response& res) const {
    std::string wanted = req.has_param("locale") ? req.get_param_value("locale") : "";
    // Matches the whole locale name without regard to case and returns a pointer into the
    // settings, or null.
    auto find = [this](const std::string& locale) -> const nlohmann::json* {
        for (const auto& [name, bundle] : settings.legalBundles) {
            if (Lower(name) == Lower(locale)) return &bundle;
        }
        return nullptr;
    };
    // The two failure modes bypass Reply on purpose, giving the client a body outside the usual
    // envelope. As the body is not empty, the error handler leaves the 503 text alone.
    if (settings.legalFailure == "http_error") {
        res.status = 503;
        res.set_content("legal documents are unavailable", "text/plain");
        return;
    }
    if (settings.legalFailure == "not_json") {
        res.status = 200;
        res.set_content("<html>legal documents are unavailable</html>", "text/html");
        return;
    }
    const nlohmann::json* bundle = wanted.empty() ? nullptr : find(wanted);
    if (!bundle && !wanted.empty()) {
        // "fr-CA" falls back to any "fr-..." bundle before the default locale.
        std::string language = Lower(wanted.substr(0, wanted.find('-')));
        // Without a hyphen, find gives npos and substr keeps the whole name, so a request for "fr"
        // also matches a "fr-CA" bundle. The first match in the container's order is served.
        for (const auto& [name, b] : settings.legalBundles) {
            if (Lower(name.substr(0, name.find('-'))) == language) {
                bundle = &b;
                break;
            }
        }
    }
    if (!bundle) bundle = find(settings.defaultLocale);
    if (!bundle) return Reply(res, 200, 40402, "legal_bundle_not_found");
    // Works on a copy, because the policy id is changed below while the settings are shared by all
    // requests.
    nlohmann::json served = *bundle;
    // A bundle that names its policy set is served under the current policy version, so a new
    // version asks for consent again. One without an id (the older form) is left for the
    // client to name.
    if (!settings.policyVersion.empty() && served.value("policy_set_id", "") != "")
        served["policy_set_id"] = settings.policyVersion;
    Reply(res, 200, 0, "", served);
}
