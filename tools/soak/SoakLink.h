#pragma once
// SoakLink: the line protocol between the soak's parent and its child game. The child reports
// moments on one descriptor ("start", "intent <action> <values it changes>",
// "done", "upload", "uploaded", "untracked"); the parent answers "go" on the child's standard
// input when the child waits for it. Lines end with '\n'; nothing else is written there.
#include <optional>
#include <string>

class SoakLink {
public:
    explicit SoakLink(int fd) : fd(fd) {}
    // Writes the whole line (a newline is added); false when the other side is gone.
    bool Send(const std::string& line) const;
    int Fd() const { return fd; }

private:
    int fd;
};

// Reads lines from a descriptor without blocking longer than asked.
class SoakLineReader {
public:
    explicit SoakLineReader(int fd) : fd(fd) {}
    // The next line, waiting up to `timeoutMs` (-1: no limit); nullopt on timeout, on a signal
    // or at the end.
    std::optional<std::string> Next(int timeoutMs);
    bool Ended() const { return ended; }

private:
    int fd;
    std::string buffer;
    bool ended = false;
};
