/*
 * Computes an element's rectangle on demand from its anchors, pivot and size delta and from its
 * parent's rectangle, recursing up to a root canvas or to an element without a parent rectangle.
 * The position is kept in the Transform alone, so a change of geometry would alter the anchored
 * positions derived from it. The geometry setters therefore go through ChangeGeometry, which
 * records the subtree, applies the change, restores the anchored positions and then notifies
 * listeners. A position read from a template waits in pendingAnchoredPosition until it is first
 * needed or Awake runs.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Canvas.h"

#include <vector>

namespace {
// State of one element before a geometry change. The handle lets the later loops skip an element
// that has gone by then.
struct Saved {
    Handle<RectTransform> rect;
    glm::vec2 anchored;
    glm::vec2 size;
};

// Objects without a RectTransform are passed through, so rectangles deeper down are recorded too.
// Reading AnchoredPosition also applies any position still pending in the subtree, while the old
// geometry holds.
void CollectRects(GameObject& object, std::vector<Saved>& out) {
    if (RectTransform* r = RectTransform::Of(object)) {
        out.push_back({Handle<RectTransform>(r), r->AnchoredPosition(), r->Size()});
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectRects(*object.GetChild(i), out);
}

void NotifySizeChanged(GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* l = dynamic_cast<IRectSizeListener*>(c.get()))
            l->OnRectTransformDimensionsChange();
    }
}
}  // namespace

// Takes the snapshot before the change because both the anchored position and the size are
// computed from current geometry. Listeners run in a second loop, once every position is restored,
// so none of them sees a half-updated subtree.
void RectTransform::ChangeGeometry(const std::function<void()>& mutate) {
    ApplyPending();
    std::vector<Saved> saved;
    CollectRects(gameObject(), saved);
    mutate();
    for (const Saved& s : saved) {
        if (RectTransform* r = s.rect.Get()) r->SetAnchoredPosition(s.anchored);
    }
    for (const Saved& s : saved) {
        RectTransform* r = s.rect.Get();
        if (r && r->Size() != s.size) NotifySizeChanged(r->gameObject());
    }
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v != anchorMin) ChangeGeometry([&] { anchorMin = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v != anchorMax) ChangeGeometry([&] { anchorMax = v; });
}
// Both anchors change inside one ChangeGeometry, so listeners are not told of an intermediate size
// with only one anchor moved.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min != anchorMin || max != anchorMax)
        ChangeGeometry([&] {
            anchorMin = min;
            anchorMax = max;
        });
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v != pivot) ChangeGeometry([&] { pivot = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v != sizeDelta) ChangeGeometry([&] { sizeDelta = v; });
}

UiRect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    RectTransform* p = parent ? Of(*parent) : nullptr;
    return p ? p->Rect() : UiRect{};
}

// Finds the point between the anchors that the pivot is measured from. In a parent 200 wide with
// its pivot at 0.5, Min is -100; anchors 0.25 and 0.75 lie at -50 and 50, and a pivot of 0 picks
// -50.
glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    const glm::vec2 lo = parentRect.Min() + anchorMin * parentRect.Size();
    const glm::vec2 hi = parentRect.Min() + anchorMax * parentRect.Size();
    return lo + (hi - lo) * pivot;
}

void RectTransform::ApplyPending() const {
    if (!pendingAnchoredPosition) return;
    const glm::vec2 v = *pendingAnchoredPosition;
    pendingAnchoredPosition.reset();
    const glm::vec2 ref = AnchorReference(ParentRect());
    Transform& t = transform();
    t.SetLocalPosition({ref.x + v.x, ref.y + v.y, t.LocalPosition().z});
}

glm::vec2 RectTransform::AnchoredPosition() const {
    ApplyPending();
    const glm::vec3 p = transform().LocalPosition();
    return glm::vec2(p.x, p.y) - AnchorReference(ParentRect());
}

// A pending template position is dropped first, or a later ApplyPending would overwrite this newer
// value. The result depends on the present anchors, pivot and parent size, so change those
// beforehand. The local z is kept.
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    pendingAnchoredPosition.reset();
    const glm::vec2 ref = AnchorReference(ParentRect());
    Transform& t = transform();
    t.SetLocalPosition({ref.x + v.x, ref.y + v.y, t.LocalPosition().z});
}

// A root canvas ignores its own anchors and size delta. For others, a parent 400 wide, anchors 0
// to 1 and a size delta of -20 give 380.
glm::vec2 RectTransform::Size() const {
    if (const Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        return canvas->RootSize();
    }
    return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

UiRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    const glm::vec2 size = offsetMax - offsetMin;
    const glm::vec2 anchored = offsetMin + size * pivot;
    // SetSizeDelta restores the old anchored position, so the new one has to follow it. Under
    // stretched anchors, offsets 10 and -30 with pivot 0.5 give size delta -40 and anchored
    // position -10.
    SetSizeDelta(size);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float span = ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    glm::vec2 d = sizeDelta;
    // Only the part beyond the anchor span is stored: a target of 250 over a span of 300 gives
    // -50.
    d[i] = size - span;
    SetSizeDelta(d);
}

void RectTransform::SetSize(glm::vec2 size) {
    const glm::vec2 span = ParentRect().Size() * (anchorMax - anchorMin);
    SetSizeDelta(size - span);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const UiRect r = Rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
    // Project along the element's own z so a point on the screen maps onto its plane.
    const glm::mat4 toLocal = transform().WorldToLocalMatrix();
    const glm::vec4 origin = toLocal * glm::vec4(world, 0, 1);
    const glm::vec4 dir = toLocal * glm::vec4(0, 0, 1, 0);
    // The plane is edge-on to the projection here, and dividing by dir.z would blow up, so the
    // point is returned unprojected.
    if (std::abs(dir.z) < 1e-6f) return {origin.x, origin.y};
    const float k = -origin.z / dir.z;
    return {origin.x + dir.x * k, origin.y + dir.y * k};
}

void RectTransform::Load(TemplateFields& fields) {
    // The stretch values act as defaults, so explicit keys read below still override them.
    if (fields.Bool("stretch", false)) {
        anchorMin = glm::vec2(0);
        anchorMax = glm::vec2(1);
        sizeDelta = glm::vec2(0);
    }
    anchorMin = fields.Vec2("anchorMin", anchorMin);
    anchorMax = fields.Vec2("anchorMax", anchorMax);
    pivot = fields.Vec2("pivot", pivot);
    sizeDelta = fields.Vec2("sizeDelta", sizeDelta);
    if (fields.Has("anchoredPosition")) {
        pendingAnchoredPosition = fields.Vec2("anchoredPosition", glm::vec2(0));
    }
}

void RectTransform::Awake() {
    // A node that reuses a template may restate its rectangle: the restated settings replace
    // the template's, and this second component goes.
    RectTransform* first = Of(gameObject());
    if (first && first != this) {
        first->ChangeGeometry([&] {
            first->anchorMin = anchorMin;
            first->anchorMax = anchorMax;
            first->pivot = pivot;
            first->sizeDelta = sizeDelta;
        });
        // Reads the pending value directly, because AnchoredPosition() on this component would
        // move the shared Transform using its own settings. If no position was restated, the first
        // component keeps the one ChangeGeometry restored.
        if (pendingAnchoredPosition) first->SetAnchoredPosition(*pendingAnchoredPosition);
        // Cleared so that a later read of this dying component cannot move the Transform.
        pendingAnchoredPosition.reset();
        Component::Destroy(this);
        return;
    }
    ApplyPending();
}
