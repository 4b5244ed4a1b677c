#pragma once
// LoadingView: the screen from the first frame of the boot scene until the game is entered
// ("UI/LoadingView", opened through the view stack): title, a progress bar with its percentage,
// a status line with animated dots, rotating tips, and an error panel with retry and quit that
// the start-up flow blocks on. Progress only moves forward (except through a reset to 0) and
// glides toward the latest target in real time; while the error panel shows, bar, dots and tips
// stand still. Quit runs its callback and then asks the application to quit.
//
// One view at a time: OpenView returns the open one or opens it; CloseView closes it through
// the view stack. Missing parts of the template log one error each and are skipped. The view
// dies with its scene. Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <functional>
#include <string>

class GameObject;
class Image;
class Text;
class Button;

namespace Kelto {

class LoadingView final : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/LoadingView";
    static constexpr float kMinGlidePerSecond = 0.18f;
    static constexpr float kGlideRate = 1.8f;
    static constexpr float kDotSeconds = 0.35f;
    static constexpr float kTipSeconds = 2.2f;

    // The open view, else a new one; null when the template cannot be built.
    static LoadingView* OpenView();
    static void CloseView();
    static LoadingView* Instance();
    static void Reset();

    void SetProgress(float progress);
    void SetStatusText(const std::string& text);
    void ShowError(const std::string& message, std::function<void()> onRetry,
                   std::function<void()> onQuit);

    // One step of the glide: toward the target by max(0.18, gap * 1.8) per second, never past.
    static float GlideStep(float displayed, float target, float realSeconds);
    // "42%": the value times 100, rounded half to even.
    static std::string PercentText(float displayed);

    float TargetProgress() const { return targetProgress; }
    float DisplayedProgress() const { return displayedProgress; }
    const std::string& Status() const { return status; }
    bool ErrorShown() const;

    void OnClickRetry();
    void OnClickQuit();

    const char* TypeName() const override { return "LoadingView"; }
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Redraw();
    void RefreshStatusLine();
    void ShowTip();

    float targetProgress = 0;
    float displayedProgress = 0;
    float dotTimer = 0;
    int dotCount = 0;
    float tipTimer = 0;
    int tipIndex = 0;
    std::string status;
    std::function<void()> onRetry;
    std::function<void()> onQuit;

    Handle<Image> progressFill;
    Handle<Text> loadingText;
    Handle<Text> statusText;
    Handle<Text> percentText;
    Handle<Text> tipText;
    Handle<GameObject> errorPanel;
    Handle<Text> errorText;
    Handle<Text> errorTipText;
    Handle<Button> retryButton;
    Handle<Button> quitButton;
};

}  // namespace Kelto
