// GameServerApi's requests and its handling of misbehaving servers, seen through a raw socket
// server on loopback.
#include "online/GameServerApi.h"

#include "online/OnlineTestSupport.h"
#include "online/RequestSigner.h"
#include "support/RawHttpServer.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

RawHttpServer::Behaviour Always(std::string bytes) {
    return [bytes](const RawHttpServer::Request&) { return RawHttpServer::Reply{bytes, false}; };
}

class GameServerApiWireTest : public OnlineFixture {
protected:
    GameServerApi Api(const RawHttpServer& server, int timeoutSeconds = 10) {
        return MakeApi(server.BaseUrl(), "", timeoutSeconds);
    }
    template <typename T = nlohmann::json>
    std::optional<ServiceResult<T>> Redeem(GameServerApi& api) {
        return Await<T>([&](auto cb) {
            api.Post<RedeemRequest, T>(*host, "/api/v1/redeem", RedeemRequest{"CODE"}, true, cb);
        });
    }
};

TEST_F(GameServerApiWireTest, MisbehavingServersGiveTheirFailureTexts) {
    // Each broken reply ends in a failure value with the documented text, and nothing crashes.
    struct Case {
        const char* name;
        std::string reply;
        bool success;
        int64_t status;
        std::string error;  // exact, or a prefix when `prefix` is set
        bool prefix = false;
    };
    std::string truncated =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n"
        "Connection: close\r\n\r\n{\"code\":0,\"data\":{\"token\":\"abc";
    const Case cases[] = {
        {"server error", RawHttpServer::Response(500, R"({"code":1,"message":"boom"})"), false, 500,
         "HTTP error 500"},
        {"truncated body", truncated, false, 200, "transfer closed", true},
        {"not json", RawHttpServer::Response(200, "<html>gateway</html>", "text/html"), false, 200,
         "Response parse failed: ", true},
        {"json null", RawHttpServer::Response(200, "null"), false, 200,
         "Response payload is empty."},
        {"empty body", RawHttpServer::Response(200, ""), false, 200, "Response payload is empty."},
        {"not an envelope", RawHttpServer::Response(200, R"({"data":{}})"), false, 200,
         "Response parse failed: ", true},
        {"business error", RawHttpServer::Response(200, R"({"code":7,"message":"nope"})"), false,
         200, "nope"},
        {"business error without text", RawHttpServer::Response(200, R"({"code":7})"), false, 200,
         "Server returned a business error."},
        {"null data", RawHttpServer::Response(200, R"({"code":0,"message":"","data":null})"), true,
         200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpServer server(Always(c.reply));
        GameServerApi api = Api(server);
        auto result = Redeem<RedeemResponseData>(api);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Success, c.success);
        EXPECT_EQ(result->StatusCode, c.status);
        if (c.prefix) {
            EXPECT_EQ(result->ErrorMessage.rfind(c.error, 0), 0u) << result->ErrorMessage;
        } else {
            EXPECT_EQ(result->ErrorMessage, c.error);
        }
        EXPECT_FALSE(result->Data);
    }
}

TEST_F(GameServerApiWireTest, StalledServerHitsTheTimeOut) {
    // A server that accepts and never answers is cut off by the whole-request time-out.
    RawHttpServer server([](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"", true};
    });
    GameServerApi api = Api(server, 1);
    auto result = Redeem(api);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 0);
    EXPECT_NE(result->ErrorMessage.find("timed out"), std::string::npos) << result->ErrorMessage;
}

TEST_F(GameServerApiWireTest, RefusedConnectionIsATransportFailure) {
    // Nothing listens on the port: the transport's text, status 0, empty body.
    auto api = MakeApi("http://127.0.0.1:" + std::to_string(RawHttpServer::UnusedPort()), "");
    auto result = Redeem(api);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 0);
    EXPECT_TRUE(result->RawBody.empty());
    EXPECT_NE(result->ErrorMessage.find("onnect"), std::string::npos) << result->ErrorMessage;
    EXPECT_TRUE(Logs().Contains("transportSuccess=False statusCode=0"));
}

TEST_F(GameServerApiWireTest, MissingConfigurationSendsAndLogsNothing) {
    // Without the app secret nothing goes out and the callback hears why at once.
    RawHttpServer server(Always(RawHttpServer::Response(200, R"({"code":0})")));
    GameServerApi api = Api(server);
    config->appSecret.clear();
    std::optional<ServiceResult<nlohmann::json>> result;
    api.Post<RedeemRequest, nlohmann::json>(*host, "/api/v1/redeem", RedeemRequest{"X"}, true,
                                            [&](auto r) { result = std::move(r); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->ErrorMessage, "Game server config is missing.");
    EXPECT_EQ(result->StatusCode, 0);
    Driver().StepFrames(3);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Logs().Count(LogLevel::Info, "GameServerApi"), 0);
}

