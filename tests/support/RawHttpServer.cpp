/*
 * A small loopback HTTP server that answers one connection at a time with whatever bytes a test's
 * behaviour returns. The constructor opens the socket and starts a thread in Run, which hands each
 * accepted connection to Serve; Serve reads one request, asks the behaviour, records the request
 * and replies. The behaviour is called on that thread, without the mutex held. The mutex guards
 * the recorded requests and the stalled connections.
 */
#include "support/RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::string* RawHttpServer::Request::Header(const std::string& name) const {
    for (const auto& h : headers) {
        // Names are kept as the client sent them and compared exactly, so case matters; of
        // repeated headers the first is returned.
        if (h.first == name) return &h.second;
    }
    return nullptr;
}

RawHttpServer::RawHttpServer(Behaviour b) : behaviour(std::move(b)) {
    listenFd = ListenOnLoopback(port);
    if (listenFd >= 0) thread = std::thread([this] { Run(); });
}

RawHttpServer::~RawHttpServer() {
    // The polls time out after 20 ms, so the loops soon see this flag. Joining before the close
    // keeps the thread from using a closed socket.
    stopping = true;
    if (thread.joinable()) thread.join();
    if (listenFd >= 0) ::close(listenFd);
    std::lock_guard lock(mutex);
    for (int fd : openFds) ::close(fd);
}

std::vector<RawHttpServer::Request> RawHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

void RawHttpServer::Run() {
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Serve(fd);
    }
}

void RawHttpServer::Serve(int fd) {
    std::string data;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::size_t headerEnd = std::string::npos;
    std::size_t need = 0;
    char buf[4096];
    // Ends when the request is complete, the client closes, 5 s pass or the server stops. Without
    // a full header block the request stays empty, but still goes to the behaviour and the record.
    while (!stopping && std::chrono::steady_clock::now() < deadline) {
        // The 4 is the blank-line mark: with headerEnd 60 and a length of 5, reading stops at 69
        // bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + need) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        if (headerEnd == std::string::npos) {
            // Searches from the start each time, since the mark may be split between two reads.
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                std::string lower = Lower(data.substr(0, headerEnd));
                // The leading line break ties the match to the start of a header line; the whole
                // pattern is 17 characters, so the number begins after it. Without this header
                // need stays 0 and the body is empty.
                auto cl = lower.find("\r\ncontent-length:");
                if (cl != std::string::npos) need = std::stoul(lower.substr(cl + 17));
            }
        }
    }
    Request req;
    if (headerEnd != std::string::npos) {
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        std::size_t sp1 = first.find(' ');
        std::size_t sp2 = first.find(' ', sp1 + 1);
        req.method = first.substr(0, sp1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from 4:
        // "/a".
        req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t end = head.find("\r\n", pos);
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(pos, end - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                // Strips leading spaces only; a value of nothing but spaces becomes empty.
                value.erase(0, value.find_first_not_of(' '));
                req.headers.emplace_back(line.substr(0, colon), value);
            }
            pos = end + 2;
        }
        // Bytes beyond the stated length are dropped; a body cut short is kept as far as it came.
        req.body = data.substr(headerEnd + 4, need);
    }
    Reply reply = behaviour ? behaviour(req) : Reply{};
    {
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // Requests().
        std::lock_guard lock(mutex);
        requests.push_back(req);
    }
    if (reply.stall) {
        std::lock_guard lock(mutex);
        openFds.push_back(fd);  // closed by the destructor
        return;
    }
    std::size_t sent = 0;
    while (sent < reply.bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

std::string RawHttpServer::Response(int status, const std::string& body,
                                    const std::string& contentType) {
    // The length is counted in bytes, and "Connection: close" matches Serve, which handles one
    // request per connection.
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

int RawHttpServer::UnusedPort() {
    int port = 0;
    // Listens briefly to learn a free port and then gives it up, so nothing of ours answers there.
    // Returns 0 if no socket could be opened.
    int fd = ListenOnLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}
