#include "online/LoadingView.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace Kelto;

namespace {

class LoadingViewTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject::Create("Canvas")->AddComponent<Canvas>();
        view = LoadingView::OpenView();
        ASSERT_NE(view, nullptr);
    }
    std::string Shown(const char* path) const {
        return view->gameObject().FindChild(path)->GetComponent<Text>()->GetText();
    }
    LoadingView* view = nullptr;
};

TEST_F(LoadingViewTest, OpensOnceWithItsTexts) {
    // One view at a time; title, status, tip and an empty bar from the start; no part missing.
    EXPECT_EQ(LoadingView::OpenView(), view);
    EXPECT_EQ(Shown("Card/LoadingText"), ConfigCtrl::GetStringByKey("loadingTitle"));
    EXPECT_EQ(Shown("Card/StatusText"), ConfigCtrl::GetStringByKey("loadingDefaultStatus"));
    EXPECT_EQ(Shown("Card/TipText"), ConfigCtrl::GetStringByKey("loadingTip0"));
    EXPECT_EQ(Shown("Card/PercentText"), "0%");
    EXPECT_FALSE(view->ErrorShown());
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
    LoadingView::CloseView();
    Driver().StepFrame();
    EXPECT_EQ(LoadingView::Instance(), nullptr);
}

TEST_F(LoadingViewTest, ProgressOnlyMovesForwardExceptThroughAReset) {
    // 0.5 after 0.7 keeps 0.7; above 1 is 1; 0 empties the bar at once.
    view->SetProgress(0.7f);
    view->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(view->TargetProgress(), 0.7f);
    view->SetProgress(3);
    EXPECT_FLOAT_EQ(view->TargetProgress(), 1);
    Driver().StepSeconds(0.5);
    EXPECT_GT(view->DisplayedProgress(), 0);
    view->SetProgress(0);
    EXPECT_EQ(view->DisplayedProgress(), 0);
    EXPECT_EQ(view->TargetProgress(), 0);
    EXPECT_EQ(Shown("Card/PercentText"), "0%");
}

TEST_F(LoadingViewTest, GlideIsFastFirstAndNeverSlowerThanTheFloor) {
    // From 0 toward 0.98: the first step is the gap times 1.8; close to the end at least 0.18/s.
    EXPECT_NEAR(LoadingView::GlideStep(0, 0.98f, 0.1f), 0.98f * 1.8f * 0.1f, 1e-5);
    EXPECT_NEAR(LoadingView::GlideStep(0.95f, 0.98f, 0.1f), 0.968f, 1e-5);
    EXPECT_FLOAT_EQ(LoadingView::GlideStep(0.97f, 0.98f, 1), 0.98f);  // never past the target
    EXPECT_EQ(LoadingView::PercentText(0.125f), "12%");  // a half goes to the even neighbour
    EXPECT_EQ(LoadingView::PercentText(0.135f), "14%");
    view->SetProgress(0.98f);
    Driver().StepSeconds(3);
    EXPECT_FLOAT_EQ(view->DisplayedProgress(), 0.98f);
    EXPECT_EQ(Shown("Card/PercentText"), "98%");
}

TEST_F(LoadingViewTest, DotsAndTipsTurnAndStopUnderTheErrorPanel) {
    // Dots every 0.35 s, tips every 2.2 s; with the error panel up everything stands still.
    view->SetStatusText("  Working  ");
    EXPECT_EQ(view->Status(), "Working");
    Driver().StepSeconds(0.36);
    EXPECT_EQ(Shown("Card/StatusText"), "Working.");
    Driver().StepSeconds(2.0);
    EXPECT_EQ(Shown("Card/TipText"), ConfigCtrl::GetStringByKey("loadingTip1"));
    view->SetProgress(0.5f);
    view->ShowError("", nullptr, nullptr);
    EXPECT_EQ(Shown("ErrorPanel/ErrorText"), ConfigCtrl::GetStringByKey("loadingErrorMessage"));
    const float shown = view->DisplayedProgress();
    const std::string dots = Shown("Card/StatusText");
    Driver().StepSeconds(3);
    EXPECT_EQ(view->DisplayedProgress(), shown);
    EXPECT_EQ(Shown("Card/StatusText"), dots);
    view->SetStatusText("");
    EXPECT_EQ(view->Status(), ConfigCtrl::GetStringByKey("loadingDefaultStatus"));
    view->SetStatusText("   ");
    EXPECT_EQ(view->Status(), "");
}

TEST_F(LoadingViewTest, RetryHidesThePanelAndQuitEndsTheApplication) {
    // Retry: panel hidden, then the callback. Quit: the callback, then the quit request.
    int retried = 0, quit = 0;
    view->ShowError(
        "Server down", [&] { ++retried; }, [&] { ++quit; });
    EXPECT_EQ(Shown("ErrorPanel/ErrorText"), "Server down");
    EXPECT_EQ(Shown("ErrorPanel/RetryButton/Text"),
              ConfigCtrl::GetStringByKey("loadingRetryButton"));
    view->gameObject().FindChild("ErrorPanel/RetryButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(view->ErrorShown());
    EXPECT_FALSE(Host::QuitRequested());
    view->ShowError("again", nullptr, [&] { ++quit; });
    view->gameObject().FindChild("ErrorPanel/QuitButton")->GetComponent<Button>()->Press();
    EXPECT_EQ(quit, 1);
    EXPECT_TRUE(Host::QuitRequested());
}

}  // namespace
