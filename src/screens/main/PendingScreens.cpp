// Until each screen below is built, its entry points log what they were asked and do nothing,
// so the screens that call them can be built first. Each screen's own file replaces its part.
#include "platform/log/Log.h"
#include "screens/main/RewardView.h"
#include "screens/main/SettingView.h"

void RewardView::OpenView(const std::map<int, int>&, std::function<void()> callback) {
    Log::Info("RewardView: not built yet");
    if (callback) callback();
}
void RewardView::CloseView() {}

void SettingView::OpenView() {
    Log::Info("SettingView: not built yet");
}
void SettingView::CloseView() {}
