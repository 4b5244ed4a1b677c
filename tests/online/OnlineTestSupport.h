#pragma once
// Shared pieces of the online tests: a fixture whose engine clock runs on real time (the
// development server checks request timestamps against its own clock), a routine host, a
// devserver settings builder with a fresh app secret, a GameServerApi over the real transport,
// and a registry of every credential a test handled, which the suite-wide log guard checks.
#include "online/GameServerApi.h"
#include "online/PlatformNetworkClient.h"
#include "support/DevServerProcess.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OnlineTest {

// Credentials that must never appear in a log line of this process.
void RegisterSecret(const std::string& secret);
const std::vector<std::string>& Secrets();

struct RequestHost : Component {};

// Settings for a devserver with identities "alice" and "bob", two gift codes and legal bundles
// for "en-US" and "fr-FR" at policy version "v2".
nlohmann::json DevSettings();
const std::string& AppSecret();
const std::string& AliceIdToken();
const std::string& BobIdToken();

class OnlineFixture : public EngineFixture {
protected:
    OnlineFixture();

    // A GameServerApi with its own config (base URL, "buspier-test", the suite's secret) over
    // the platform transport trusting `caFile`.
    Kelto::GameServerApi MakeApi(const std::string& baseUrl, const std::string& caFile,
                                 int timeoutSeconds = 10);
    // Steps frames (sleeping a millisecond between them, the engine clock kept on real time)
    // until the condition holds or `realSeconds` of real time passed.
    bool Pump(const std::function<bool()>& condition, double realSeconds = 15);

    template <typename T>
    std::optional<Kelto::ServiceResult<T>> Await(
        const std::function<void(Kelto::GameServerApi::Callback<T>)>& start,
        double realSeconds = 15) {
        std::optional<Kelto::ServiceResult<T>> result;
        start([&result](Kelto::ServiceResult<T> r) { result = std::move(r); });
        Pump([&] { return result.has_value(); }, realSeconds);
        return result;
    }

    // Signs in through the devserver with a fresh nonce; the session ends up holding the token.
    std::optional<Kelto::ServiceResult<Kelto::AuthResponseData>> SignIn(Kelto::GameServerApi& api,
                                                                        const std::string& idToken,
                                                                        bool acceptedTerms = true);

    RequestHost* host = nullptr;
    std::shared_ptr<Kelto::GoogleSdkLocalConfig> config;
    std::shared_ptr<Kelto::JwtSession> session;
};

}  // namespace OnlineTest
