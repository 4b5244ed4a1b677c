// Until each screen below is built, its entry points log what they were asked and do nothing,
// so the screens that call them can be built first. Each screen's own file replaces its part.
#include "platform/log/Log.h"
#include "screens/main/GetItemView.h"
#include "screens/main/StartView.h"

StartView* StartView::Instance() {
    return nullptr;
}
void StartView::SetPlayerCommonInfo() {}
void StartView::SetCoinInfo() {}

void GetItemView::OpenView() {
    Log::Info("GetItemView: not built yet");
}
void GetItemView::CloseView() {}
void GetItemView::SetItems(const std::vector<Item>&, const std::vector<GameObject*>&) {
    Log::Info("GetItemView: not built yet");
}
