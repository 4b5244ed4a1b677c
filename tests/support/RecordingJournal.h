#pragma once
// RecordingJournal: keeps the analytics a test session sends, one line each: "<id> <description>"
// for a numbered event, "<name>/<argument count>" for a named behaviour. Install it with
// Zintra::EventJournal::Installation for the test's length.
#include "bridge/EventJournal.h"

#include <string>
#include <vector>

struct RecordingJournal : Zintra::IEventJournal {
    std::vector<std::string> lines;
    void RecordBehaviour(std::int32_t id, const std::string& desc,
                         const Zintra::UserInfo&) override {
        lines.push_back(std::to_string(id) + " " + desc);
    }
    void RecordTrigger(const std::string& name, const std::vector<std::string>& args,
                       const Zintra::UserInfo&) override {
        lines.push_back(name + "/" + std::to_string(args.size()));
    }
};
