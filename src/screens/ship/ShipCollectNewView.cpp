/*
 * Shows one finished island picture and hands control back to the crystal screen when it closes.
 * OpenView checks the album index before it opens the slot, then loads the picture; the close
 * button and the back key both end in CloseView, which clears imgIndex and then calls
 * ShowCollectImageAnim.
 */
#include "screens/ship/ShipCollectNewView.h"

#include "common/GameEnums.h"
#include "platform/core/StaticState.h"
#include "progress/ShipCollectData.h"
#include "screens/main/ScreenSlot.h"
#include "screens/main/ViewParts.h"
#include "screens/ship/ShipCollectMain.h"
#include "shell/AudioManager.h"

namespace {
// Exists for its initializer, which registers the callback that puts imgIndex back to -1.
[[maybe_unused]] const bool joined =
    StaticState::Join("ShipCollectNewView", [] { ShipCollectNewView::imgIndex = -1; });
}  // namespace

ShipCollectNewView* ShipCollectNewView::Instance() {
    return ScreenSlot<ShipCollectNewView>::Get();
}

ShipCollectNewView* ShipCollectNewView::OpenView(int index) {
    if (ShipCollectNewView* open = Instance()) return open;
    auto entry = ShipCollectData::GetCollectIndexData(index);
    if (!entry) {
        Log::Error("ShipCollectNewView: island picture {} is past the album (Config/shipcollect)",
                   index);
        return nullptr;
    }
    ShipCollectNewView* view = ScreenSlot<ShipCollectNewView>::Open();
    if (!view) return nullptr;
    imgIndex = index;
    ViewParts::SetPicture(
        ViewParts(view->gameObject(), "ShipCollectNewView").Find("ImgBg/Sky/Image"),
        "ShipCollectImage/" + std::to_string(entry->Id), false);
    return view;
}

// Returns early when no view is open, so a second call can't notify the crystal screen again.
// imgIndex is reset before ShowCollectImageAnim runs, so that call already finds it at -1.
void ShipCollectNewView::CloseView() {
    if (!Instance()) return;
    ScreenSlot<ShipCollectNewView>::Close();
    imgIndex = -1;
    if (ShipCollectMain* main = ShipCollectMain::Instance()) main->ShowCollectImageAnim();
}

void ShipCollectNewView::Awake() {
    Bind("OnClickClose", [this] { OnClickClose(); });
}

void ShipCollectNewView::OnDestroy() {
    ScreenSlot<ShipCollectNewView>::Forget(this);
    imgIndex = -1;
}

void ShipCollectNewView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

bool ShipCollectNewView::OnBack() {
    OnClickClose();
    return true;
}
