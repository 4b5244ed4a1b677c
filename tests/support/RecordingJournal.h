#pragma once
// RecordingJournal: keeps the analytics a test session sends. `lines` has one line each:
// "<id> <description>" for a numbered event, "<name>/<argument count>" for a named behaviour.
// `sent` keeps the same sends in order with the behaviours' arguments,
// "<name>(<arguments joined by ,>)", for tests that read a whole session row by row. Install it
// with Zintra::EventJournal::Installation for the test's length.
#include "bridge/EventJournal.h"

#include <string>
#include <vector>

struct RecordingJournal : Zintra::IEventJournal {
    std::vector<std::string> lines;
    std::vector<std::string> sent;
    void RecordBehaviour(std::int32_t id, const std::string& desc,
                         const Zintra::UserInfo&) override {
        lines.push_back(std::to_string(id) + " " + desc);
        sent.push_back(lines.back());
    }
    void RecordTrigger(const std::string& name, const std::vector<std::string>& args,
                       const Zintra::UserInfo&) override {
        lines.push_back(name + "/" + std::to_string(args.size()));
        std::string joined;
        for (const std::string& a : args) joined += (joined.empty() ? "" : ",") + a;
        sent.push_back(name + "(" + joined + ")");
    }
    void Clear() {
        lines.clear();
        sent.clear();
    }
};
