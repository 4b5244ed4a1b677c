#pragma once
// FileEventJournal: appends each event as one JSON line to a file:
//   {"time":"2025-03-01T10:00:00.250Z","id":1010005,"description":"MainGameLevelFinish5",
//    "user":{"accountId":"u1","roleLevel":4,"currency":800}}
//   {"time":"...","name":"itemtimes","arguments":["3"],"user":{...}}
// The time is the engine clock's UTC time (the system clock outside an engine). Owned by
// whoever installs it (the desktop launcher). Main thread. A file that cannot be opened makes
// IsOpen false and every record a no-op; a failed write logs one error and stops the journal.
#include "bridge/EventJournal.h"

#include <cstdio>
#include <string>

namespace Zintra {

class FileEventJournal final : public IEventJournal {
public:
    explicit FileEventJournal(const std::string& path);
    ~FileEventJournal() override;
    FileEventJournal(const FileEventJournal&) = delete;
    FileEventJournal& operator=(const FileEventJournal&) = delete;

    bool IsOpen() const { return file != nullptr; }
    void RecordBehaviour(std::int32_t behId, const std::string& desc,
                         const UserInfo& user) override;
    void RecordTrigger(const std::string& name, const std::vector<std::string>& args,
                       const UserInfo& user) override;

private:
    void WriteLine(const std::string& line);

    std::string path;
    std::FILE* file = nullptr;
};

}  // namespace Zintra
