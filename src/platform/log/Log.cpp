/*
 * Each line goes first to stderr, if enabled and at or above its level, then to the sinks in the
 * order they were added. LogCapture and FileLogSink add themselves on construction and remove
 * themselves on destruction, so the shared list holds them just while they live.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace {
struct LogState {
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    if (s.stderrEnabled && level >= s.stderrLevel) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                     line.data());
    }
    // The list is walked in place, so a sink must not add or remove sinks from its Write.
    for (LogSink* sink : s.sinks) sink->Write(level, line);
}

// Duplicates are kept: a sink added twice gets each line twice, and one RemoveSink drops both
// entries.
void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view line) {
    // The text is copied because Info, Warning and Error pass a view of a temporary string.
    lines.push_back({level, std::string(line)});
}

int LogCapture::Count(LogLevel level, std::string_view part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(part) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

FileLogSink::FileLogSink(const std::string& path) : file(std::fopen(path.c_str(), "a")) {
    // A file that cannot be opened leaves the sink unregistered, so Write does not meet a null
    // file through Log.
    if (file) Log::AddSink(this);
}

FileLogSink::~FileLogSink() {
    if (!file) return;
    Log::RemoveSink(this);
    std::fclose(file);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    std::fprintf(file, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
    // Flushed line by line, so what was logged is already handed to the system if the process then
    // aborts.
    std::fflush(file);
}
