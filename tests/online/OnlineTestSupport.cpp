/*
 * Gives the online tests one set of credentials per process and drives their requests to an
 * answer. The same generated app secret goes into the devserver settings and into each client
 * config, so both ends sign with the same value. Credentials generated here, and the token a
 * sign-in returns, are put in one process-wide list. The fixture starts the engine clock at system
 * time, builds clients that share one session, and steps frames until an answer arrives or real
 * time runs out.
 */
#include "online/OnlineTestSupport.h"

#include "platform/crypto/SecureRandom.h"

#include <chrono>
#include <thread>

namespace OnlineTest {

namespace {
// The list is built on first use, so a registration made during static initialisation in another
// source file still finds it constructed.
std::vector<std::string>& SecretList() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void RegisterSecret(const std::string& secret) {
    // An empty text is found in every string, so registering one would make any substring search
    // over the logs match.
    if (!secret.empty()) SecretList().push_back(secret);
}

// Returns the live list, not a snapshot: later registrations show up in it and may invalidate
// iterators held on it.
const std::vector<std::string>& Secrets() {
    return SecretList();
}

const std::string& AppSecret() {
    // The initialiser runs once, so each later call returns the same value and the secret is
    // registered a single time, before any caller can use it.
    static const std::string secret = [] {
        std::string s = "test-secret-" + SecureRandom::Hex(16);
        RegisterSecret(s);
        return s;
    }();
    return secret;
}

const std::string& AliceIdToken() {
    static const std::string token = [] {
        std::string t = "dev-identity-alice-" + SecureRandom::Hex(12);
        RegisterSecret(t);
        return t;
    }();
    return token;
}

const std::string& BobIdToken() {
    static const std::string token = [] {
        std::string t = "dev-identity-bob-" + SecureRandom::Hex(12);
        RegisterSecret(t);
        return t;
    }();
    return token;
}

nlohmann::json DevSettings() {
    nlohmann::json terms = {{"document_type", "terms_of_service"},
                            {"title", "Terms"},
                            {"version", "2"},
                            {"raw_text", "Be kind."}};
    nlohmann::json privacy = {{"document_type", "privacy_policy"},
                              {"title", "Privacy"},
                              {"version", "2"},
                              {"raw_text", "We keep your progress."}};
    // The JSON library turns a brace list into an object when each element is a pair starting with
    // a string. "identities" and "documents" stay arrays because their elements are objects.
    return {
        {"appId", "buspier-test"},
        {"appSecret", AppSecret()},
        {"tokenLifetimeSeconds", 7200},
        {"identities",
         {{{"id_token", AliceIdToken()}, {"user_id", "alice"}, {"display_name", "Alice"}},
          {{"id_token", BobIdToken()}, {"user_id", "bob"}, {"display_name", "Bob"}}}},
        {"giftCodes",
         {{{"code", "WELCOME500"}, {"reward", {{"rewards", {{"coin", 500}}}}}},
          {{"code", "BOOST3"}, {"reward", {{"items", {{{"item_id", 2}, {"count", 3}}}}}}}}},
        {"legal",
         {{"policyVersion", "v2"},
          {"defaultLocale", "en-US"},
          {"bundles",
           {{"en-US", {{"policy_set_id", "v2"}, {"documents", {terms, privacy}}}},
            // The older single-document form, with no ids: the client derives them.
            {"fr-FR",
             {{"terms_of_service", {{"title", "Conditions"}, {"raw_text", "Soyez sympa."}}}}}}}}}};
}

OnlineFixture::OnlineFixture() {
    using namespace std::chrono;
    // Set here as well as in Pump, because a request may start before the first pumped frame.
    Driver().Clock().SetUtcMillis(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    host = &GameObject::Create("RequestHost")->AddComponent<RequestHost>();
    session = std::make_shared<Kelto::JwtSession>();
}

Kelto::GameServerApi OnlineFixture::MakeApi(const std::string& baseUrl, const std::string& caFile,
                                            int timeoutSeconds) {
    // Each call replaces `config`, so the member reaches only the newest client's settings, while
    // `session` stays common to all of them.
    config = std::make_shared<Kelto::GoogleSdkLocalConfig>();
    config->gameServerBaseUrl = baseUrl;
    config->appId = "buspier-test";
    config->appSecret = AppSecret();
    config->timeoutSeconds = timeoutSeconds;
    auto client = std::make_shared<Kelto::PlatformNetworkClient>(caFile);
    return Kelto::GameServerApi(config, client, session);
}

bool OnlineFixture::Pump(const std::function<bool()>& condition, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long>(realSeconds * 1000));
    using namespace std::chrono;
    // The condition is tested before the deadline, so one that already holds returns true without
    // stepping a frame, and one met by the last frame still counts.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        Driver().StepFrame();
        // Frames here run faster than real time; the server compares stamps with its clock.
        Driver().Clock().SetUtcMillis(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

std::optional<Kelto::ServiceResult<Kelto::AuthResponseData>> OnlineFixture::SignIn(
    Kelto::GameServerApi& api, const std::string& idToken, bool acceptedTerms) {
    Kelto::GoogleAuthRequest request;
    request.id_token = idToken;
    request.nonce = "nonce-" + SecureRandom::Hex(16);
    RegisterSecret(request.nonce);
    request.display_name = "Player";
    request.accepted_terms = acceptedTerms;
    // Capturing the local request by reference works for the call because Await runs the lambda
    // before it returns. An empty result means no answer came in time.
    auto result = Await<Kelto::AuthResponseData>(
        [&](auto cb) { api.AuthenticateWithGoogle(*host, request, cb); });
    // A refused or unanswered sign-in leaves the session as it was, and the caller still gets the
    // result to inspect.
    if (result && result->Success && result->Data) {
        RegisterSecret(result->Data->token);
        session->UpdateFromAuth(&*result->Data);
    }
    return result;
}

}  // namespace OnlineTest
