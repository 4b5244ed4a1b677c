/*
 * Events queued between frames are turned by BeginFrame into one list of touches, which the static
 * Input and Screen calls read through the current engine. BeginFrame is the only place where
 * touches change, so every reader within a frame sees the same list. Hit targets are a separate
 * list of borrowed pointers, asked one by one whether they claim a point.
 */
#include "platform/input/Input.h"

#include "platform/loop/Engine.h"

#include <algorithm>
#include <cassert>

void InputState::QueueBegin(int finger, glm::vec2 p) {
    queue.push_back({Event::Kind::Begin, finger, p});
}
void InputState::QueueMove(int finger, glm::vec2 p) {
    queue.push_back({Event::Kind::Move, finger, p});
}
void InputState::QueueEnd(int finger, glm::vec2 p) {
    queue.push_back({Event::Kind::End, finger, p});
}

// The pointer leads into the touches vector, so adding or erasing a touch can invalidate it;
// BeginFrame looks it up afresh for each event.
Touch* InputState::FindTouch(int finger) {
    for (Touch& t : touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

void InputState::BeginFrame() {
    // Ended and canceled touches have had their one visible frame. They must go before the queue
    // is applied, or a new press on the same finger would find the old touch and cancel it.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A begin or an end closes its finger's frame: that finger's later events wait for the next
    // frame, in order, so a press and its release are always seen apart. Moves merge into one.
    std::vector<Event> later;
    std::vector<int> closed;
    // Begin, Move and End of one finger queued together take two frames: the first applies Begin
    // and defers the rest; the second applies Move, then End, leaving the touch Ended with both
    // movements in its delta. The third frame erases it.
    for (const Event& e : queue) {
        if (std::find(closed.begin(), closed.end(), e.finger) != closed.end()) {
            later.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.finger);
        switch (e.kind) {
            case Event::Kind::Begin:
                closed.push_back(e.finger);
                if (t) {
                    // The finger's last touch never ended (its release was lost): cancel it and
                    // begin the new one next frame.
                    t->phase = TouchPhase::Canceled;
                    later.push_back(e);
                } else {
                    touches.push_back({e.finger, TouchPhase::Began, e.position, {0, 0}});
                }
                break;
            case Event::Kind::Move:
                if (!t) break;  // no press: a mouse moving over the window
                if (e.position != t->position) {
                    // Deltas add up over the frame: moves from x 10 to 14 to 20 give 4 + 6 = 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Kind::End:
                if (!t) break;  // a release without a press
                closed.push_back(e.finger);
                // A release can lie away from the last move, so that final step is added too.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                break;
        }
    }
    queue = std::move(later);
    // Skipped when no touch is left, which lets the last position outlive its touch. The front is
    // the oldest touch still listed, whatever its finger id.
    if (!touches.empty()) lastFirstPosition = touches.front().position;
}

void InputState::AddHitTarget(ScreenHitTarget* target) {
    assert(target);
    if (std::find(hitTargets.begin(), hitTargets.end(), target) == hitTargets.end()) {
        hitTargets.push_back(target);
    }
}

void InputState::RemoveHitTarget(ScreenHitTarget* target) {
    std::erase(hitTargets, target);
}

bool InputState::IsOverHitTarget(glm::vec2 screenPoint) const {
    // The list is walked in place, so a target must not add or remove targets while it is being
    // asked.
    for (const ScreenHitTarget* target : hitTargets) {
        if (target->IsScreenPointOver(screenPoint)) return true;
    }
    return false;
}

int Input::TouchCount() {
    return static_cast<int>(Engine::Current().GetInput().Touches().size());
}

// The reference holds only until the next BeginFrame, which may erase or move touches.
const Touch& Input::GetTouch(int index) {
    const auto& touches = Engine::Current().GetInput().Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "no such touch");
    return touches[index];
}

glm::vec2 Input::FirstTouchPosition() {
    const InputState& in = Engine::Current().GetInput();
    return in.Touches().empty() ? in.LastFirstPosition() : in.Touches().front().position;
}

void Input::AddHitTarget(ScreenHitTarget* target) {
    Engine::Current().GetInput().AddHitTarget(target);
}
void Input::RemoveHitTarget(ScreenHitTarget* target) {
    Engine::Current().GetInput().RemoveHitTarget(target);
}
bool Input::IsOverHitTarget(glm::vec2 screenPoint) {
    return Engine::Current().GetInput().IsOverHitTarget(screenPoint);
}

int Screen::Width() {
    return Engine::Current().GetInput().screenWidth;
}
int Screen::Height() {
    return Engine::Current().GetInput().screenHeight;
}

ScreenRect Screen::SafeArea() {
    const InputState& in = Engine::Current().GetInput();
    // The stored rectangle counts only once safeAreaSet is true; until then the area follows the
    // current screen size.
    if (in.safeAreaSet) return in.safeArea;
    return {0, 0, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
}
