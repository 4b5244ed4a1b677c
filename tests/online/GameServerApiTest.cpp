// GameServerApi against the real development server over HTTPS on loopback.
#include "online/GameServerApi.h"

#include "online/OnlineTestSupport.h"
#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>

using namespace Kelto;
using namespace OnlineTest;

namespace {

class GameServerApiDevServerTest : public OnlineFixture {
protected:
    void SetUp() override {
        server = std::make_unique<DevServerProcess>(DevSettings());
        ASSERT_TRUE(server->Ready()) << server->Output();
    }
    GameServerApi Api() { return MakeApi(server->BaseUrl(), server->CertFile()); }

    std::unique_ptr<DevServerProcess> server;
};

TEST_F(GameServerApiDevServerTest, SignInGrantsASessionThatTheSessionTakesOver) {
    // A listed identity token with accepted terms gets a token, the user id and an expiry.
    GameServerApi api = Api();
    auto result = SignIn(api, AliceIdToken());
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->Success) << result->ErrorMessage;
    EXPECT_EQ(result->StatusCode, 200);
    ASSERT_TRUE(result->Data);
    EXPECT_FALSE(result->Data->token.empty());
    EXPECT_EQ(result->Data->user_id, "alice");
    EXPECT_EQ(result->Data->display_name, "Player");
    EXPECT_TRUE(result->Data->is_new_user);
    EXPECT_EQ(result->Data->expires_in, 7200);
    EXPECT_TRUE(session->HasValidToken());
    EXPECT_FALSE(session->ShouldRefreshToken(3600));
    EXPECT_EQ(Logs().Count(LogLevel::Info, "GameServerApi["), 2);
}

TEST_F(GameServerApiDevServerTest, UnknownIdentityTokenIsRefused) {
    // An identity token outside the server's list never yields a session.
    GameServerApi api = Api();
    auto result = SignIn(api, "not-a-listed-token-123456");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 401);
    EXPECT_FALSE(result->Data);
    EXPECT_TRUE(session->Token.empty());
}

TEST_F(GameServerApiDevServerTest, CloudSaveRoundTripsPerUserAndKey) {
    // What alice saves she loads back; bob, signed in separately, sees nothing under that key.
    GameServerApi api = Api();
    ASSERT_TRUE(SignIn(api, AliceIdToken())->Success);
    const std::string key = "com.buspier.game.player_data";
    const std::string value = R"({"level":12,"coins":3400,"name":"A & B / ü"})";
    auto saved = Await<nlohmann::json>([&](auto cb) {
        api.SaveCloudData(*host, CloudSaveRequest{key, value}, cb);
    });
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->Success) << saved->ErrorMessage;

    auto loaded = Await<CloudSaveLoadData>([&](auto cb) { api.LoadCloudData(*host, key, cb); });
    ASSERT_TRUE(loaded && loaded->Success) << (loaded ? loaded->ErrorMessage : "");
    ASSERT_TRUE(loaded->Data);
    EXPECT_EQ(loaded->Data->value, value);
    EXPECT_FALSE(loaded->Data->updated_at.empty());

    ASSERT_TRUE(SignIn(api, BobIdToken())->Success);
    auto bobs = Await<CloudSaveLoadData>([&](auto cb) { api.LoadCloudData(*host, key, cb); });
    ASSERT_TRUE(bobs && bobs->Success);
    ASSERT_TRUE(bobs->Data);
    EXPECT_EQ(bobs->Data->value, "");
}

TEST_F(GameServerApiDevServerTest, GiftCodeRedeemsOncePerUser) {
    // The first redemption returns the code's reward; the second is a business error; another
    // user may still redeem it; an unknown code is refused.
    GameServerApi api = Api();
    ASSERT_TRUE(SignIn(api, AliceIdToken())->Success);
    auto redeem = [&](const std::string& code) {
        return Await<RedeemResponseData>(
            [&](auto cb) { api.Redeem(*host, RedeemRequest{code}, cb); });
    };
    auto first = redeem("welcome500");
    ASSERT_TRUE(first && first->Success) << (first ? first->ErrorMessage : "");
    ASSERT_TRUE(first->Data);
    EXPECT_EQ(first->Data->reward, nlohmann::json({{"rewards", {{"coin", 500}}}}));

    auto again = redeem("WELCOME500");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Success);
    EXPECT_EQ(again->StatusCode, 200);
    EXPECT_EQ(again->ErrorMessage, "code_already_redeemed");
    EXPECT_FALSE(again->RawBody.empty());

    auto unknown = redeem("NOPE");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->ErrorMessage, "invalid_code");

    ASSERT_TRUE(SignIn(api, BobIdToken())->Success);
    auto bob = redeem("WELCOME500");
    ASSERT_TRUE(bob && bob->Success);
}

