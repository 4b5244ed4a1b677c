#pragma once
// Log: the game's one way to report. Three levels; every line goes to each installed sink.
// Main thread only (the engine has no threads of its own). Sinks are owned by the caller that
// installs them and must be removed before they die; the stderr sink is always there unless
// muted (tests mute it and read a capture instead).
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    static void SetStderrEnabled(bool enabled);
    // Lowest level written to stderr (the game runs at Info; tests keep stderr for errors only).
    static void SetStderrLevel(LogLevel level);
};

const char* LogLevelName(LogLevel level);

// Keeps every line written while it lives; tests read it.
class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    const std::vector<Line>& Lines() const { return lines; }
    // Number of lines at `level` whose text contains `part` (empty part: all of that level).
    int Count(LogLevel level, std::string_view part = {}) const;
    bool Contains(std::string_view part) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
};

// Writes each line to a file, appending; for the desktop executable's --log option.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool IsOpen() const { return file != nullptr; }
    void Write(LogLevel level, std::string_view line) override;

private:
    std::FILE* file = nullptr;
};
