/*
 * Opens the host's dialogs and brings button clicks back as actions on the main thread. Both show
 * methods check that the class is ready, make sure posted work will be drained, and then pass the
 * texts with one listener per button. The result says only whether the host took the call; which
 * button was pressed is known through the actions alone.
 */
#include "bridge/DialogManager.h"

#include "bridge/NativeClass.h"
#include "bridge/PostingListener.h"
#include "bridge/ToMainThread.h"
#include "platform/core/StaticState.h"

#include <memory>

namespace Zintra {

namespace {
NativeClass& Class() {
    static NativeClass c("DialogManager", DialogManager::kClass);
    return c;
}

// A "DialogListener" whose "onClick"() runs `action`.
HostValue ClickListener(std::function<void()> action, const Tracked* owner) {
    // Held by shared pointer so the listener and each task it makes use the same function object.
    // A task keeps it alive by itself, and state inside the action carries over from one click to
    // the next.
    auto run = std::make_shared<std::function<void()>>(std::move(action));
    return std::make_shared<PostingListener>(DialogManager::kListener, "onClick", "DialogManager",
                                             OwnerGuard(owner),
                                             [run](ListenerArgs&) -> std::function<void()> {
                                                 return [run] {
                                                     // A button may be given no action; calling an empty
                                                     // std::function would throw.
                                                     if (*run) (*run)();
                                                 };
                                             });
}
}  // namespace

bool DialogManager::showMessage(const std::string& title, const std::string& message,
                                const std::string& buttonLabel,
                                std::function<void()> buttonListener, const Tracked* owner) {
    if (!Class().Ready()) return false;
    // Comes before the call, because a click can be posted as soon as the dialog is up.
    ToMainThread::EnsureDrain();
    return Class()
        .CallStatic("showMessage",
                    {title, message, buttonLabel, ClickListener(std::move(buttonListener), owner)})
        .has_value();
}

bool DialogManager::showConfirm(const std::string& title, const std::string& message,
                                const std::string& confirmLabel,
                                std::function<void()> confirmListener,
                                const std::string& cancelLabel,
                                std::function<void()> cancelListener, const Tracked* owner) {
    if (!Class().Ready()) return false;
    ToMainThread::EnsureDrain();
    // Each label is followed by its own listener. Both answer to "onClick", so only the position
    // in this list tells confirm from cancel; swapping the two would swap the actions.
    return Class()
        .CallStatic("showConfirm",
                    {title, message, confirmLabel, ClickListener(std::move(confirmListener), owner),
                     cancelLabel, ClickListener(std::move(cancelListener), owner)})
        .has_value();
}

[[maybe_unused]] const bool joinedDialogManager =
    StaticState::Join("DialogManager", &DialogManager::Reset);

void DialogManager::Reset() {
    Class().Reset();
}

}  // namespace Zintra