TEST_F(GameServerApiWireTest, PostCarriesSignedHeadersInOrderAndTheRecordBody) {
    // Base URL slashes collapse to one; headers arrive in their order; the body is the record
    // in key order with every field written.
    RawHttpServer server(Always(RawHttpServer::Response(200, R"({"code":0,"data":{}})")));
    auto api = MakeApi(server.BaseUrl() + "///", "");
    session->Token = "bearer-token-for-the-wire-test";
    RegisterSecret(session->Token);
    GoogleAuthRequest auth{"id-token-wire-test-0123", "nonce-wire-test-0123", "", true};
    RegisterSecret(auth.id_token);
    RegisterSecret(auth.nonce);
    auto result =
        Await<AuthResponseData>([&](auto cb) { api.AuthenticateWithGoogle(*host, auth, cb); });
    ASSERT_TRUE(result && result->Success) << (result ? result->ErrorMessage : "");
    auto redeemed =
        Await<RedeemResponseData>([&](auto cb) { api.Redeem(*host, RedeemRequest{"GIFT"}, cb); });
    ASSERT_TRUE(redeemed && redeemed->Success);

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto& signIn = requests[0];
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.target, "/api/v1/auth/google");
    EXPECT_EQ(signIn.body,
              R"({"id_token":"id-token-wire-test-0123","nonce":"nonce-wire-test-0123",)"
              R"("display_name":null,"accepted_terms":true})");
    EXPECT_EQ(signIn.Header("Authorization"), nullptr) << "sign-in needs no session";

    const auto& redeem = requests[1];
    EXPECT_EQ(redeem.target, "/api/v1/redeem");
    std::vector<std::string> ours;
    for (const auto& [name, value] : redeem.headers) {
        if (name.rfind("X-", 0) == 0 || name == "Content-Type" || name == "Authorization") {
            ours.push_back(name);
        }
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"X-App-Id", "X-Timestamp", "X-Sign", "Content-Type",
                                              "Authorization"}));
    ASSERT_NE(redeem.Header("X-Timestamp"), nullptr);
    EXPECT_EQ(*redeem.Header("X-App-Id"), "buspier-test");
    EXPECT_EQ(*redeem.Header("X-Sign"),
              RequestSigner::BuildSign("buspier-test", *redeem.Header("X-Timestamp"), AppSecret()));
    EXPECT_EQ(*redeem.Header("Content-Type"), "application/json");
    EXPECT_EQ(*redeem.Header("Authorization"), "Bearer bearer-token-for-the-wire-test");
}

TEST_F(GameServerApiWireTest, AuthenticatedGetWithoutTokenHasNoAuthorization) {
    // An empty session still sends the request, with the three signature headers only.
    RawHttpServer server(Always(RawHttpServer::Response(200, R"({"code":0,"data":null})")));
    GameServerApi api = Api(server);
    auto result = Await<CloudSaveLoadData>(
        [&](auto cb) { api.LoadCloudData(*host, "com.x.player data&1", cb); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_FALSE(result->Data);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/v1/gamedata/load?key=com.x.player%20data%261");
    EXPECT_NE(requests[0].Header("X-App-Id"), nullptr);
    EXPECT_NE(requests[0].Header("X-Timestamp"), nullptr);
    EXPECT_NE(requests[0].Header("X-Sign"), nullptr);
    EXPECT_EQ(requests[0].Header("Authorization"), nullptr);
    EXPECT_EQ(requests[0].Header("Content-Type"), nullptr);
    EXPECT_TRUE(requests[0].body.empty());
}

TEST_F(GameServerApiWireTest, LegalBundlePathCarriesTheLocaleOnlyWhenGiven) {
    // An empty locale asks for the bare path; another is escaped as URI data.
    RawHttpServer server(Always(RawHttpServer::Response(200, R"({"code":0,"data":{}})")));
    GameServerApi api = Api(server);
    for (const std::string locale : {"", "zh-CN", "a b/é"}) {
        auto r = Await<LoginLegalBundleResponseData>(
            [&](auto cb) { api.GetLoginLegalBundle(*host, locale, cb); });
        ASSERT_TRUE(r && r->Success);
    }
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/api/v1/legal/login-bundle");
    EXPECT_EQ(requests[1].target, "/api/v1/legal/login-bundle?locale=zh-CN");
    EXPECT_EQ(requests[2].target, "/api/v1/legal/login-bundle?locale=a%20b%2F%C3%A9");
}

TEST_F(GameServerApiWireTest, UnauthorizedEnvelopeKeepsTheBodyAndEmptiesTheSession) {
    // HTTP 401 with a JSON envelope: failure, raw body kept, session cleared and saved.
    const std::string body = R"({"code":40100,"message":"unauthorized","data":null})";
    RawHttpServer server(Always(RawHttpServer::Response(401, body)));
    GameServerApi api = Api(server);
    session->Token = "token-about-to-be-rejected-0001";
    RegisterSecret(session->Token);
    session->UserId = "u1";
    session->ExpiresAt = JwtSession::NowSeconds() + 7200;
    ASSERT_TRUE(session->Save());
    auto result = Redeem(api);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 401);
    EXPECT_EQ(result->RawBody, body);
    EXPECT_TRUE(session->Token.empty());
    EXPECT_TRUE(session->UserId.empty());
    JwtSession stored = JwtSession::Load();
    EXPECT_TRUE(stored.Token.empty());
    EXPECT_EQ(stored.ExpiresAt, 0);
}

TEST_F(GameServerApiWireTest, BusinessErrorWith401AlsoClearsTheSession) {
    // A 401 reaching the envelope path (a transport that passes 401 through) clears as well.
    GameServerApi api = MakeApi("http://127.0.0.1:1", "");
    session->Token = "token-cleared-on-the-business-path";
    NetworkResponse response{true, 401, R"({"code":5,"message":"expired"})", ""};
    auto result = api.ParseResponse<nlohmann::json>(&response);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, "expired");
    EXPECT_TRUE(session->Token.empty());
    auto none = api.ParseResponse<nlohmann::json>(nullptr);
    EXPECT_EQ(none.ErrorMessage, "Network layer returned no response.");
    EXPECT_EQ(none.StatusCode, 0);
}

