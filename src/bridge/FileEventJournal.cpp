/*
 * Writes game events to a text file as JSON, one object per line. Both record methods build the
 * object with the time and user fields, serialise it and pass it to WriteLine, which owns the
 * error handling. The file pointer doubles as the state: null means closed, and records then
 * return at once.
 */
#include "bridge/FileEventJournal.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zintra {

namespace {
std::string NowText() {
    int64_t millis = 0;
    if (Engine::HasCurrent()) {
        millis = Engine::Current().GetClock().UtcNowMillis();
    } else {
        millis = SystemClock().UtcNowMillis();
    }
    const LocalDateTime t = CivilDate::FromMillis(millis);
    // Zero padding keeps the fields at a fixed width, so times sort as text: March gives "03" and
    // 5 milliseconds give ".005".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour,
                       t.minute, t.second, t.millisecond);
}

nlohmann::json UserJson(const UserInfo& user) {
    return {
        {"accountId", user.accountId}, {"roleLevel", user.roleLevel}, {"currency", user.currency}};
}
}  // namespace

FileEventJournal::FileEventJournal(const std::string& p)
    : path(p), file(std::fopen(p.c_str(), "a")) {}

FileEventJournal::~FileEventJournal() {
    if (file) std::fclose(file);
}

void FileEventJournal::RecordBehaviour(std::int32_t behId, const std::string& desc,
                                       const UserInfo& user) {
    if (!file) return;
    nlohmann::json line = {
        {"time", NowText()}, {"id", behId}, {"description", desc}, {"user", UserJson(user)}};
    // An indent of -1 puts the object on one line, and a line break inside the description is
    // escaped, so an event cannot spill over. The replace handler swaps invalid UTF-8 for a
    // substitute character where the default would throw.
    WriteLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileEventJournal::RecordTrigger(const std::string& name, const std::vector<std::string>& args,
                                     const UserInfo& user) {
    if (!file) return;
    nlohmann::json line = {
        {"time", NowText()}, {"name", name}, {"arguments", args}, {"user", UserJson(user)}};
    WriteLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileEventJournal::WriteLine(const std::string& line) {
    // One line per event, flushed at once, so a session that ends abruptly keeps what it sent.
    if (std::fprintf(file, "%s\n", line.c_str()) < 0 || std::fflush(file) != 0) {
        Log::Error("FileEventJournal: cannot write to {}; no more events are recorded", path);
        std::fclose(file);
        // Null stops later records at their first test and keeps the destructor from closing the
        // file a second time.
        file = nullptr;
    }
}

}  // namespace Zintra
