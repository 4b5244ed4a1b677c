#pragma once
// ScriptedHost: a stand-in for the Android host behind HostBridge. It records every call the game
// makes (activity, static or object method, with the arguments in order and their types), answers
// from a script (a result or a thrown HostError per method), and calls the game's listeners from
// a thread of its own, as the real SDK does. Install it with HostBridge::Installation.
//
// Calls arrive on the main thread; Send and WaitIdle are for the test's main thread too, the
// listener calls themselves run on the host thread.
#include "platform/host/HostBridge.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class ScriptedHost final : public IHostBridge {
public:
    struct RecordedCall {
        std::string target;  // "activity", "static <class>", or the class of the object called
        std::string method;
        std::vector<std::string> args;  // "string abc", "int 3", "bool true", "string[] [a,b]",
                                        // "null", "object <class>", "listener <interface>"
    };

    // Knows the channel SDK's classes and the utility classes, and has an activity.
    ScriptedHost();
    ~ScriptedHost() override;

    // The script.
    void SetPresent(bool present) { this->present = present; }
    void RemoveClass(const std::string& name) { classes.erase(name); }
    void ThrowOnClassLookup(std::string message) { classLookupError = std::move(message); }
    void ThrowOnActivity(std::string message) { activityError = std::move(message); }
    // Calls of `method` (on any target) answer `result`.
    void Answer(const std::string& method, HostValue result) {
        answers[method] = std::move(result);
    }
    // Calls of `method` answer a fresh object of class `className`.
    void AnswerObject(const std::string& method, const std::string& className) {
        objectAnswers[method] = className;
    }
    // Calls of `method` throw HostError(message).
    void Throw(const std::string& method, std::string message) {
        throws[method] = std::move(message);
    }

    // What the game did.
    std::vector<RecordedCall> Calls() const;
    // "target.method(arg, arg)" per call, for compact comparisons.
    std::vector<std::string> CallTexts() const;
    void ClearCalls();
    int LiveObjects() const;
    int ClassLookups() const { return classLookups; }
    // The listeners the game handed over, in order.
    std::vector<std::shared_ptr<IHostListener>> Listeners() const;
    std::shared_ptr<IHostListener> LastListener(const std::string& interfaceName) const;

    // Calls `listener`'s method on the host thread (queued, in order).
    void Send(std::shared_ptr<IHostListener> listener, std::string method, std::string json);
    // Runs any job on the host thread.
    void RunOnHostThread(std::function<void()> job);
    // Returns once every queued listener call has run.
    void WaitIdle();
    std::thread::id ThreadId() const { return worker.get_id(); }

    // IHostBridge
    bool IsPresent() const override { return present; }
    bool FindClass(std::string_view className) override;
    HostObject CurrentActivity() override;
    HostObject NewObject(std::string_view className) override;
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const HostArgs& args) override;
    HostValue Call(HostObject target, std::string_view method, const HostArgs& args) override;
    void Release(HostObject object) override;

private:
    HostValue Record(std::string target, std::string_view method, const HostArgs& args);
    HostObject Make(const std::string& className);
    void Work();

    bool present = true;
    int classLookups = 0;
    std::set<std::string, std::less<>> classes;
    std::string classLookupError;
    std::string activityError;
    std::map<std::string, HostValue, std::less<>> answers;
    std::map<std::string, std::string, std::less<>> objectAnswers;
    std::map<std::string, std::string, std::less<>> throws;

    mutable std::mutex lock;
    std::vector<RecordedCall> calls;
    std::vector<std::shared_ptr<IHostListener>> listeners;
    std::map<std::uint64_t, std::string> objects;  // live object id -> class
    std::uint64_t nextObject = 1;
    HostObject activity;

    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};
