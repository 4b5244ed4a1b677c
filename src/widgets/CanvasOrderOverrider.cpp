/*
 * Raises a nested canvas above its enclosing one, once at start; later order changes are not
 * followed.
 */
#include "widgets/CanvasOrderOverrider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

void CanvasOrderOverrider::Start() {
    Canvas* own = gameObject().GetComponent<Canvas>();
    GameObject* parent = gameObject().Parent();
    // Searching from the parent keeps the element's own canvas from being found.
    Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    if (!own || !outer) return;
    own->overrideSorting = true;
    own->sortingOrder = outer->EffectiveSortingOrder() + kOffset;
}
