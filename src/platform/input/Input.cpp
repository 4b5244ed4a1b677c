#include "platform/input/Input.h"

#include "platform/loop/Engine.h"

#include <algorithm>
#include <cassert>

void InputState::QueueBegin(int finger, glm::vec2 p) { queue.push_back({Event::Kind::Begin, finger, p}); }
void InputState::QueueMove(int finger, glm::vec2 p) { queue.push_back({Event::Kind::Move, finger, p}); }
void InputState::QueueEnd(int finger, glm::vec2 p) { queue.push_back({Event::Kind::End, finger, p}); }

Touch* InputState::FindTouch(int finger) {
    for (Touch& t : touches) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

void InputState::BeginFrame() {
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // One event per finger per frame: a begin and its end never collapse into the same frame.
    std::vector<Event> later;
    std::vector<int> seen;
    for (const Event& e : queue) {
        if (std::find(seen.begin(), seen.end(), e.finger) != seen.end()) {
            later.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.finger);
        if (e.kind == Event::Kind::Begin) {
            if (t) {
                later.push_back(e);  // the old touch ends first
                continue;
            }
            touches.push_back({e.finger, TouchPhase::Began, e.position, {0, 0}});
            seen.push_back(e.finger);
        } else if (t) {
            // Moves merge into one; an end is applied on its own frame.
            if (e.kind == Event::Kind::End && t->phase == TouchPhase::Began) {
                later.push_back(e);
                continue;
            }
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (e.kind == Event::Kind::End) {
                t->phase = TouchPhase::Ended;
                seen.push_back(e.finger);
            } else {
                t->phase = TouchPhase::Moved;
            }
        }
    }
    queue = std::move(later);
}

int Input::TouchCount() { return static_cast<int>(Engine::Current().GetInput().Touches().size()); }

const Touch& Input::GetTouch(int index) {
    const auto& touches = Engine::Current().GetInput().Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "no such touch");
    return touches[index];
}

glm::vec2 Input::FirstTouchPosition() {
    const auto& touches = Engine::Current().GetInput().Touches();
    return touches.empty() ? glm::vec2(0) : touches.front().position;
}

int Screen::Width() { return Engine::Current().GetInput().screenWidth; }
int Screen::Height() { return Engine::Current().GetInput().screenHeight; }

ScreenRect Screen::SafeArea() {
    const InputState& in = Engine::Current().GetInput();
    if (in.safeAreaSet) return in.safeArea;
    return {0, 0, static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
}
