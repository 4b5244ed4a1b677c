/*
 * Keeps root canvases matched to the screen and answers which canvas decides the drawing order.
 * Awake registers the canvas, ensures it has a rectangle and does the first match; Update matches
 * again before running the event pass, so touches meet the current placement. The cached rootSize
 * links the parts: SyncToScreen refreshes it, and ScaleFactor and CanvasSize read it through
 * RootSize.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas().sortingOrder;
}

const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting || IsRootCanvas()) return *this;
    GameObject* parent = gameObject().Parent();
    // The search starts at the parent because one from this object would find this canvas again.
    // The recursion ends at the first canvas that overrides or is a root.
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->SortingCanvas() : *this;
}

bool Canvas::IsRootCanvas() const {
    GameObject* parent = gameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

// A 1000 x 2000 screen has aspect 2, above the design's 1.86, and gives 768 x 1536; a 2000 x 1000
// screen gives 2850 x 1425. A screen without a size yet gets the design size, which also avoids
// dividing by zero.
glm::vec2 Canvas::RootSizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {kDesignWidth, kDesignHeight};
    const float aspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (aspect >= kDesignHeight / kDesignWidth) return {kDesignWidth, kDesignWidth * aspect};
    return {kDesignHeight / aspect, kDesignHeight};
}

glm::vec2 Canvas::RootSize() const {
    // Filled on first use, so callers may ask before the first sync; afterwards only SyncToScreen
    // replaces it.
    if (!rootSize) rootSize = RootSizeFor(Screen::Width(), Screen::Height());
    return *rootSize;
}

float Canvas::ScaleFactor() const {
    const glm::vec2 size = RootSize();
    return size.x > 0 ? static_cast<float>(Screen::Width()) / size.x : 1.0f;
}

void Canvas::SyncToScreen() {
    if (!IsRootCanvas()) return;
    const glm::vec2 wanted = RootSizeFor(Screen::Width(), Screen::Height());
    RectTransform* rect = RectTransform::Of(gameObject());
    // A change to an already known size is made inside ChangeGeometry, so the rectangle takes part
    // in it. The first match, or a canvas without a rectangle, just stores the value.
    if (rect && rootSize && *rootSize != wanted) {
        rect->ChangeGeometry([&] { rootSize = wanted; });
    } else {
        rootSize = wanted;
    }
    Transform& t = transform();
    // Must follow the update of rootSize, which ScaleFactor reads. A 1536 x 2850 screen gives
    // scale 2 and centre (768, 1425).
    const float scale = ScaleFactor();
    const glm::vec3 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f);
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
    if (rect && rect->Pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
}

void Canvas::Load(TemplateFields& fields) {
    sortingOrder = fields.Int("sortingOrder", 0);
    overrideSorting = fields.Bool("overrideSorting", false);
}

namespace {
std::vector<Canvas*>& WokenCanvases() {
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

const std::vector<Canvas*>& Canvas::Woken() { return WokenCanvases(); }

Canvas::~Canvas() {
    std::erase(WokenCanvases(), this);
}

void Canvas::Awake() {
    WokenCanvases().push_back(this);
    if (!RectTransform::Of(gameObject())) {
        auto& rect = gameObject().AddComponent<RectTransform>();
        rect.SetAnchors(glm::vec2(0), glm::vec2(1));
        rect.SetSizeDelta(glm::vec2(0));
        rect.SetAnchoredPosition(glm::vec2(0));
    }
    SyncToScreen();
}

void Canvas::Update(float) {
    SyncToScreen();
    UiEventSystem::ProcessFrame();
}

glm::vec2 CanvasSize(GameObject& object) {
    if (Canvas* c = object.GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->RootSize();
    if (RectTransform* r = RectTransform::Of(object)) return r->Size();
    return Canvas::RootSizeFor(Screen::Width(), Screen::Height());
}
