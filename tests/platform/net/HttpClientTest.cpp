// The platform HTTP client over libcurl's multi interface, polled like a frame loop.
#include "platform/net/HttpClient.h"

#include "support/DevServerProcess.h"
#include "support/RawHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Polls until the transfer is done or 10 s of real time pass.
bool Finish(HttpClient& client, HttpClient::Transfer& t) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    long long frame = 0;
    while (!t.Done() && std::chrono::steady_clock::now() < deadline) {
        client.PollFrame(++frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return t.Done();
}

RawHttpServer::Behaviour Reply(int status, std::string body) {
    return [status, body](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{RawHttpServer::Response(status, body), false};
    };
}

TEST(HttpClientTest, SendsMethodBodyAndHeadersInOrder) {
    // What the caller built arrives as built; the reply body and status come back.
    RawHttpServer server(Reply(201, "created"));
    HttpClient client;
    HttpRequest req;
    req.url = server.BaseUrl() + "/path?q=1";
    req.method = "POST";
    req.body = R"({"a":1})";
    req.headers = {{"X-B", "2"}, {"X-A", "1"}, {"Content-Type", "application/json"}};
    auto t = client.Start(req);
    ASSERT_TRUE(Finish(client, *t));
    EXPECT_TRUE(t->Response().success);
    EXPECT_EQ(t->Response().statusCode, 201);
    EXPECT_EQ(t->Response().body, "created");
    EXPECT_EQ(t->Response().errorMessage, "");
    auto got = server.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].target, "/path?q=1");
    EXPECT_EQ(got[0].body, R"({"a":1})");
    std::vector<std::string> names;
    for (const auto& h : got[0].headers) {
        if (h.first.rfind("X-", 0) == 0) names.push_back(h.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"X-B", "X-A"}));
    EXPECT_EQ(got[0].Header("Expect"), nullptr);
}

TEST(HttpClientTest, StatusFromFourHundredIsAFailureWithTheBody) {
    // 404 fails but keeps status and body; 399 would not.
    RawHttpServer server(Reply(404, "missing"));
    HttpClient client;
    auto t = client.Start({server.BaseUrl() + "/x", "GET", "", {}, 5});
    ASSERT_TRUE(Finish(client, *t));
    EXPECT_FALSE(t->Response().success);
    EXPECT_EQ(t->Response().statusCode, 404);
    EXPECT_EQ(t->Response().body, "missing");
    EXPECT_EQ(t->Response().errorMessage, "HTTP error 404");
}

TEST(HttpClientTest, HeaderWithALineBreakIsRefusedBeforeSending) {
    // A value that would smuggle a second header never leaves the machine.
    RawHttpServer server(Reply(200, "ok"));
    HttpClient client;
    auto t = client.Start({server.BaseUrl(), "GET", "", {{"X-Token", "a\r\nX-Evil: 1"}}, 5});
    EXPECT_TRUE(t->Done());
    EXPECT_FALSE(t->Response().success);
    EXPECT_NE(t->Response().errorMessage.find("X-Token"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClientTest, RedirectsAreNotFollowed) {
    // A 302 is handed back as it is; signed headers never go to the other address.
    int calls = 0;
    RawHttpServer target([&calls](const RawHttpServer::Request&) {
        ++calls;
        return RawHttpServer::Reply{RawHttpServer::Response(200, "moved here"), false};
    });
    RawHttpServer server([&target](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"HTTP/1.1 302 Found\r\nLocation: " + target.BaseUrl() +
                                        "/\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                                    false};
    });
    HttpClient client;
    auto t = client.Start({server.BaseUrl(), "GET", "", {}, 5});
    ASSERT_TRUE(Finish(client, *t));
    EXPECT_EQ(t->Response().statusCode, 302);
    EXPECT_EQ(calls, 0);
}

TEST(HttpClientTest, CancelledAndOrphanedTransfersAreReleased) {
    // Dropping an unfinished transfer cancels it; the client may die before its transfers.
    RawHttpServer server([](const RawHttpServer::Request&) {
        return RawHttpServer::Reply{"", true};
    });
    auto client = std::make_unique<HttpClient>();
    auto dropped = client->Start({server.BaseUrl(), "GET", "", {}, 30});
    auto kept = client->Start({server.BaseUrl(), "GET", "", {}, 30});
    EXPECT_EQ(client->ActiveCount(), 2);
    client->Poll();
    dropped.reset();
    EXPECT_EQ(client->ActiveCount(), 1);
    client.reset();
    EXPECT_FALSE(kept->Done());
    kept.reset();
}

TEST(HttpClientTest, TlsNeedsTheServersCertificate) {
    // Against the devserver: trusted with its certificate, refused with the system store alone.
    DevServerProcess server({{"appId", "a"}, {"appSecret", "s"}});
    ASSERT_TRUE(server.Ready()) << server.Output();
    HttpRequest req{server.BaseUrl() + "/api/v1/redeem", "GET", "", {}, 5};

    HttpClient trusting(HttpClient::Options{server.CertFile()});
    auto ok = trusting.Start(req);
    ASSERT_TRUE(Finish(trusting, *ok));
    EXPECT_EQ(ok->Response().statusCode, 403) << ok->Response().errorMessage;  // unsigned
    EXPECT_NE(ok->Response().body.find("invalid_app_id"), std::string::npos);

    HttpClient system;
    auto refused = system.Start(req);
    ASSERT_TRUE(Finish(system, *refused));
    EXPECT_FALSE(refused->Response().success);
    EXPECT_EQ(refused->Response().statusCode, 0);
    EXPECT_NE(refused->Response().errorMessage.find("certificate"), std::string::npos)
        << refused->Response().errorMessage;
}

}  // namespace
