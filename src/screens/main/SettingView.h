#pragma once
// SettingView ("UI/Common/SettingView"): sound, music, vibration and colour-assist switches,
// the language, back to the menu, the version. Opened from the start screen and from both
// in-game screens. During a level it offers "back to the menu" ("Bg/BtnReturn"); outside one it
// shows "Bg/Btns" instead: the gift-code entry, switching the signed-in account (only while
// signed in) and the version. Each switch saves to the profile at once. A missing part of the
// template logs one warning and the rest works. The back key closes it.
// Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

class GameObject;
class UIImageSpriteSet;

class SettingView : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/SettingView";
    static constexpr const char* kSwitchOn = "switchOn";
    static constexpr const char* kSwitchOff = "switchOff";

    static void OpenView();
    static void CloseView();
    // The open settings screen, or null.
    static SettingView* Instance();
    static void Reset();

    void OnClickSound();
    void OnClickVibration();
    // Colour assist takes effect at once on a board being played.
    void OnClickColourAssist();
    void OnClickBgm();
    void OnClickLanguage();
    void OnClickReturn();
    void OnClickClose();
    void OnClickSwitchAccount();

    bool OnBack() override;

    const char* TypeName() const override { return "SettingView"; }
    void Awake() override;
    void Start() override;

private:
    // A main-mode or ship-mode level is being played.
    static bool BoardExists();
    void ShowSwitch(UIImageSpriteSet* image, bool on);
    void ShowSwitches();

    Handle<UIImageSpriteSet> soundSwitch;
    Handle<UIImageSpriteSet> vibrationSwitch;
    Handle<UIImageSpriteSet> bgmSwitch;
    Handle<UIImageSpriteSet> assistSwitch;
    Handle<GameObject> returnButton;
    Handle<GameObject> buttons;
    Handle<GameObject> versionCode;
    Handle<GameObject> switchAccount;
};
