#pragma once
// Selectable: what buttons and toggles share: the interactable switch (also off when a canvas
// group above says so) and the press feedback on the target graphic:
//   "ColorTint" (default): tint 0.78 grey while pressed, 0.78 grey at half alpha when not
//               interactable;
//   "Scale": the element shrinks to 0.95 while pressed;
//   "None".
// Template keys: interactable, targetGraphic (object path; the graphic on the own object by
// default), transition. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

#include <glm/glm.hpp>

#include <string>

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool v);
    // Interactable and not switched off by a canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    Graphic* TargetGraphic() const { return target.Get(); }
    void SetTargetGraphic(Graphic* g) { target = g; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

protected:
    void Refresh();

private:
    bool interactable = true;
    bool pressed = false;
    Transition transition = Transition::ColorTint;
    std::string targetPath;
    Handle<Graphic> target;
    glm::vec3 restScale{1};
    bool scaled = false;
};
