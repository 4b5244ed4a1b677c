#pragma once
// SettingView ("UI/Common/SettingView"): sound, music and vibration switches, the language,
// back to the menu, the version. Opened from the start screen and from both in-game screens.
// Main thread only.
#include "platform/ui/UiBehaviour.h"

class SettingView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/SettingView";

    static void OpenView();
    static void CloseView();

    const char* TypeName() const override { return "SettingView"; }
};
