/*
 * Subscribes to the Button on the same object when the component awakes, and from then on turns
 * each click into a sound and the gift-code dialog.
 */
#include "online/GiftCodeEntryButton.h"

#include "common/GameEnums.h"
#include "online/GiftCodeView.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "shell/AudioManager.h"

namespace Kelto {

void GiftCodeEntryButton::Awake() {
    Button* button = gameObject().GetComponent<Button>();
    if (!button) {
        // The path tells which object is set up wrongly; no listener is added in that case.
        Log::Error("GiftCodeEntryButton: {} has no Button", gameObject().Path());
        return;
    }
    button->onClick.AddListener([this] { OnClick(); });
}

void GiftCodeEntryButton::OnClick() {
    AudioManager::PlayClip(AudioType::CommonClick);
    GiftCodeView::OpenView();
}

}  // namespace Kelto
