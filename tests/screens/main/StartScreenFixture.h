#pragma once
// StartScreenFixture: the "Start" scene loaded headless over a profile the test chose, with a
// journal that keeps the analytics the screens send. Helpers read what a player sees.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/main/StartView.h"
#include "screens/main/ViewParts.h"
#include "support/EngineFixture.h"
#include "support/RecordingJournal.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StartScreenFixture : public EngineFixture {
protected:
    StartScreenFixture() = default;
    // A screen of another size than the engine's default.
    StartScreenFixture(int screenWidth, int screenHeight)
        : EngineFixture(ScreenOptions(screenWidth, screenHeight)) {}
    static HeadlessDriver::Options ScreenOptions(int width, int height) {
        HeadlessDriver::Options o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }
    static constexpr const char* kRoot = "Canvas/StartView/";

    // Loads "Start" with the stored level and coins; null when no start screen was made.
    StartView* OpenStart(int level, int coins) {
        Prefs::SetInt("CurLevel", level);
        Prefs::SetInt("ItemCount4", coins);
        EXPECT_TRUE(Driver().LoadScene("Start"));
        Driver().StepFrames(2);
        return StartView::Instance();
    }
    // Finds hidden objects too.
    static GameObject* At(const std::string& path) {
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->FindChild("StartView/" + path) : nullptr;
    }
    static std::string TextAt(const std::string& path) { return ViewParts::ShownText(At(path)); }
    static bool Shown(const std::string& path) {
        GameObject* o = At(path);
        return o && o->ActiveInHierarchy();
    }
    // Layout groups place their children when a frame is drawn, which a headless run never
    // does, so the tap lays the screen out first.
    bool Tap(const std::string& path) {
        if (GameObject* canvas = GameObject::Find("Canvas")) LayoutRebuilder::RebuildUnder(*canvas);
        return TapUi(Driver(), kRoot + path);
    }

    RecordingJournal journal;
    Zintra::EventJournal::Installation journaling{&journal};
};
