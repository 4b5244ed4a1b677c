/*
 * Turns entries into single JSON lines and back, and keeps them in a file that is opened afresh
 * for each append. Parse is strict, so ReadAll returns just the lines that form a whole entry, in
 * file order.
 */
#include "SoakJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace {
const char* KindName(SoakEntry::Kind kind) {
    switch (kind) {
        case SoakEntry::Kind::Start:
            return "start";
        case SoakEntry::Kind::Intent:
            return "intent";
        case SoakEntry::Kind::Done:
            return "done";
        case SoakEntry::Kind::Verified:
            return "verified";
    }
    return "?";
}
}  // namespace

std::string SoakJournal::Line(const SoakEntry& e) {
    nlohmann::json states = nlohmann::json::array();
    for (const SoakFacts& f : e.outcomes) states.push_back(f.ToJson());
    nlohmann::json j = {{"kind", KindName(e.kind)}, {"states", states}};
    if (!e.what.empty()) j["what"] = e.what;
    // Dumped without indentation, and JSON escapes a newline inside a string, so an entry never
    // spans two lines.
    return j.dump() + "\n";
}

std::optional<SoakEntry> SoakJournal::Parse(const std::string& line) {
    // The last argument turns exceptions off: a torn line gives a discarded value, which the
    // is_object test rejects.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string() || !j.contains("states") ||
        !j["states"].is_array() || j["states"].empty())
        return std::nullopt;
    SoakEntry e;
    const std::string kind = j["kind"].get<std::string>();
    bool known = false;
    for (auto k : {SoakEntry::Kind::Start, SoakEntry::Kind::Intent, SoakEntry::Kind::Done,
                   SoakEntry::Kind::Verified}) {
        if (kind == KindName(k)) {
            e.kind = k;
            known = true;
        }
    }
    if (!known) return std::nullopt;
    // Only an intent may list several states. The others record one observed profile, so a
    // different count marks a bad line.
    if (e.kind != SoakEntry::Kind::Intent && j["states"].size() != 1) return std::nullopt;
    if (j.contains("what") && j["what"].is_string()) e.what = j["what"].get<std::string>();
    for (const auto& s : j["states"]) {
        std::optional<SoakFacts> f = SoakFacts::FromJson(s);
        if (!f) return std::nullopt;
        e.outcomes.push_back(*f);
    }
    return e;
}

bool SoakJournal::Append(const SoakEntry& entry) const {
    const std::string line = Line(entry);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The line goes out in one write, and a short write counts as failure.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // fsync stands first in the condition so that it runs even when the write failed.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    return ok;
}

std::vector<SoakEntry> SoakJournal::ReadAll() const {
    std::vector<SoakEntry> entries;
    // A file that does not exist yet reads as an empty journal.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (std::optional<SoakEntry> e = Parse(line)) entries.push_back(std::move(*e));
    }
    return entries;
}
