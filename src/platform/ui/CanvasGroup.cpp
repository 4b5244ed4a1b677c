/*
 * Combines the groups from an object up through its parents into one effect: alphas multiply (0.5
 * under 0.5 gives 0.25), and a single false switches a flag off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"

CanvasGroup::Effect CanvasGroup::At(const GameObject& object) {
    Effect e;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group adds nothing and cannot end the climb either.
            if (!g->Enabled()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the inner loop, so that other groups on the same object still count
        // whatever their order.
        if (stop) break;
    }
    return e;
}

void CanvasGroup::Load(TemplateFields& fields) {
    alpha = fields.Float("alpha", alpha);
    interactable = fields.Bool("interactable", interactable);
    blocksRaycasts = fields.Bool("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = fields.Bool("ignoreParentGroups", ignoreParentGroups);
}
