// Until each screen below is built, its entry points log what they were asked and do nothing,
// so the screens that call them can be built first. Each screen's own file replaces its part.
#include "platform/log/Log.h"
#include "screens/ship/ShipBuySkinTipView.h"
#include "screens/ship/ShipStartView.h"

ShipStartView* ShipStartView::Instance() {
    return nullptr;
}
void ShipStartView::OpenView() {
    Log::Info("ShipStartView: not built yet");
}
void ShipStartView::CloseView() {}
void ShipStartView::FlushCollectIcon() {}
void ShipStartView::SetCarSkin() {}
GameObject* ShipStartView::GetIslandProgTran() {
    return nullptr;
}

void ShipBuySkinTipView::CheckOpen() {}
void ShipBuySkinTipView::OpenView() {
    Log::Info("ShipBuySkinTipView: not built yet");
}
void ShipBuySkinTipView::CloseView() {}
