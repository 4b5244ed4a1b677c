#pragma once
// RawHttpServer: a tiny misbehaving HTTP server on 127.0.0.1 for transport tests. It accepts
// connections on a thread of the test, reads one request each (headers and a Content-Length
// body), records it, and then does what the test asked: send some raw bytes and close, or hold
// the connection open without answering. Loopback only; every wait is bounded; the destructor
// closes all sockets and joins the thread.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class RawHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;                                        // path and query
        std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
        std::string body;
        const std::string* Header(const std::string& name) const;  // exact name, first match
    };
    struct Reply {
        std::string bytes;   // sent as they stand
        bool stall = false;  // send nothing and keep the connection open
    };
    using Behaviour = std::function<Reply(const Request&)>;

    explicit RawHttpServer(Behaviour behaviour);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int Port() const { return port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::vector<Request> Requests() const;

    // A whole HTTP/1.1 response with Content-Length and "Connection: close".
    static std::string Response(int status, const std::string& body,
                                const std::string& contentType = "application/json");
    // A port on which nothing listens (bound, then closed).
    static int UnusedPort();

private:
    void Run();
    void Serve(int fd);

    Behaviour behaviour;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::vector<int> openFds;
    std::thread thread;
};
