/*
 * Runs the settings screen. The static calls go through ScreenSlot, which holds the one open
 * instance. Awake looks the template's parts up into handles and binds the click names; Start then
 * paints the switches and shows the parts that fit the active scene. A switch handler reads the
 * stored value, writes its opposite and redraws from the same local value, so no copy of a setting
 * is kept here. Parts may be absent, so their handles are checked for null before use.
 */
#include "screens/main/SettingView.h"

#include "common/AppVersion.h"
#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "online/GoogleSdkRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/main/LanguageView.h"
#include "screens/main/ScreenSlot.h"
#include "shell/AudioManager.h"
#include "shell/ColourAssist.h"
#include "shell/TextSet.h"
#include "shell/TopLayerView.h"
#include "shell/UIImageSpriteSet.h"
#include "shell/ViewManager.h"

namespace {
// Nothing reads this variable; its initialisation registers Reset, which empties the slot.
[[maybe_unused]] const bool joined = StaticState::Join("SettingView", &SettingView::Reset);

constexpr const char* kMainScene = "Game";
constexpr const char* kShipScene = "ShipGame";
}  // namespace

// Opening twice keeps the first screen: the slot returns the open one instead of building another.
void SettingView::OpenView() {
    ScreenSlot<SettingView>::Open();
}

void SettingView::CloseView() {
    ScreenSlot<SettingView>::Close();
}

SettingView* SettingView::Instance() {
    return ScreenSlot<SettingView>::Get();
}

void SettingView::Reset() {
    ScreenSlot<SettingView>::Reset();
}

// Decides by exact name, so "Game" and "ShipGame" give true and "Start" gives false. A renamed
// scene must be changed in the constants too.
bool SettingView::BoardExists() {
    // Each board lives exactly as long as its scene.
    const std::string& scene = SceneManager::ActiveSceneName();
    return scene == kMainScene || scene == kShipScene;
}

void SettingView::Awake() {
    GameObject& o = gameObject();
    auto find = [&](const char* path) {
        GameObject* child = o.FindChild(path);
        if (!child) Log::Warning("SettingView: {} has no {}", kPath, path);
        return child;
    };
    auto findSwitch = [&](const char* path) -> UIImageSpriteSet* {
        GameObject* child = find(path);
        // find has already logged the missing child, so one fault gives one warning.
        if (!child) return nullptr;
        auto* set = child->GetComponent<UIImageSpriteSet>();
        if (!set) Log::Warning("SettingView: {}/{} has no UIImageSpriteSet", kPath, path);
        return set;
    };
    soundSwitch = findSwitch("Bg/SoundBg/ToggleBg");
    vibrationSwitch = findSwitch("Bg/VibrationBg/ToggleBg");
    bgmSwitch = findSwitch("Bg/BgmBg/ToggleBg");
    assistSwitch = findSwitch("Bg/AssistBg/ToggleBg");
    returnButton = find("Bg/BtnReturn");
    buttons = find("Bg/Btns");
    versionCode = find("Bg/Btns/VersionCode");
    switchAccount = find("Bg/Btns/SwitchAccountBtn");

    Bind("OnClickSound", [this] { OnClickSound(); });
    Bind("OnClickVibration", [this] { OnClickVibration(); });
    Bind("OnClickBgm", [this] { OnClickBgm(); });
    Bind("OnClickColourAssist", [this] { OnClickColourAssist(); });
    Bind("OnClickLanguage", [this] { OnClickLanguage(); });
    Bind("OnClickReturn", [this] { OnClickReturn(); });
    Bind("OnClickClose", [this] { OnClickClose(); });
    Bind("OnClickSwitchAccount", [this] { OnClickSwitchAccount(); });
}

