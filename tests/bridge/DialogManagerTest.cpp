// Native dialogs: arguments in order, clicks on the main thread, closed screens left alone.
#include "bridge/DialogManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "support/HostFixture.h"

#include <thread>

using Zintra::DialogManager;

namespace {
class DialogManagerTest : public HostFixture {
protected:
    std::vector<std::shared_ptr<IHostListener>> Listeners() const { return host.Listeners(); }
    void Click(const std::shared_ptr<IHostListener>& l, const char* json = "[]") {
        host.Send(l, "onClick", json);
        host.WaitIdle();
        Driver().StepFrame();
    }
};
}  // namespace

TEST_F(DialogManagerTest, ConfirmPassesItsArgumentsInOrderAndEachButtonRunsItsAction) {
    // Title, message, confirm label, listener, cancel label, listener; a click runs its own
    // action on the main thread on the next frame.
    std::vector<std::string> clicks;
    std::thread::id where;
    ASSERT_TRUE(DialogManager::showConfirm(
        "Quit?", "Progress is saved", "Yes",
        [&] {
            clicks.push_back("yes");
            where = std::this_thread::get_id();
        },
        "No", [&] { clicks.push_back("no"); }));
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{
                  "static com.teskol.nativeaccess.DialogManager.showConfirm(string Quit?, string "
                  "Progress is saved, string Yes, listener com.teskol.nativeaccess.DialogListener, "
                  "string No, listener com.teskol.nativeaccess.DialogListener)"}));
    ASSERT_EQ(Listeners().size(), 2u);
    Click(Listeners()[1]);
    Click(Listeners()[0]);
    EXPECT_EQ(clicks, (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(DialogManagerTest, AClickAfterTheScreenClosedIsDropped) {
    // The screen that opened the message died while the dialog was up: the late click runs
    // nothing and touches nothing of it.
    GameObject* screen = GameObject::Create("Screen");
    int clicks = 0;
    ASSERT_TRUE(DialogManager::showMessage(
        "Hi", "Body", "OK", [&] { ++clicks; }, screen));
    EXPECT_EQ(host.CallTexts(),
              (std::vector<std::string>{
                  "static com.teskol.nativeaccess.DialogManager.showMessage(string Hi, string "
                  "Body, string OK, listener com.teskol.nativeaccess.DialogListener)"}));
    auto listener = Listeners().at(0);
    GameObject::Destroy(screen);
    Driver().StepFrame();
    Click(listener);
    EXPECT_EQ(clicks, 0);

    GameObject* alive = GameObject::Create("Alive");
    ASSERT_TRUE(DialogManager::showMessage(
        "Hi", "Body", "OK", [&] { ++clicks; }, alive));
    Click(Listeners().back());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogManagerTest, ARefusedDialogRunsNoActionAndABadClickIsLogged) {
    // A host that throws answers false; a click that is not a click is one error line.
    host.Throw("showMessage", "BadTokenException");
    int clicks = 0;
    EXPECT_FALSE(DialogManager::showMessage("a", "b", "c", [&] { ++clicks; }));
    EXPECT_EQ(Logs().Count(LogLevel::Error, "DialogManager: showMessage failed: BadTokenException"),
              1);
    ASSERT_EQ(Listeners().size(), 1u);
    host.Send(Listeners()[0], "onLongPress", "[]");
    Click(Listeners()[0], "{not json");
    EXPECT_EQ(Logs().Count(LogLevel::Error, "DialogManager: dropped a malformed answer"), 2);
    EXPECT_EQ(clicks, 0);
}

TEST(DialogManagerDesktop, WithoutAHostNoDialogOpensAndOneWarningIsLogged) {
    // The desktop: false every time, one warning for the feature.
    StaticState::ResetAll();
    LogCapture logs;
    EXPECT_FALSE(DialogManager::showMessage("a", "b", "c", [] {}));
    EXPECT_FALSE(DialogManager::showConfirm(
        "a", "b", "c", [] {}, "d", [] {}));
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Count(LogLevel::Warning, "DialogManager: host application not present"), 1);
    StaticState::ResetAll();
}