TEST_F(GameServerApiDevServerTest, StaleConsentIsAnsweredWithTermsNotAccepted) {
    // A user who never accepted the current version must accept it; once accepted, a later
    // sign-in without the flag goes through.
    GameServerApi api = Api();
    auto refused = SignIn(api, BobIdToken(), false);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Success);
    EXPECT_EQ(refused->ErrorMessage, "terms_not_accepted");
    EXPECT_TRUE(SignIn(api, BobIdToken(), true)->Success);
    EXPECT_TRUE(SignIn(api, BobIdToken(), false)->Success);
}

TEST_F(GameServerApiDevServerTest, LegalBundlePerLocaleArrivesNormalized) {
    // The current bundle keeps the server's ids; the older single-document form gets derived
    // ids; an unknown locale falls back to the default one.
    GameServerApi api = Api();
    auto bundle = [&](const std::string& locale) {
        return Await<LoginLegalBundleResponseData>(
            [&](auto cb) { api.GetLoginLegalBundle(*host, locale, cb); });
    };
    auto en = bundle("en-US");
    ASSERT_TRUE(en && en->Success) << (en ? en->ErrorMessage : "");
    ASSERT_TRUE(en->Data);
    EXPECT_EQ(en->Data->policy_set_id, "v2");
    ASSERT_EQ(en->Data->documents.size(), 2u);
    EXPECT_EQ(en->Data->documents[0].document_id, "terms_of_service");
    EXPECT_EQ(en->Data->documents[1].document_id, "privacy_policy");
    EXPECT_EQ(en->Data->documents[1].checksum.size(), 32u);

    auto fr = bundle("fr-FR");
    ASSERT_TRUE(fr && fr->Success && fr->Data);
    ASSERT_EQ(fr->Data->documents.size(), 1u);
    EXPECT_EQ(fr->Data->documents[0].document_type, "terms_of_service");
    EXPECT_EQ(fr->Data->policy_set_id.rfind("compat_", 0), 0u);

    auto fallback = bundle("");
    ASSERT_TRUE(fallback && fallback->Success && fallback->Data);
    EXPECT_EQ(fallback->Data->policy_set_id, "v2");
}

TEST_F(GameServerApiDevServerTest, UnauthorizedReplyClearsAndSavesTheSession) {
    // A token the server does not know gets HTTP 401; the session is emptied and stored empty.
    session->Token = "stale-token-that-the-server-never-issued";
    RegisterSecret(session->Token);
    session->UserId = "alice";
    session->DisplayName = "Alice";
    session->ExpiresAt = JwtSession::NowSeconds() + 9000;
    ASSERT_TRUE(session->Save());
    GameServerApi api = Api();
    auto result = Await<CloudSaveLoadData>([&](auto cb) { api.LoadCloudData(*host, "k", cb); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 401);
    EXPECT_NE(result->RawBody.find("unauthorized"), std::string::npos);
    EXPECT_TRUE(session->Token.empty());
    EXPECT_EQ(session->ExpiresAt, 0);
    JwtSession stored = JwtSession::Load();
    EXPECT_TRUE(stored.Token.empty());
    EXPECT_TRUE(stored.UserId.empty());
    EXPECT_TRUE(stored.DisplayName.empty());
    EXPECT_EQ(stored.ExpiresAt, 0);
}

TEST_F(GameServerApiDevServerTest, WrongSecretIsRefusedWithoutTouchingTheSession) {
    // A request signed with another secret fails on the signature check (403), not as 401.
    GameServerApi api = Api();
    ASSERT_TRUE(SignIn(api, AliceIdToken())->Success);
    std::string token = session->Token;
    config->appSecret = "some-other-secret";
    auto result = Await<CloudSaveLoadData>([&](auto cb) { api.LoadCloudData(*host, "k", cb); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 403);
    EXPECT_EQ(session->Token, token);
}

TEST_F(GameServerApiDevServerTest, UntrustedCertificateFailsTheConnection) {
    // Without the server's certificate the system's trust store rejects it: verification is on.
    GameServerApi api = MakeApi(server->BaseUrl(), "");
    auto result = Await<LoginLegalBundleResponseData>(
        [&](auto cb) { api.GetLoginLegalBundle(*host, "en-US", cb); });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->StatusCode, 0);
    EXPECT_FALSE(result->ErrorMessage.empty());
}

}  // namespace
