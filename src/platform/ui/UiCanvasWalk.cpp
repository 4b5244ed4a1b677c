#include "platform/ui/UiCanvasWalk.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/loop/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"

#include <algorithm>

namespace {
struct WalkState {
    Canvas* sorting = nullptr;
    GameObject* canvasRoot = nullptr;
    bool clipped = false;
    UiRect clip;
    float alpha = 1;
    bool blocks = true;
};

void Visit(GameObject& o, WalkState st, std::vector<UiElement>& out, int& seq) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    if (Canvas* c = o.GetComponent<Canvas>(); c && c->Enabled()) {
        if (!st.sorting || c->overrideSorting) st.sorting = c;
        st.canvasRoot = &o;
    }
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
        st.blocks = (g->ignoreParentGroups ? true : st.blocks) && g->blocksRaycasts;
    }
    if (st.sorting) {
        for (const auto& comp : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->Enabled() || g->IsDestroying()) continue;
            UiElement e;
            e.graphic = g;
            e.canvas = st.sorting;
            e.canvasRoot = st.canvasRoot;
            e.order = st.sorting->sortingOrder;
            e.sequence = seq++;
            e.clipped = st.clipped;
            e.clip = st.clip;
            e.alpha = st.alpha;
            e.blocksRaycasts = st.blocks;
            out.push_back(e);
        }
        // A mask clips what is under it, not its own graphic.
        if (RectMask2D* m = o.GetComponent<RectMask2D>(); m && m->Enabled()) {
            const UiRect r = m->ScreenClip();
            st.clip = st.clipped ? st.clip.Intersect(r) : r;
            st.clipped = true;
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) Visit(*o.GetChild(i), st, out, seq);
}

template <typename F>
void ForEachRoot(F f) {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) {
        for (GameObject* root : scene->RootObjects()) f(*root);
    }
}

void SyncCanvases(GameObject& o) {
    if (!o.ActiveSelf()) return;
    if (Canvas* c = o.GetComponent<Canvas>(); c && c->IsRootCanvas()) {
        c->SyncToScreen();
        return;  // nested canvases are not roots
    }
    for (int i = 0; i < o.ChildCount(); ++i) SyncCanvases(*o.GetChild(i));
}
}  // namespace

void UiCanvasWalk::Prepare() {
    ForEachRoot([](GameObject& root) {
        SyncCanvases(root);
        LayoutRebuilder::RebuildUnder(root);
    });
}

std::vector<UiElement> UiCanvasWalk::Collect() {
    std::vector<UiElement> out;
    int seq = 0;
    ForEachRoot([&](GameObject& root) { Visit(root, WalkState{}, out, seq); });
    std::stable_sort(out.begin(), out.end(), [](const UiElement& a, const UiElement& b) {
        return OrderOf(a) < OrderOf(b);
    });
    return out;
}

int UiCanvasWalk::OrderOf(const UiElement& e) {
    if (auto own = e.graphic->SortingOrderOverride()) return *own;
    return e.order;
}
