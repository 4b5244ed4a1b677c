/*
 * Plays the host from two sides that share one mutex. Calls from the game are turned into text and
 * logged, then answered from the script maps; objects are plain ids mapped to class names, so a
 * released one can be told from a live one. The other side is a worker thread that takes jobs from
 * a queue in order, with `busy` marking a job under way. The script maps are read outside the
 * mutex, so set them up on the thread that makes the calls.
 */
#include "support/ScriptedHost.h"

#include <fmt/format.h>

namespace {
const char* const kKnownClasses[] = {
    "com.teskol.channelagent.IEventListener",    "com.teskol.channelagent.UserInfo",
    "com.teskol.channelagent.ChannelRequest",    "com.teskol.nativeaccess.DeviceTool",
    "com.teskol.nativeaccess.DialogManager",     "com.teskol.nativeaccess.ImagePicker",
    "com.teskol.nativeaccess.ApplicationNative",
};
}  // namespace

// `worker` is the last member declared, so the mutex, the queue and the flags exist before the
// thread starts. Filling `classes` afterwards is no race, as Work does not touch it.
ScriptedHost::ScriptedHost() : worker([this] { Work(); }) {
    for (const char* c : kKnownClasses) classes.insert(c);
}

ScriptedHost::~ScriptedHost() {
    {
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void ScriptedHost::Work() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [&] { return stopping || !jobs.empty(); });
        // Stopping alone does not end the loop: with two jobs still queued at destruction, both
        // run before the thread returns.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        // The job runs without the mutex, so it may call back into this host or queue more jobs
        // without a deadlock. `busy` covers the time when the job has left the queue but has not
        // finished.
        guard.unlock();
        job();
        guard.lock();
        busy = false;
        if (jobs.empty()) idle.notify_all();
    }
}

void ScriptedHost::RunOnHostThread(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> guard(lock);
        jobs.push_back(std::move(job));
    }
    wake.notify_all();
}

void ScriptedHost::Send(std::shared_ptr<IHostListener> listener, std::string method,
                        std::string json) {
    // The job holds its own shared_ptr, which keeps the listener alive until the call has run.
    RunOnHostThread([listener = std::move(listener), method = std::move(method),
                     json = std::move(json)] { listener->OnHostCall(method, json); });
}

void ScriptedHost::WaitIdle() {
    std::unique_lock<std::mutex> guard(lock);
    // Not to be called from a job: `busy` stays true until that job returns, so the wait would
    // never end.
    idle.wait(guard, [&] { return jobs.empty() && !busy; });
}

std::vector<ScriptedHost::RecordedCall> ScriptedHost::Calls() const {
    std::lock_guard<std::mutex> guard(lock);
    return calls;
}

std::vector<std::string> ScriptedHost::CallTexts() const {
    std::vector<std::string> out;
    // Calls() locks and returns a copy; taking the mutex here as well would deadlock, as it is not
    // recursive.
    for (const RecordedCall& c : Calls()) {
        out.push_back(fmt::format("{}.{}({})", c.target, c.method, fmt::join(c.args, ", ")));
    }
    return out;
}

void ScriptedHost::ClearCalls() {
    std::lock_guard<std::mutex> guard(lock);
    calls.clear();
}

int ScriptedHost::LiveObjects() const {
    std::lock_guard<std::mutex> guard(lock);
    return static_cast<int>(objects.size());
}

std::vector<std::shared_ptr<IHostListener>> ScriptedHost::Listeners() const {
    std::lock_guard<std::mutex> guard(lock);
    return listeners;
}

std::shared_ptr<IHostListener> ScriptedHost::LastListener(const std::string& interfaceName) const {
    std::lock_guard<std::mutex> guard(lock);
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if ((*it)->InterfaceName() == interfaceName) return *it;
    }
    return nullptr;
}

bool ScriptedHost::FindClass(std::string_view className) {
    // Counted first, so a lookup that throws or finds nothing still shows in ClassLookups.
    ++classLookups;
    if (!classLookupError.empty()) throw HostError(classLookupError);
    return present && classes.count(className) > 0;
}

HostObject ScriptedHost::CurrentActivity() {
    if (!activityError.empty()) throw HostError(activityError);
    std::lock_guard<std::mutex> guard(lock);
    // Made on the first request and handed out again afterwards; LiveObjects counts it from then
    // on.
    if (!activity) {
        activity = HostObject{nextObject++};
        objects[activity.id] = "activity";
    }
    return activity;
}

HostObject ScriptedHost::Make(const std::string& className) {
    std::lock_guard<std::mutex> guard(lock);
    // Ids go up and are not reused, so a stale handle cannot come to mean a newer object.
    HostObject o{nextObject++};
    objects[o.id] = className;
    return o;
}

HostObject ScriptedHost::NewObject(std::string_view className) {
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back({"new", std::string(className), {}});
    }
    // Creation is scripted under the key "new " plus the class name, and was logged above, so a
    // failed attempt is recorded too. The block above has let go of the mutex, which Make takes
    // again.
    if (auto t = throws.find("new " + std::string(className)); t != throws.end()) {
        throw HostError(t->second);
    }
    return Make(std::string(className));
}

HostValue ScriptedHost::CallStatic(std::string_view className, std::string_view method,
                                   const HostArgs& args) {
    return Record("static " + std::string(className), method, args);
}

HostValue ScriptedHost::Call(HostObject target, std::string_view method, const HostArgs& args) {
    std::string targetName;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = objects.find(target.id);
        targetName = it == objects.end() ? "<released object>" : it->second;
    }
    return Record(targetName, method, args);
}

void ScriptedHost::Release(HostObject object) {
    std::lock_guard<std::mutex> guard(lock);
    // The activity stays live whatever the game releases.
    if (object == activity) return;
    objects.erase(object.id);
}

HostValue ScriptedHost::Record(std::string target, std::string_view method, const HostArgs& args) {
    RecordedCall call{std::move(target), std::string(method), {}};
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const HostValue& v : args) {
            std::string text;
            if (std::holds_alternative<std::monostate>(v)) {
                text = "null";
            } else if (const auto* b = std::get_if<bool>(&v)) {
                text = *b ? "bool true" : "bool false";
            } else if (const auto* i = std::get_if<std::int32_t>(&v)) {
                text = "int " + std::to_string(*i);
            } else if (const auto* s = std::get_if<std::string>(&v)) {
                text = "string " + *s;
            } else if (const auto* a = std::get_if<std::vector<std::string>>(&v)) {
                text = fmt::format("string[] [{}]", fmt::join(*a, ","));
            } else if (const auto* o = std::get_if<HostObject>(&v)) {
                auto it = objects.find(o->id);
                text = "object " + (it == objects.end() ? std::string("<released>") : it->second);
            } else if (const auto* l = std::get_if<std::shared_ptr<IHostListener>>(&v)) {
                text = "listener " + (*l ? (*l)->InterfaceName() : std::string("<null>"));
                // Kept so that the test can find the listener later and call it through Send; a
                // null one is logged but not stored.
                if (*l) listeners.push_back(*l);
            }
            call.args.push_back(std::move(text));
        }
        calls.push_back(call);
    }
    // A scripted error wins over an object answer, and that over a plain answer; an unscripted
    // method returns null. With both Throw and Answer set for one method, the call throws. The
    // mutex is free by now because Make locks it.
    if (auto t = throws.find(method); t != throws.end()) throw HostError(t->second);
    if (auto o = objectAnswers.find(method); o != objectAnswers.end()) return Make(o->second);
    if (auto a = answers.find(method); a != answers.end()) return a->second;
    return std::monostate{};
}
