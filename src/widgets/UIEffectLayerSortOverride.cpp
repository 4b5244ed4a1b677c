/*
 * Start rebuilds the handle list, inactive children included, then writes one shared order to each
 * graphic that still resolves; with no sorting-override canvas above, no order is changed.
 */
#include "widgets/UIEffectLayerSortOverride.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleBurst.h"

void UIEffectLayerSortOverride::Start() {
    renders.clear();
    for (ParticleBurst* p : gameObject().GetComponentsInChildren<ParticleBurst>(true))
        renders.emplace_back(p);
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->overrideSorting) return;
    for (auto& r : renders) {
        if (Graphic* g = r.Get()) g->SetSortingOrderOverride(canvas->sortingOrder + kOffset);
    }
}
