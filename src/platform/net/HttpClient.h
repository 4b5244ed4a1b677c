#pragma once
// HttpClient: HTTP(S) over libcurl's multi interface, with no threads of its own. Start() begins
// a transfer and returns at once; Poll() drives every transfer a little without blocking and is
// meant to be called once per frame by whoever waits (the online layer's request routines).
//
// TLS peer and host verification are always on, against the system CA bundle or, when
// `caFile` is given, that file alone (a local development server's certificate). Redirects are
// not followed, so signed headers and credentials never go to another host. Headers holding a
// line break are refused before anything is sent. A response body above 32 MiB is cut off with
// an error.
//
// Ownership: the client and every Transfer may die in any order; destroying a Transfer that
// has not finished cancels it and frees its curl handle. Main thread only.
// Failures are never thrown: they arrive as a finished Transfer whose response has
// success == false and an error text.
#include "platform/net/HttpRequest.h"

#include <memory>
#include <string>

class HttpClient {
public:
    struct Options {
        std::string caFile;  // empty: the system's trusted certificates
    };

    class Transfer {
    public:
        ~Transfer();
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        bool Done() const;
        // Valid once Done().
        const HttpResponse& Response() const;

    private:
        friend class HttpClient;
        struct State;
        Transfer() = default;
        std::shared_ptr<State> state;
    };

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::unique_ptr<Transfer> Start(const HttpRequest& request);
    // Moves all transfers on; finished ones become Done(). Never blocks.
    void Poll();
    // Polls at most once for each distinct frame number.
    void PollFrame(long long frame);
    int ActiveCount() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};
