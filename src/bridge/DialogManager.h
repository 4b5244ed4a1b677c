#pragma once
// DialogManager: the host's native message and confirmation dialogs
// ("com.teskol.nativeaccess.DialogManager"). Each button's action runs on the main thread after
// the click, and only while `owner` (the scene object that opened the dialog, or none) lives.
// Static; main thread. False without the host or when the host refused the call (one warning
// per run on the desktop, one error line per failed call); no action ever runs then.
#include <functional>
#include <string>

class Tracked;

namespace Zintra {

class DialogManager {
public:
    static constexpr const char* kClass = "com.teskol.nativeaccess.DialogManager";
    static constexpr const char* kListener = "com.teskol.nativeaccess.DialogListener";

    static bool showMessage(const std::string& title, const std::string& message,
                            const std::string& buttonLabel, std::function<void()> buttonListener,
                            const Tracked* owner = nullptr);
    static bool showConfirm(const std::string& title, const std::string& message,
                            const std::string& confirmLabel, std::function<void()> confirmListener,
                            const std::string& cancelLabel, std::function<void()> cancelListener,
                            const Tracked* owner = nullptr);

    static void Reset();
};

}  // namespace Zintra
