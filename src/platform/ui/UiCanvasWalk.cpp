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

void ApplyGroups(GameObject& o, WalkState& st) {
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
        st.blocks = (g->ignoreParentGroups ? true : st.blocks) && g->blocksRaycasts;
    }
}

void Visit(GameObject& o, WalkState st, std::vector<UiElement>& out, int& seq) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    if (Canvas* c = o.GetComponent<Canvas>(); c && c->Enabled()) {
        if (!st.sorting || c->overrideSorting) st.sorting = c;
        st.canvasRoot = &o;
    }
    ApplyGroups(o, st);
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

// Where `o` stands in the tree: the scene (persistent first), then the place among the scene's
// roots, then the sibling index at each level down. Sorting by it gives tree order.
std::vector<int> TreePlace(GameObject& o, int sceneRank) {
    std::vector<int> place;
    GameObject* top = &o;
    for (GameObject* p = &o; p; p = p->Parent()) {
        place.push_back(p->SiblingIndex());
        top = p;
    }
    const std::vector<GameObject*> roots = top->GetScene()->RootObjects();
    place.back() = static_cast<int>(std::find(roots.begin(), roots.end(), top) - roots.begin());
    place.push_back(sceneRank);
    std::reverse(place.begin(), place.end());
    return place;
}

struct CanvasTree {
    GameObject* top;
    WalkState state;  // what the objects above it do to it (canvas groups)
};

// The outermost objects with a canvas, active, in both loaded scenes, in tree order. Graphics
// outside every canvas are never drawn or touched, so the walks start here and skip the rest of
// the scene (the board's pieces).
std::vector<CanvasTree> CanvasTrees() {
    Engine& engine = Engine::Current();
    std::vector<std::pair<std::vector<int>, GameObject*>> found;
    for (Canvas* c : Canvas::Woken()) {
        GameObject& o = c->gameObject();
        const Scene* scene = o.GetScene();
        const int rank = scene == &engine.PersistentScene() ? 0
                         : scene == &engine.ActiveScene()   ? 1
                                                            : -1;
        if (rank < 0 || o.IsDestroying() || !o.ActiveInHierarchy()) continue;
        bool nested = false;
        for (GameObject* p = o.Parent(); p && !nested; p = p->Parent()) {
            nested = p->GetComponent<Canvas>() != nullptr;
        }
        if (nested) continue;
        if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.second == &o; })) {
            continue;  // two canvases on one object
        }
        found.emplace_back(TreePlace(o, rank), &o);
    }
    std::sort(found.begin(), found.end());
    std::vector<CanvasTree> trees;
    for (const auto& [place, top] : found) {
        std::vector<GameObject*> above;
        for (GameObject* p = top->Parent(); p; p = p->Parent()) above.push_back(p);
        WalkState st;
        for (auto it = above.rbegin(); it != above.rend(); ++it) ApplyGroups(**it, st);
        trees.push_back({top, st});
    }
    return trees;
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
    for (const CanvasTree& tree : CanvasTrees()) {
        SyncCanvases(*tree.top);
        LayoutRebuilder::RebuildUnder(*tree.top);
    }
}

std::vector<UiElement> UiCanvasWalk::Collect() {
    std::vector<UiElement> out;
    int seq = 0;
    for (const CanvasTree& tree : CanvasTrees()) Visit(*tree.top, tree.state, out, seq);
    std::stable_sort(out.begin(), out.end(), [](const UiElement& a, const UiElement& b) {
        return OrderOf(a) < OrderOf(b);
    });
    return out;
}

int UiCanvasWalk::OrderOf(const UiElement& e) {
    if (auto own = e.graphic->SortingOrderOverride()) return *own;
    return e.order;
}
