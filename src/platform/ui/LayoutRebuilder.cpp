/*
 * Walks an object tree twice, first for widths and then for heights, calling the enabled layout
 * controllers on each object it reaches. An inactive or dying object cuts off its whole subtree.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"

#include <vector>

namespace {
void Pass(GameObject& o, int axis) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    std::vector<ILayoutController*> self, groups;
    for (const auto& c : o.Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        if (auto* l = dynamic_cast<ILayoutController*>(c.get())) {
            (l->ControlsSelf() ? self : groups).push_back(l);
        }
    }
    for (ILayoutController* l : self) axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
    for (ILayoutController* l : groups)
        axis == 0 ? l->SetLayoutHorizontal() : l->SetLayoutVertical();
    // Children come last, since a nested group may depend on the size its parent has just set on
    // it.
    for (int i = 0; i < o.ChildCount(); ++i) Pass(*o.GetChild(i), axis);
}
}  // namespace

void LayoutRebuilder::RebuildUnder(GameObject& root) {
    Pass(root, 0);
    Pass(root, 1);
}

void LayoutRebuilder::ForceRebuild(GameObject& object) {
    RebuildUnder(object);
}
