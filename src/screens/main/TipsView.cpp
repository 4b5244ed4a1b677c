/*
 * Shows one tip picture chosen from the player's current level and keeps it open until a short
 * lock has run out. Opening and closing go through ScreenSlot, while the flag that permits closing
 * is shared by all instances in this file's static state. Start clears that flag and launches a
 * routine that sets it after kLockSeconds. The confirm button and the back key both end in
 * CloseView, which obeys the flag.
 */
#include "screens/main/TipsView.h"

#include "config/CustomLanguageKey.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"

namespace {
struct State {
    bool canClose = false;
};

State& S() {
    static State state;
    return state;
}
// The value itself is unused; initialising it registers Reset with StaticState.
[[maybe_unused]] const bool joined = StaticState::Join("TipsView", &TipsView::Reset);
}  // namespace

void TipsView::OpenView() {
    ScreenSlot<TipsView>::Open();
}

void TipsView::CloseView() {
    if (!S().canClose) return;
    // Cleared before the close, so a second call does nothing until a later lock has run out.
    S().canClose = false;
    ScreenSlot<TipsView>::Close();
}

TipsView* TipsView::Instance() {
    return ScreenSlot<TipsView>::Get();
}

bool TipsView::CanClose() {
    return S().canClose;
}

void TipsView::Reset() {
    S() = State{};
}

void TipsView::Awake() {
    Bind("OnClickClose", [] {
        AudioManager::PlayClip(AudioType::CommonClick);
        CloseView();
    });
}

void TipsView::Start() {
    // A tip that died with its scene may have left the flag set.
    S().canClose = false;
    GameObject& o = gameObject();
    const int level = PlayerInfoCtrl::curLevel();
    // At level 0 the button keeps the template's own text.
    if (level > 0) {
        GameObject* label = o.FindChild("OpenAnim/Animation/ConfirmBtn/BtnText");
        TextSet* set = label ? label->GetComponent<TextSet>() : nullptr;
        if (set)
            set->SetText(CustomLanguageKey::TipsViewBtnText, true);
        else
            Log::Warning("TipsView: {} has no OpenAnim/Animation/ConfirmBtn/BtnText", kPath);
    }
    GameObject* img = o.FindChild("OpenAnim/Img");
    UIImageSpriteSet* set = img ? img->GetComponent<UIImageSpriteSet>() : nullptr;
    if (set) {
        // Level 0 asks for "SceneTip/TipImg1", level 4 for "SceneTip/TipImg5".
        set->SetSpriteName(kTipStem + std::to_string(level + 1));
        if (!set->GetSprite())
            img->SetActive(false);  // logged by the sprite set; an empty frame tells nothing
        else if (Image* image = set->image())
            image->SetNativeSize();
    } else {
        Log::Warning("TipsView: {} has no OpenAnim/Img", kPath);
    }
    StartRoutine(AllowCloseLater());
}

Routine TipsView::AllowCloseLater() {
    co_await WaitSeconds(kLockSeconds);
    S().canClose = true;
}

bool TipsView::OnBack() {
    CloseView();
    // True is returned even while the lock refuses the close.
    return true;
}