TEST_F(GameServerApiWireTest, SignaturesAreRecomputedEachSecond) {
    // Two requests a second apart carry different timestamps and signatures.
    GameServerApi api = MakeApi("https://game.example/", "");
    NetworkRequest first = api.BuildRequest("/api/v1/redeem", "POST", "{}", true);
    Driver().Clock().SetUtcMillis(Driver().Clock().UtcNowMillis() + 1000);
    NetworkRequest second = api.BuildRequest("/api/v1/redeem", "POST", "{}", true);
    EXPECT_EQ(first.Url, "https://game.example/api/v1/redeem");
    EXPECT_NE(*first.FindHeader("X-Timestamp"), *second.FindHeader("X-Timestamp"));
    EXPECT_NE(*first.FindHeader("X-Sign"), *second.FindHeader("X-Sign"));
    EXPECT_EQ(std::stoll(*second.FindHeader("X-Timestamp")),
              std::stoll(*first.FindHeader("X-Timestamp")) + 1);
    EXPECT_EQ(second.TimeoutSeconds, 10);
    EXPECT_EQ(first.FindHeader("Authorization"), nullptr);
}

TEST_F(GameServerApiWireTest, LongReplyIsTrimmedAndMaskedInTheLog) {
    // A 5,000-character body is logged cut to 1200 characters plus the marker, its token shown
    // as the first 8 characters and the length.
    const std::string token = "tok_" + std::string(60, 'Z') + "_end";
    RegisterSecret(token);
    std::string body = R"({"code":0,"message":"","data":{"token":")" + token + R"(","padding":")" +
                       std::string(5000, 'p') + R"("}})";
    RawHttpServer server(Always(RawHttpServer::Response(200, body)));
    GameServerApi api = Api(server);
    auto result = Redeem(api);
    ASSERT_TRUE(result && result->Success);
    EXPECT_EQ(result->RawBody, body);

    std::string line;
    for (const auto& l : Logs().Lines()) {
        if (l.text.find("]: response ") != std::string::npos) line = l.text;
    }
    ASSERT_FALSE(line.empty());
    std::string logged = line.substr(line.find("rawBody=") + 8);
    EXPECT_EQ(logged.size(), 1200u + std::string("...<truncated>").size());
    EXPECT_EQ(logged.substr(1200), "...<truncated>");
    EXPECT_NE(logged.find("\"token\":\"tok_ZZZZ...(" + std::to_string(token.size()) + ")\""),
              std::string::npos)
        << logged.substr(0, 200);
    EXPECT_EQ(line.find(token), std::string::npos);
}

TEST_F(GameServerApiWireTest, InactiveHostAnswersAtOnce) {
    // A host whose object is inactive cannot run the routine: the callback hears so at once.
    RawHttpServer server(Always(RawHttpServer::Response(200, R"({"code":0})")));
    GameServerApi api = Api(server);
    host->gameObject().SetActive(false);
    std::optional<ServiceResult<RedeemResponseData>> result;
    api.Redeem(*host, RedeemRequest{"X"}, [&](auto r) { result = std::move(r); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorMessage, "Request host is inactive.");
}

TEST_F(GameServerApiWireTest, DestroyedHostCancelsTheExchangeQuietly) {
    // The host dies mid-request: no callback, no crash, and the API may outlive nothing.
    RawHttpServer server([](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"", true};
    });
    bool called = false;
    {
        GameServerApi api = Api(server);
        api.Redeem(*host, RedeemRequest{"X"}, [&](auto) { called = true; });
    }
    ASSERT_TRUE(Pump([&] { return !server.Requests().empty(); }, 5));
    GameObject::Destroy(&host->gameObject());
    host = nullptr;
    Driver().StepFrames(5);
    EXPECT_FALSE(called);
}

}  // namespace
