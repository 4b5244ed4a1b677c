/*
 * Turns one tracked touch into press, drag, release and click calls on interface components.
 * ProcessFrame picks the touch and passes it by phase to Begin, Move or End, which share a single
 * static State. Begin raycasts once and fixes the handlers for the whole touch, so later movement
 * never picks a new target; End raycasts again only to decide on a click. Handlers are held as
 * handles and fetched again before use, because a callback may destroy the object behind one.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiRaycaster.h"

#include <glm/glm.hpp>

namespace {
struct State {
    const Engine* engine = nullptr;
    // Starts below any real frame number, so frame 0 is still processed.
    long long lastFrame = -1;
    bool down = false;
    int finger = 0;
    Handle<GameObject> hitObject;
    Handle<Component> downHandler;
    Handle<Component> pressHandler;  // takes the click
    Handle<Component> dragHandler;
    bool dragging = false;
    bool clickEligible = false;
    glm::vec2 pressPosition{0};
    glm::vec2 lastPosition{0};
};

// Forgets the touch, keeping which engine and frame the state belongs to.
State Fresh(const Engine* engine, long long lastFrame) {
    State s;
    s.engine = engine;
    s.lastFrame = lastFrame;
    return s;
}

State& S() {
    static State state;
    return state;
}

// Climbs from the hit object through its parents, so a touch on a button's label finds the button.
// The nearest object with a live, enabled handler wins. It returns a Component so the result fits
// a handle, and callers cast back to I.
template <typename I>
Component* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            if (dynamic_cast<I*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

// The delta is taken from lastPosition, so Move must update that field only after its events are
// sent.
PointerEventData Data(const State& s, glm::vec2 pos) {
    PointerEventData e;
    e.position = pos;
    e.delta = pos - s.lastPosition;
    e.pressPosition = s.pressPosition;
    e.pressedObject = s.hitObject.Get();
    e.dragging = s.dragging;
    return e;
}

void Begin(State& s, glm::vec2 pos, int finger) {
    s = Fresh(s.engine, s.lastFrame);
    s.down = true;
    s.finger = finger;
    s.pressPosition = pos;
    s.lastPosition = pos;
    UiHit hit = UiRaycaster::Raycast(pos);
    // The touch stays tracked with no handlers, so sliding onto the interface later triggers
    // nothing.
    if (!hit.graphic) return;
    GameObject* o = &hit.graphic->gameObject();
    s.hitObject = o;
    Component* down = FindHandler<IPointerDownHandler>(o);
    Component* click = FindHandler<IPointerClickHandler>(o);
    s.downHandler = down;
    s.pressHandler = click;
    s.dragHandler = FindHandler<IDragHandler>(o);
    s.clickEligible = click != nullptr;
    // All handlers are stored before this first callback, so PressedObject already answers
    // correctly inside it.
    if (down) {
        const PointerEventData e = Data(s, pos);
        dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(e);
    }
}

void Move(State& s, glm::vec2 pos) {
    if (Component* drag = s.dragHandler.Get()) {
        // Distance is measured from the press, not the last frame, so slow movement adds up. A
        // press at (100, 100) moved to (106, 108) is exactly 10 pixels away and starts the drag.
        if (!s.dragging && glm::length(pos - s.pressPosition) >= UiEventSystem::kDragThreshold) {
            s.dragging = true;
            // Stays false for the rest of the touch, so dragging back onto the control and
            // releasing does not click it.
            s.clickEligible = false;
            // A drag takes the touch away from a pressed control that is not the dragger.
            Component* down = s.downHandler.Get();
            if (down && down != drag) {
                if (auto* up = dynamic_cast<IPointerUpHandler*>(down))
                    up->OnPointerUp(Data(s, pos));
                // Cleared so that End does not send a second OnPointerUp.
                s.downHandler.Reset();
            }
            // The handle is read again because OnPointerUp may have destroyed the dragger.
            if (auto* d = dynamic_cast<IDragHandler*>(s.dragHandler.Get()))
                d->OnBeginDrag(Data(s, pos));
        }
        // Also runs in the call that began the drag, so OnBeginDrag is followed at once by OnDrag
        // at the same position.
        if (s.dragging) {
            if (auto* d = dynamic_cast<IDragHandler*>(s.dragHandler.Get())) d->OnDrag(Data(s, pos));
        }
    }
    s.lastPosition = pos;
}

void End(State& s, glm::vec2 pos, bool canceled) {
    // Applies the last stretch of movement first. If that crosses the threshold, the drag begins
    // and ends in this call and no click follows.
    Move(s, pos);
    const PointerEventData e = Data(s, pos);
    if (auto* up = dynamic_cast<IPointerUpHandler*>(s.downHandler.Get())) up->OnPointerUp(e);
    // A canceled touch still gets its release and drag end, but no click. The null check also
    // keeps a null releasedOn from matching a vanished press handler below.
    if (!canceled && s.clickEligible && s.pressHandler.Get()) {
        // The release must land on the control that took the press.
        UiHit hit = UiRaycaster::Raycast(pos);
        Component* releasedOn =
            hit.graphic ? FindHandler<IPointerClickHandler>(&hit.graphic->gameObject()) : nullptr;
        if (releasedOn == s.pressHandler.Get()) {
            dynamic_cast<IPointerClickHandler*>(releasedOn)->OnPointerClick(e);
        }
    }
    if (s.dragging) {
        if (auto* d = dynamic_cast<IDragHandler*>(s.dragHandler.Get())) d->OnEndDrag(e);
    }
    s = Fresh(s.engine, s.lastFrame);
}
}  // namespace

void UiEventSystem::ProcessFrame() {
    State& s = S();
    Engine& engine = Engine::Current();
    const long long frame = Time::FrameCount();
    // A new engine or a frame counter that went back makes the old touch meaningless. Using -1
    // lets the current frame through the next check.
    if (s.engine != &engine || frame < s.lastFrame) s = Fresh(&engine, -1);
    // With several root canvases, only the first call in a frame does the work.
    if (frame == s.lastFrame) return;
    s.lastFrame = frame;
    const auto& touches = engine.GetInput().Touches();
    const Touch* touch = nullptr;
    for (const Touch& t : touches) {
        // With no touch held, the first one listed is taken; after that only the same finger is
        // followed, and others are ignored.
        if (!s.down || t.fingerId == s.finger) {
            touch = &t;
            break;
        }
    }
    if (!touch) {
        if (s.down) s = Fresh(s.engine, s.lastFrame);  // the touch vanished without an end
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began:
            Begin(s, touch->position, touch->fingerId);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Movement counts only after a Began seen here, so a finger already down when the
            // state was reset does nothing.
            if (s.down) Move(s, touch->position);
            break;
        case TouchPhase::Ended:
            if (s.down) End(s, touch->position, false);
            break;
        case TouchPhase::Canceled:
            if (s.down) End(s, touch->position, true);
            break;
    }
}

// The initializer makes the Join call, so no other code has to register Reset.
[[maybe_unused]] const bool joinedUiEventSystem =
    StaticState::Join("UiEventSystem", &UiEventSystem::Reset);

// Leaves the engine null, so the next ProcessFrame starts afresh even if the frame number is
// unchanged.
void UiEventSystem::Reset() {
    S() = State{};
}

GameObject* UiEventSystem::PressedObject() {
    return S().down ? S().hitObject.Get() : nullptr;
}
