#pragma once
// CanvasGroup: fades and gates a whole subtree of interface. Alpha multiplies into every
// graphic below; interactable false disables the controls below; blocksRaycasts false lets
// touches pass through the subtree. Groups multiply down the tree unless one ignores its
// parents. Main thread only.
#include "platform/core/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups at and above `object`.
    static Effect At(const GameObject& object);

    const char* TypeName() const override { return "CanvasGroup"; }
    void Load(TemplateFields& fields) override;
};