// Exactly one of the return button and the "Btns" group is shown, because both follow the same
// inLevel value.
void SettingView::Start() {
    ShowSwitches();
    const bool inLevel = BoardExists();
    if (GameObject* r = returnButton.Get()) r->SetActive(inLevel);
    if (GameObject* b = buttons.Get()) b->SetActive(!inLevel);
    if (GameObject* a = switchAccount.Get())
        a->SetActive(Kelto::GoogleSdkRuntime::CanUseOnlineFeatures());
    // A TextSet keeps the key and the version after it; a bare Text gets the joined string once
    // and does not follow a later language change.
    if (GameObject* v = versionCode.Get()) {
        // Through the key, so a language change re-texts it with the rest of the screen.
        if (auto* set = v->GetComponent<TextSet>())
            set->SetText(CustomLanguageKey::version, kAppVersion);
        else if (auto* text = v->GetComponent<Text>())
            text->SetText(ConfigCtrl::GetStringByKey(CustomLanguageKey::version) + kAppVersion);
    }
}

// A null image is ignored, so a switch missing from the template still changes its setting when
// its handler runs.
void SettingView::ShowSwitch(UIImageSpriteSet* image, bool on) {
    if (image) image->SetSpriteName(on ? kSwitchOn : kSwitchOff);
}

void SettingView::ShowSwitches() {
    ShowSwitch(soundSwitch.Get(), PlayerInfoCtrl::GetSound());
    ShowSwitch(vibrationSwitch.Get(), PlayerInfoCtrl::GetVibration());
    ShowSwitch(bgmSwitch.Get(), PlayerInfoCtrl::GetBgm());
    ShowSwitch(assistSwitch.Get(), ColourAssist::IsOn());
}

// The new state is stored before the click is requested, so the click is played under the new
// sound setting.
void SettingView::OnClickSound() {
    const bool on = !PlayerInfoCtrl::GetSound();
    PlayerInfoCtrl::SetSound(on);
    ShowSwitch(soundSwitch.Get(), on);
    AudioManager::PlayClip(AudioType::CommonClick);
}

void SettingView::OnClickVibration() {
    const bool on = !PlayerInfoCtrl::GetVibration();
    PlayerInfoCtrl::SetVibration(on);
    ShowSwitch(vibrationSwitch.Get(), on);
    AudioManager::PlayClip(AudioType::CommonClick);
}

void SettingView::OnClickColourAssist() {
    const bool on = !ColourAssist::IsOn();
    ColourAssist::SetOn(on);
    ShowSwitch(assistSwitch.Get(), on);
    AudioManager::PlayClip(AudioType::CommonClick);
}

// The old value is kept in wasOn because GetBgm already returns the new one by the time the music
// is stopped or started.
void SettingView::OnClickBgm() {
    const bool wasOn = PlayerInfoCtrl::GetBgm();
    PlayerInfoCtrl::SetBgm(!wasOn);
    ShowSwitch(bgmSwitch.Get(), !wasOn);
    AudioManager::PlayClip(AudioType::CommonClick);
    if (wasOn)
        AudioManager::StopBgm();
    else
        AudioManager::PlayBgm();
}

void SettingView::OnClickLanguage() {
    AudioManager::PlayClip(AudioType::CommonClick);
    LanguageView::OpenView();
}

void SettingView::OnClickReturn() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // Read while the level's scene is still the active one; after LoadScene the name could no
    // longer tell a ship level from a main one.
    const bool shipLevel = SceneManager::ActiveSceneName() == kShipScene;
    CloseView();
    // The ship player goes back to the ship menu, which the start screen reopens.
    if (shipLevel) PlayerInfoCtrl::NeedOpenDaily = true;
    // The level's views die with its scene; the new scene starts an empty stack.
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

void SettingView::OnClickClose() {
    AudioManager::PlayClip(AudioType::CommonClick);
    CloseView();
}

void SettingView::OnClickSwitchAccount() {
    AudioManager::PlayClip(AudioType::CommonClick);
    // A success reloads the start scene from the sign-in onwards; a failure says why.
    Kelto::GoogleSdkRuntime::SwitchAccount([](bool success, const std::string& message) {
        if (!success) TopLayerView::FloatingTextRaw(message);
    });
}

// Returns true even if the slot was already empty, so the key counts as used here.
bool SettingView::OnBack() {
    CloseView();
    return true;
}
