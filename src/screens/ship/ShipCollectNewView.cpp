#include "screens/ship/ShipCollectNewView.h"

#include "common/GameEnums.h"
#include "platform/core/StaticState.h"
#include "progress/ShipCollectData.h"
#include "screens/ship/ShipCollectMain.h"
#include "screens/ship/ShipViewParts.h"
#include "shell/AudioManager.h"

namespace {
Handle<ShipCollectNewView>& Slot() {
    static Handle<ShipCollectNewView> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipCollectNewView", [] {
    Slot().Reset();
    ShipCollectNewView::imgIndex = -1;
});
}  // namespace

ShipCollectNewView* ShipCollectNewView::Instance() {
    ShipCollectNewView* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

ShipCollectNewView* ShipCollectNewView::OpenView(int index) {
    if (ShipCollectNewView* open = Instance()) return open;
    auto entry = ShipCollectData::GetCollectIndexData(index);
    if (!entry) {
        Log::Error("ShipCollectNewView: island picture {} is past the album (Config/shipcollect)",
                   index);
        return nullptr;
    }
    ShipCollectNewView* view = ShipViewParts::OpenOnce(Slot(), kPath);
    if (!view) return nullptr;
    imgIndex = index;
    ShipViewParts::SetPathSprite(
        ShipViewParts::Need(view->gameObject(), "ImgBg/Sky/Image", "ShipCollectNewView"),
        "ShipCollectImage/" + std::to_string(entry->Id));
    return view;
}

void ShipCollectNewView::CloseView() {
    if (!Instance()) return;
    ShipViewParts::CloseOnce(Slot());
    imgIndex = -1;
    if (ShipCollectMain* main = ShipCollectMain::Instance()) main->ShowCollectImageAnim();
}

void ShipCollectNewView::Awake() {
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ShipCollectNewView::OnDestroy() {
    if (Slot().Get() == this) {
        Slot().Reset();
        imgIndex = -1;
    }
}

void ShipCollectNewView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool ShipCollectNewView::OnBack() {
    OnClickClose();
    return true;
}
