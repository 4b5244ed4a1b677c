/*
 * Drives the loading screen: a bar that glides toward the reported progress, a status line with
 * moving dots, rotating tips and an error panel. Callers set the goal through SetProgress,
 * SetStatusText and ShowError; Update then moves the shown values over time and redraws them.
 * InstanceSlot holds the open view: OpenView and Awake fill it, CloseView, OnDestroy and Reset
 * empty it. While the error panel is active Update returns early, so bar, dots and tips stand
 * still.
 */
#include "online/LoadingView.h"

#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ViewManager.h"

#include <algorithm>
#include <cmath>

namespace Kelto {
namespace {

using K = CustomLanguageKey;

// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation.
Handle<LoadingView>& InstanceSlot() {
    static Handle<LoadingView> slot;
    return slot;
}
// Registers Reset with StaticState during static initialisation; the bool only gives the call a
// place to run.
[[maybe_unused]] const bool joined = StaticState::Join("LoadingView", &LoadingView::Reset);

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    // At least one character is not blank at this point, so find_last_not_of cannot fail.
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "Card/<name>", else "Content/<name>"; one error when neither exists.
Text* FindText(GameObject& root, const std::string& name) {
    GameObject* o = root.FindChild("Card/" + name);
    if (!o) o = root.FindChild("Content/" + name);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (!t) Log::Error("LoadingView: {} has no Card/{} text", root.Path(), name);
    return t;
}

// A missing label is skipped, so the view keeps working without it; Awake has logged the gap.
void SetText(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

LoadingView* LoadingView::Instance() {
    LoadingView* v = InstanceSlot().Get();
    // A view that is being destroyed counts as gone, so OpenView loads a new one instead of
    // returning the dying one.
    return v && !v->IsDestroying() ? v : nullptr;
}

void LoadingView::Reset() {
    InstanceSlot().Reset();
}

LoadingView* LoadingView::OpenView() {
    if (LoadingView* v = Instance()) return v;
    GameObject* obj = ViewManager::LoadViewObj(kPath, -1);
    if (!obj) return nullptr;  // the loader logged why
    LoadingView* view = obj->GetComponent<LoadingView>();
    if (!view) {
        Log::Error("LoadingView: {} has no LoadingView component", kPath);
        // Without this the loaded object would stay open with no handle to close it by.
        ViewManager::CloseView(obj);
        return nullptr;
    }
    // Awake sets the slot too; setting it here makes Instance valid on return whenever Awake runs.
    InstanceSlot() = view;
    return view;
}

void LoadingView::CloseView() {
    LoadingView* v = Instance();
    // Emptied before the close, so code that asks for Instance meanwhile gets null.
    InstanceSlot().Reset();
    if (v) ViewManager::CloseView(&v->gameObject());
}

void LoadingView::Awake() {
    // Registers a view that did not come from OpenView as well.
    InstanceSlot() = this;
    GameObject& root = gameObject();
    GameObject* fill = root.FindChild("Card/ProgressBar/Fill");
    if (!fill) fill = root.FindChild("Content/ProgressBar/Fill");
    progressFill = fill ? fill->GetComponent<Image>() : nullptr;
    if (!progressFill)
        Log::Error("LoadingView: {} has no Card/ProgressBar/Fill image", root.Path());
    loadingText = FindText(root, "LoadingText");
    statusText = FindText(root, "StatusText");
    percentText = FindText(root, "PercentText");
    tipText = FindText(root, "TipText");
    errorPanel = root.FindChild("ErrorPanel");
    if (!errorPanel) Log::Error("LoadingView: {} has no ErrorPanel", root.Path());
    // When the panel is missing, every lookup below gives null and the later steps skip those
    // parts.
    GameObject* e = errorPanel.Get();
    errorText =
        e && e->FindChild("ErrorText") ? e->FindChild("ErrorText")->GetComponent<Text>() : nullptr;
    errorTipText = e && e->FindChild("ErrorTipText")
                       ? e->FindChild("ErrorTipText")->GetComponent<Text>()
                       : nullptr;
    GameObject* retry = e ? e->FindChild("RetryButton") : nullptr;
    GameObject* quit = e ? e->FindChild("QuitButton") : nullptr;
    retryButton = retry ? retry->GetComponent<Button>() : nullptr;
    quitButton = quit ? quit->GetComponent<Button>() : nullptr;
    // Checked only when the panel exists, so a missing panel logs one error and not two.
    if (e && (!errorText || !errorTipText || !retryButton || !quitButton))
        Log::Error("LoadingView: {} lacks a part of its error panel", root.Path());

    // The listeners hold a bare this; the buttons they sit on are children of this view's own
    // object.
    if (Button* b = retryButton.Get()) b->onClick.AddListener([this] { OnClickRetry(); });
    if (Button* b = quitButton.Get()) b->onClick.AddListener([this] { OnClickQuit(); });
    auto label = [](Button* b, const std::string& key) {
        if (!b) return;
        if (Text* t = b->gameObject().GetComponentInChildren<Text>(true))
            t->SetText(ConfigCtrl::GetStringByKey(key));
    };
    label(retryButton.Get(), K::LoadingRetryButton);
    label(quitButton.Get(), K::LoadingQuitButton);

    if (e) e->SetActive(false);
    SetText(loadingText.Get(), ConfigCtrl::GetStringByKey(K::LoadingTitle));
    SetText(errorTipText.Get(), ConfigCtrl::GetStringByKey(K::LoadingErrorTip));
    tipIndex = 0;
    ShowTip();
    status = ConfigCtrl::GetStringByKey(K::LoadingDefaultStatus);
    RefreshStatusLine();
    Redraw();
}

void LoadingView::OnDestroy() {
    // Clears only its own entry: an old view destroyed after a new one has opened must not wipe
    // the new one's.
    if (InstanceSlot().Get() == this) InstanceSlot().Reset();
}

bool LoadingView::ErrorShown() const {
    const GameObject* e = errorPanel.Get();
    return e && e->ActiveSelf();
}

void LoadingView::SetProgress(float p) {
    // Written as a negation because NaN fails every comparison and would slip past "p <= 0".
    if (!(p > 0)) {  // zero, negative or not a number: back to an empty bar at once
        targetProgress = displayedProgress = 0;
        dotTimer = 0;
        dotCount = 0;
        Redraw();
        RefreshStatusLine();
        return;
    }
    // Capped at 1 and not lowered here: 0.4 reported after 0.6 leaves the target at 0.6. The reset
    // above is the way back.
    targetProgress = std::max(targetProgress, std::min(p, 1.0f));
}

void LoadingView::SetStatusText(const std::string& text) {
    const std::string trimmed = Trim(text);
    // Only an empty text takes the default; spaces alone trim to an empty status.
    status = text.empty() ? ConfigCtrl::GetStringByKey(K::LoadingDefaultStatus) : trimmed;
    RefreshStatusLine();
}

void LoadingView::ShowError(const std::string& message, std::function<void()> retry,
                            std::function<void()> quit) {
    // Both callbacks are replaced at each call, so an empty one also clears what an earlier error
    // left.
    onRetry = std::move(retry);
    onQuit = std::move(quit);
    if (GameObject* e = errorPanel.Get()) {
        e->SetActive(true);
        e->SetAsLastSibling();
    }
    SetText(errorText.Get(),
            message.empty() ? ConfigCtrl::GetStringByKey(K::LoadingErrorMessage) : message);
    SetText(errorTipText.Get(), ConfigCtrl::GetStringByKey(K::LoadingErrorTip));
}

void LoadingView::OnClickRetry() {
    // Hidden before the retry runs: if the retry fails at once and calls ShowError, hiding
    // afterwards would cover up the new error.
    if (GameObject* e = errorPanel.Get()) e->SetActive(false);
    // Copy: the retry may close this view.
    if (std::function<void()> retry = onRetry) retry();
}

void LoadingView::OnClickQuit() {
    // A copy here too, and no member is used after the call, so the callback may close the view.
    // The quit request follows even when no callback is set.
    if (std::function<void()> quit = onQuit) quit();
    Host::RequestQuit();
}

// The speed grows with the gap but has a floor, without which the bar would creep ever more slowly
// near its goal. From 0.2 to 0.7 the gap is 0.5, giving 0.5 * kGlideRate or the floor, whichever
// is larger. The min keeps a long frame from overshooting.
float LoadingView::GlideStep(float displayed, float target, float realSeconds) {
    if (target <= displayed) return displayed;
    const float speed = std::max(kMinGlidePerSecond, (target - displayed) * kGlideRate);
    return std::min(target, displayed + speed * realSeconds);
}

std::string LoadingView::PercentText(float displayed) {
    // Rounds to the nearest whole number, so 0.426 shows "43%" and 0.996 already shows "100%".
    return std::to_string(static_cast<int>(std::nearbyint(displayed * 100.0f))) + "%";
}

void LoadingView::Update(float) {
    if (ErrorShown()) return;
    // Unscaled time keeps the screen moving even when the game's time scale is 0.
    const float dt = Time::UnscaledDeltaTime();
    if (targetProgress > displayedProgress) {
        displayedProgress = GlideStep(displayedProgress, targetProgress, dt);
        Redraw();
    }
    dotTimer += dt;
    if (dotTimer >= kDotSeconds) {
        // Set to zero and not reduced by the interval, so a long frame adds one dot, not several.
        dotTimer = 0;
        // Runs through 0, 1, 2 and 3 dots, then starts over.
        dotCount = (dotCount + 1) % 4;
        RefreshStatusLine();
    }
    tipTimer += dt;
    if (tipTimer >= kTipSeconds) {
        tipTimer = 0;
        // Wraps to the first tip after the last; the key table must not be empty, as its size is
        // the divisor.
        tipIndex = (tipIndex + 1) % static_cast<int>(K::LoadingTipKeys.size());
        ShowTip();
    }
}

// Bar and number both come from displayedProgress, so they agree while gliding.
void LoadingView::Redraw() {
    if (Image* fill = progressFill.Get()) fill->SetFillAmount(displayedProgress);
    SetText(percentText.Get(), PercentText(displayedProgress));
}

void LoadingView::RefreshStatusLine() {
    // The dots go on a temporary copy, so status stays without them: "Loading" with a count of 2
    // shows "Loading..".
    SetText(statusText.Get(), status + std::string(static_cast<size_t>(dotCount), '.'));
}

void LoadingView::ShowTip() {
    SetText(tipText.Get(), ConfigCtrl::GetStringByKey(K::LoadingTipKeys[tipIndex]));
}

}  // namespace Kelto
