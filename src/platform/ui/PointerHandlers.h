#pragma once
// The touch callbacks the interface event pass (UiEventSystem) delivers to components.
// A component takes part by implementing the interfaces it needs. The pass looks for a
// handler on the touched object first, then up its parents:
//   down    - the first IPointerDownHandler at or above the touched graphic
//   click   - sent on release to the object that took the press (the first down or click
//             handler above the graphic) when the touch ends over it and did not become a drag
//   drag    - the first IDragHandler above the graphic, once the touch moved past the
//             threshold; a drag cancels the pending click
// Main thread only.
#include <glm/glm.hpp>

class GameObject;

struct PointerEventData {
    glm::vec2 position{0};                // screen pixels
    glm::vec2 delta{0};                   // movement since the last frame
    glm::vec2 pressPosition{0};           // where the touch began
    GameObject* pressedObject = nullptr;  // the graphic's object that the touch began on
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};
