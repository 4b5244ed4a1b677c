/*
 * Carries text lines over a descriptor: Send loops until the whole line is out, and Next collects
 * bytes in `buffer` until a newline completes a line. Bytes past that newline stay for the next
 * call.
 */
#include "SoakLink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

bool SoakLink::Send(const std::string& line) const {
    const std::string out = line + "\n";
    size_t written = 0;
    while (written < out.size()) {
        const ssize_t n = ::write(fd, out.data() + written, out.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> SoakLineReader::Next(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        // The buffer is served before the end or the deadline is looked at, so lines that arrived
        // together are all returned, even after the other side closed. A timeout of 0 gives only a
        // line already buffered.
        if (const size_t nl = buffer.find('\n'); nl != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            return line;
        }
        if (ended) return std::nullopt;
        int wait = -1;
        if (timeoutMs >= 0) {
            // Worked out again each round, since a line may arrive in several pieces and they
            // share one deadline.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            wait = static_cast<int>(left.count());
        }
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        // A signal (the soak asked to stop) ends the wait like a timeout.
        if (r < 0 && errno == EINTR) return std::nullopt;
        if (r == 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A read error is treated like the end of the stream, and the flag tells callers this
            // apart from a timeout.
            ended = true;
            continue;
        }
        buffer.append(chunk, static_cast<size_t>(n));
    }
}
