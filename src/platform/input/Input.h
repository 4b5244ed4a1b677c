#pragma once
// Input: touches and the screen. Screen points are in pixels with the origin at the bottom-left
// corner and y growing upwards. The desktop maps the left mouse button onto touch 0; tests
// script touches through the headless driver. Events queued between frames are applied at the
// start of the next frame, so a tap's Began and Ended are seen in different frames.
//
// Phases over frames: a touch is Began in its first frame, then Moved in a frame in which its
// position changed and Stationary otherwise, and Ended in the frame of its release, after which
// it is gone. A press and its release never land in the same frame; events of one finger keep
// their order. A press on a finger whose last touch never ended (a release lost outside the
// window) cancels the old touch (Canceled for one frame) and begins the new one a frame later.
#include "platform/input/ScreenHitTarget.h"

#include <glm/glm.hpp>

#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class InputState {
public:
    void QueueBegin(int finger, glm::vec2 position);
    void QueueMove(int finger, glm::vec2 position);
    void QueueEnd(int finger, glm::vec2 position);

    // Called by the engine at the start of each frame: ages last frame's touches, applies events.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches; }
    // Where touch 0 was last seen (zero before the first touch).
    glm::vec2 LastFirstPosition() const { return lastFirstPosition; }

    void AddHitTarget(ScreenHitTarget* target);
    void RemoveHitTarget(ScreenHitTarget* target);
    bool IsOverHitTarget(glm::vec2 screenPoint) const;

    int screenWidth = 768;
    int screenHeight = 1425;
    ScreenRect safeArea{0, 0, 768, 1425};
    bool safeAreaSet = false;

private:
    struct Event {
        enum class Kind { Begin, Move, End } kind;
        int finger;
        glm::vec2 position;
    };
    Touch* FindTouch(int finger);
    std::vector<Touch> touches;
    std::vector<Event> queue;
    std::vector<ScreenHitTarget*> hitTargets;
    glm::vec2 lastFirstPosition{0};
};

class Input {
public:
    static int TouchCount();
    // Touch `index` of this frame; asserts on a bad index.
    static const Touch& GetTouch(int index);
    // The position of touch 0 this frame, or the last known one.
    static glm::vec2 FirstTouchPosition();

    // Interface layers that claim screen points (see ScreenHitTarget).
    static void AddHitTarget(ScreenHitTarget* target);
    static void RemoveHitTarget(ScreenHitTarget* target);
    // True when any registered target claims the point.
    static bool IsOverHitTarget(glm::vec2 screenPoint);
};

class Screen {
public:
    static int Width();
    static int Height();
    // The part of the screen no notch or rounded corner covers; the whole screen on the desktop.
    static ScreenRect SafeArea();
};
