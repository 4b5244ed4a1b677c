/*
 * Turns the host's listener calls into typed calls on AndroidChannelAgent. OnHostCall parses the
 * JSON arguments, picks a branch by method name, reads what that method needs and posts a task
 * with its own copy of the values. The game's callbacks are therefore not run from here; only the
 * message cache is written directly on the calling thread.
 */
#include "bridge/ChannelEventListener.h"

#include "bridge/AndroidChannelAgent.h"
#include "bridge/ChannelAgent.h"
#include "bridge/ListenerArgs.h"
#include "bridge/ToMainThread.h"

namespace Zintra {

namespace {
constexpr const char* kWho = "AndroidChannelAgent";

// Reads the login object's getters; false with the reason in `args` when one is missing.
bool ReadLogin(ListenerArgs& args, LoginData& d) {
    // The chain stops at the first getter that fails, so the error left in `args` belongs to that
    // one. `d` may be half filled by then and must be dropped.
    return args.Field(0, "GetAccountId", d.accountId) && args.Field(0, "GetToken", d.token) &&
           args.Field(0, "GetUserName", d.userName) && args.Field(0, "GetError", d.error) &&
           args.FieldList(0, "GetDynamicParams", d.DynamicParams) &&
           args.Field(0, "GetTimeStamp", d.timeStamp);
}
}  // namespace

const std::string& ChannelEventListener::InterfaceName() const {
    // The interface returns a reference, so the string has to outlive the call.
    static const std::string name = AndroidChannelAgent::kListenerInterface;
    return name;
}

void ChannelEventListener::OnHostCall(std::string_view method, std::string_view argumentsJson) {
    std::string error;
    std::optional<ListenerArgs> parsed = ListenerArgs::Parse(argumentsJson, error);
    if (!parsed) {
        ListenerArgs::ReportMalformed(kWho, method, error);
        return;
    }
    ListenerArgs& args = *parsed;
    std::string text;
    // A branch that succeeds posts and returns. One whose argument cannot be read falls through to
    // the report at the end, so a bad "onLogin" posts nothing.
    if (method == "onInit") {
        if (args.String(0, text)) {
            // Captured by value: `text` is a local and is gone once this call returns, which may
            // be before the task runs.
            ToMainThread::PostTask([text] { AndroidChannelAgent::OnInit(text); });
            return;
        }
    } else if (method == "onLogin") {
        LoginData data;
        if (ReadLogin(args, data)) {
            ToMainThread::PostTask([data] { AndroidChannelAgent::OnLogin(data); });
            return;
        }
    } else if (method == "onLogout") {
        if (args.Text(0, text)) {
            ToMainThread::PostTask([text] { AndroidChannelAgent::OnLogout(text); });
            return;
        }
    } else if (method == "onRefreshUserInfo") {
        ToMainThread::PostTask([] { AndroidChannelAgent::OnRefreshUserInfo(); });
        return;
    } else if (method == "onRequestExit") {
        ToMainThread::PostTask([] { AndroidChannelAgent::OnRequestExit(); });
        return;
    } else if (method == "onMessage") {
        if (args.String(0, text)) {
            // The pause state is wanted at once, even by a frame that is not drained yet.
            ChannelAgent::CacheMessage(text);
            ToMainThread::PostTask([text] { AndroidChannelAgent::OnMessage(text); });
            return;
        }
    } else {
        // Returns here because no argument was read, so args.Error() would have no reason to give.
        ListenerArgs::ReportMalformed(kWho, method, "unknown listener method");
        return;
    }
    ListenerArgs::ReportMalformed(kWho, method, args.Error());
}

}  // namespace Zintra
