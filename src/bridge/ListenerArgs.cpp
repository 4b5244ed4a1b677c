/*
 * Parses the JSON text of a host call and reads its arguments by position, checking the shape at
 * each step. Parse is the way in; the readers then fetch a value through At, convert it with
 * ReadString and return false through Fail when something doesn't fit. Callers can chain reads and
 * ask for the reason afterwards, since the object keeps it.
 */
#include "bridge/ListenerArgs.h"

#include "bridge/ToMainThread.h"
#include "platform/log/Log.h"

namespace Zintra {

namespace {
// Leaves out untouched when the value is neither null nor a string.
bool ReadString(const nlohmann::json& v, std::string& out) {
    if (v.is_null()) {
        out.clear();
        return true;
    }
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}
}  // namespace

std::optional<ListenerArgs> ListenerArgs::Parse(std::string_view json, std::string& error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value instead
    // of throwing on the host's thread.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        error = "arguments are not a JSON array";
        return std::nullopt;
    }
    return ListenerArgs(std::move(parsed));
}

// The pointer refers into args and is valid only while this object lives. A null return has
// already recorded the reason, so callers just return false.
const nlohmann::json* ListenerArgs::At(size_t index) {
    if (index >= args.size()) {
        Fail("argument " + std::to_string(index) + " is missing");
        return nullptr;
    }
    return &args[index];
}

bool ListenerArgs::Fail(std::string reason) {
    // Keeps the first reason, as later failures are often only its consequence. The constant false
    // lets a reader write "return Fail(...)".
    if (error.empty()) error = std::move(reason);
    return false;
}

bool ListenerArgs::String(size_t index, std::string& out) {
    const nlohmann::json* v = At(index);
    if (!v) return false;
    if (!ReadString(*v, out)) return Fail("argument " + std::to_string(index) + " is not a string");
    return true;
}

bool ListenerArgs::Text(size_t index, std::string& out) {
    const nlohmann::json* v = At(index);
    if (!v) return false;
    if (v->is_object()) {
        auto it = v->find("toString");
        // A toString that is present but null counts as text and reads as empty; a missing one or
        // one of another type is a failure.
        if (it == v->end() || !ReadString(*it, out)) {
            return Fail("argument " + std::to_string(index) + " has no text");
        }
        return true;
    }
    if (!ReadString(*v, out)) return Fail("argument " + std::to_string(index) + " is not text");
    return true;
}

bool ListenerArgs::Field(size_t index, const char* getter, std::string& out) {
    const nlohmann::json* v = At(index);
    if (!v) return false;
    if (!v->is_object()) return Fail("argument " + std::to_string(index) + " is not an object");
    auto it = v->find(getter);
    // A missing getter fails, while one that is present with null succeeds with an empty string.
    if (it == v->end()) return Fail(std::string(getter) + " is missing");
    if (!ReadString(*it, out)) return Fail(std::string(getter) + " is not a string");
    return true;
}

bool ListenerArgs::FieldList(size_t index, const char* getter, std::vector<std::string>& out) {
    const nlohmann::json* v = At(index);
    if (!v) return false;
    if (!v->is_object()) return Fail("argument " + std::to_string(index) + " is not an object");
    auto it = v->find(getter);
    if (it == v->end()) return Fail(std::string(getter) + " is missing");
    // Cleared only once the getter is found, so earlier failures leave the caller's list as it
    // was. A bad item leaves a partial list: ["a", 3] returns false with "a" in out, so out is
    // meaningful only after true.
    out.clear();
    if (it->is_null()) return true;
    if (!it->is_array()) return Fail(std::string(getter) + " is not a list");
    for (const nlohmann::json& item : *it) {
        std::string s;
        if (!ReadString(item, s)) return Fail(std::string(getter) + " holds a non-string");
        out.push_back(std::move(s));
    }
    return true;
}

void ListenerArgs::ReportMalformed(std::string_view who, std::string_view method,
                                   std::string reason) {
    // The views may point at the host's buffers, which need not exist when the task runs, so the
    // task owns copies.
    ToMainThread::PostTask(
        [who = std::string(who), method = std::string(method), reason = std::move(reason)] {
            Log::Error("{}: dropped a malformed answer {}: {}", who, method, reason);
        });
}

}  // namespace Zintra
