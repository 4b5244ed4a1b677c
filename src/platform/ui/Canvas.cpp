#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/templates/TemplateFields.h"

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || IsRootCanvas()) return sortingOrder;
    GameObject* parent = gameObject().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->EffectiveSortingOrder() : sortingOrder;
}

bool Canvas::IsRootCanvas() const {
    GameObject* parent = gameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

glm::vec2 Canvas::RootSizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {kDesignWidth, kDesignHeight};
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (aspect >= kDesignHeight / kDesignWidth) return {kDesignWidth, kDesignWidth * aspect};
    return {kDesignHeight / aspect, kDesignHeight};
}

void Canvas::Load(TemplateFields& fields) {
    sortingOrder = fields.Int("sortingOrder", 0);
    overrideSorting = fields.Bool("overrideSorting", false);
}

glm::vec2 CanvasSize(GameObject&) { return Canvas::RootSizeFor(Screen::Width(), Screen::Height()); }
