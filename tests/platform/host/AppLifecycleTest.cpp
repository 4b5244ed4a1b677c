/*
 * Registers listeners that log each callback as a word, sends a fixed run of notifications, and
 * compares the logs.
 */
#include "platform/host/AppLifecycle.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

class Recorder : public IAppLifecycleListener {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class AppLifecycleTest : public EngineFixture {};

TEST_F(AppLifecycleTest, ListenersHearPauseAndOneQuit) {
    // Pause and resume reach every listener; quit only once; a removed listener hears nothing.
    Recorder a, b;
    AppLifecycle::AddListener(&a);
    // If this second registration counted, each word would appear twice in a's log.
    AppLifecycle::AddListener(&a);  // once only
    AppLifecycle::AddListener(&b);
    AppLifecycle::NotifyPause(true);
    AppLifecycle::RemoveListener(&b);
    AppLifecycle::NotifyPause(false);
    AppLifecycle::NotifyQuit();
    AppLifecycle::NotifyQuit();
    // Comparing whole vectors checks order and count too: a second "quit" would give four entries
    // instead of three and fail.
    EXPECT_EQ(a.heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"pause"}));
}

}  // namespace
