/*
 * Moves a content rectangle inside a viewport by dragging, coasting, springing back or direct
 * positioning. Drag events place the content at once, relative to the point recorded at drag
 * start; Update measures its speed while the drag lasts and, after release, uses that speed to
 * coast or spring back. CalculateOffset gives dragging, Update and ScrollTo the correction towards
 * the allowed range, and moves end in SetContentPosition, which pins locked axes. Load only stores
 * object paths; Awake turns them into handles.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjectPath.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns a pull past the edge into the smaller distance shown, keeping its sign. The result
// approaches viewSize but stays below it: a pull of 100 in a view of 100 gives (1 - 1 / 1.55) *
// 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped approach towards `target` (the usual smooth-damp spring).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step has passed the target; the spring then stops there with no speed instead
    // of swinging over.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

UiRect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->Rect() : UiRect{};
}

UiRect ScrollRect::ContentBounds() const {
    RectTransform* v = Viewport();
    RectTransform* c = content.Get();
    if (!v || !c) return {};
    const auto corners = c->GetWorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& w : corners) {
        const glm::vec2 p = v->WorldToLocal(glm::vec2(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

glm::vec2 ScrollRect::ContentPosition() const {
    RectTransform* v = Viewport();
    RectTransform* c = content.Get();
    if (!v || !c) return glm::vec2(0);
    return v->WorldToLocal(glm::vec2(c->transform().Position()));
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* v = Viewport();
    RectTransform* c = content.Get();
    if (!v || !c) return;
    const glm::vec2 now = ContentPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    const glm::vec3 world = v->transform().TransformPoint({p.x, p.y, 0});
    const glm::vec3 keepZ = c->transform().Position();
    c->transform().SetPosition({world.x, world.y, keepZ.z});
}

// Gives the shift per axis that brings the moved content back in range, zero when within 0.001.
// View 0 to 100, content 0 to 300, delta 20: the low edge lands at 20, so minOffset and the result
// are -20.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const UiRect view = ViewBounds();
    UiRect bounds = ContentBounds();
    const glm::vec2 pivot = content->Pivot();
    glm::vec2 lo = bounds.Min(), hi = bounds.Max();
    // Content smaller than the view sits at its pivot side.
    for (int a = 0; a < 2; ++a) {
        const float excess = view.Size()[a] - bounds.Size()[a];
        // Pads small content to the view's size, which leaves one allowed position. Content 60
        // wide in a view of 100 with pivot 0.25 gets 10 added below and 30 above.
        if (excess > 0) {
            lo[a] -= excess * pivot[a];
            hi[a] += excess * (1 - pivot[a]);
        }
    }
    lo += delta;
    hi += delta;
    const bool on[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!on[a]) continue;
        const float maxOffset = view.Max()[a] - hi[a];
        const float minOffset = view.Min()[a] - lo[a];
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* v = Viewport();
    if (!v || !content || !IsActiveAndEnabled()) return;
    dragging = true;
    velocity = glm::vec2(0);
    // From where the finger went down, so the content stays under it.
    pointerStart = v->WorldToLocal(e.pressPosition);
    contentStart = ContentPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* v = Viewport();
    if (!dragging || !v || !content) return;
    // Computed from the drag's start rather than the last event, so edge corrections do not pile
    // up and the content meets the finger again when it comes back.
    glm::vec2 position = contentStart + (v->WorldToLocal(e.position) - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const UiRect view = ViewBounds();
        for (int a = 0; a < 2; ++a) {
            // The position is at the edge by now; subtracting the damped offset puts part of the
            // pull back. With offset -20 in a view of 100 the content ends about 9.9 past the
            // edge.
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.Size()[a]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollRect::Update(float dt) {
    // A zero step is refused because the drag speed below divides by dt.
    if (!content || dt <= 0) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int a = 0; a < 2; ++a) {
            // On an axis out of range the spring replaces coasting, even with inertia off, and
            // starts from the current speed.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity[a];
                position[a] =
                    SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity[a] = speed;
            } else if (inertia) {
                // Raising to the power of dt makes the slowdown independent of frame rate: at
                // 0.135 a speed of 1000 is 135 after one second, in 30 steps or 60.
                velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[a]) < 1) velocity[a] = 0;
                position[a] += velocity[a] * dt;
            } else {
                velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - ContentPosition());
        }
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        const glm::vec2 v = (ContentPosition() - prevPosition) / dt;
        // Blending smooths uneven pointer input: at dt 0.02 a fifth of the difference is taken.
        // The cap at 1 prevents overshoot on long frames.
        velocity = velocity + (v - velocity) * std::min(1.0f, dt * 10);
    }
    prevPosition = ContentPosition();
    const glm::vec2 n = NormalizedPosition();
    // lastNormalized starts at -1 on both axes, so listeners normally hear the position on the
    // first update too.
    if (n != lastNormalized) {
        lastNormalized = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = glm::vec2(0);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    glm::vec2 out(0);
    for (int a = 0; a < 2; ++a) {
        // The length that does not fit the view. Content 300 long that starts 50 below the minimum
        // of a view of 100 gives 50 / 200 = 0.25; content pulled past an edge gives values outside
        // 0 to 1.
        const float hidden = bounds.Size()[a] - view.Size()[a];
        if (hidden <= 0.001f)
            out[a] = view.Min()[a] > bounds.Min()[a] + 0.001f ? 1.0f : 0.0f;
        else
            out[a] = (view.Min()[a] - bounds.Min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - value * hidden;
    glm::vec2 p = ContentPosition();
    p[axis] += wantedMin - bounds.Min()[axis];
    const bool was[2] = {horizontal, vertical};
    // SetContentPosition ignores a locked axis, so this one is unlocked for the call and both
    // flags are put back afterwards.
    horizontal = axis == 0 || horizontal;
    vertical = axis == 1 || vertical;
    SetContentPosition(p);
    horizontal = was[0];
    vertical = was[1];
    velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::ScrollTo(const RectTransform& child) {
    RectTransform* v = Viewport();
    if (!v || !content) return;
    const auto corners = child.GetWorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& w : corners) {
        const glm::vec2 p = v->WorldToLocal(glm::vec2(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 delta = ViewBounds().Center() - (lo + hi) * 0.5f;
    // CalculateOffset corrects nothing for Unrestricted, so the type is switched while it runs.
    // Child centre 250, view 0 to 100, content 0 to 280: delta is -200, the correction 20, and the
    // content moves by -180.
    const MovementType kept = movementType;
    movementType = MovementType::Clamped;
    glm::vec2 position = ContentPosition() + delta;
    position += CalculateOffset(delta);
    movementType = kept;
    SetContentPosition(position);
    velocity = glm::vec2(0);
}

void ScrollRect::Load(TemplateFields& fields) {
    contentPath = fields.String("content", "");
    viewportPath = fields.String("viewport", "");
    horizontal = fields.Bool("horizontal", horizontal);
    vertical = fields.Bool("vertical", vertical);
    const std::string m = fields.String("movementType", "Elastic");
    if (m == "Unrestricted")
        movementType = MovementType::Unrestricted;
    else if (m == "Clamped")
        movementType = MovementType::Clamped;
    else if (m == "Elastic")
        movementType = MovementType::Elastic;
    else
        Log::Error("ScrollRect: {}: unknown movementType {}", fields.Context(), m);
    elasticity = fields.Float("elasticity", elasticity);
    inertia = fields.Bool("inertia", inertia);
    decelerationRate = fields.Float("decelerationRate", decelerationRate);
}

void ScrollRect::Awake() {
    auto resolve = [&](const std::string& path, Handle<RectTransform>& out, const char* what) {
        // An empty path leaves the handle alone, so one set from code before Awake survives; a
        // path that fails to resolve assigns null.
        if (path.empty()) return;
        GameObject* o = UiObjectPath::Resolve(gameObject(), path);
        RectTransform* r = o ? RectTransform::Of(*o) : nullptr;
        if (!r) Log::Error("ScrollRect: {}: no {} at {}", gameObject().Path(), what, path);
        out = r;
    };
    resolve(contentPath, content, "content");
    resolve(viewportPath, viewport, "viewport");
    // Gives the speed measurement a starting point, so a drag in the first frame does not count
    // the distance from zero.
    prevPosition = ContentPosition();
}
