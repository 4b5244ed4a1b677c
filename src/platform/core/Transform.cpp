/*
 * Turns local position, rotation and scale into a cached world pose, and world-space requests back
 * into local values. Setters store a local value and mark the poses that depend on it stale;
 * getters refresh first, which recomputes through the parents only where needed. A fresh transform
 * therefore has fresh ancestors, and a stale one has stale descendants. Tree queries go through
 * the owning GameObjects.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"

glm::vec3 Transform::LocalEulerAngles() const { return MathUtil::ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    const glm::quat q = MathUtil::Euler(d);
    if (Same(q, localRotation)) return;
    localRotation = q;
    Moved();
}

glm::vec3 Transform::Position() const {
    Refresh();
    return glm::vec3(world[3]);
}

void Transform::SetPosition(const glm::vec3& target) {
    const Transform* p = Parent();
    // The target is expressed in the parent's space: (12, 0, 0) under an unrotated parent at (10,
    // 0, 0) with scale 2 is stored as (1, 0, 0).
    const glm::vec3 local = p ? p->InverseTransformPoint(target) : target;
    if (Same(local, localPosition)) return;
    localPosition = local;
    Translated();
}

glm::quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& target) {
    const Transform* p = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up over repeated sets.
    const glm::quat local = glm::normalize(p ? glm::inverse(p->Rotation()) * target : target);
    if (Same(local, localRotation)) return;
    localRotation = local;
    Moved();
}

glm::vec3 Transform::EulerAngles() const { return MathUtil::ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(MathUtil::Euler(d)); }

// Multiplies the local scales up the chain, component by component: 2 on the parent and 3 here
// give 6. It reads no cached pose.
glm::vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? p->LossyScale() * localScale : localScale;
}

glm::mat4 Transform::LocalMatrix() const {
    // Translate * rotate * scale, written out: this runs for every moved object each step.
    const glm::mat3 r = glm::mat3_cast(localRotation);
    return glm::mat4(glm::vec4(r[0] * localScale.x, 0), glm::vec4(r[1] * localScale.y, 0),
                     glm::vec4(r[2] * localScale.z, 0), glm::vec4(localPosition, 1));
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    Refresh();
    return world;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    Refresh();
    // Tested after Refresh, because a recompute there marks the inverse stale as well.
    if (inverseStale) {
        inverseWorld = glm::inverse(world);
        inverseStale = false;
    }
    return inverseWorld;
}

namespace {
// Where affine `a` takes point `p`: mat3(a) * p + a[3], summed in glm's order (so to the same
// bits) without building the 3x3 matrix.
inline glm::vec4 AffinePoint(const glm::mat4& a, const glm::vec3& p) {
    return glm::vec4(glm::vec3(a[0]) * p.x + glm::vec3(a[1]) * p.y + glm::vec3(a[2]) * p.z +
                         glm::vec3(a[3]),
                     1);
}

// The x, y and z of glm's m * vec4(p, 1), with its sums in its order: (c0 x + c1 y) + (c2 z + c3).
inline glm::vec3 PointTimes(const glm::mat4& m, const glm::vec3& p) {
    return (glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y) +
           (glm::vec3(m[2]) * p.z + glm::vec3(m[3]));
}

// a * b for two affine matrices (last row 0 0 0 1), as every pose matrix is: a quarter of the
// work of a full product.
glm::mat4 AffineProduct(const glm::mat4& a, const glm::mat4& b) {
    const glm::mat3 la(a);
    return glm::mat4(glm::vec4(la * glm::vec3(b[0]), 0), glm::vec4(la * glm::vec3(b[1]), 0),
                     glm::vec4(la * glm::vec3(b[2]), 0), AffinePoint(a, glm::vec3(b[3])));
}
}  // namespace

// Rotation and scale are unchanged, so a fresh pose needs only its last column replaced. Its
// parent is fresh too, since a stale parent would have made this one stale. A pose that is already
// stale is left for Recompute.
void Transform::Translated() {
    ++changeCount;
    if (!stale) {
        const Transform* p = Parent();
        world[3] = p ? AffinePoint(p->LocalToWorldMatrix(), localPosition)
                     : glm::vec4(localPosition, 1);
        // A patched pose counts as a recomputed one: without a new stamp, a cache comparing
        // WorldStamp would miss the move.
        worldStamp = ++stampCounter;
        inverseStale = true;
    }
    MarkChildrenStale();
}

void Transform::Recompute() const {
    if (const Transform* p = Parent()) {
        // Asking the parent for its matrix refreshes it first, so the recursion climbs until it
        // meets a fresh ancestor or the top.
        world = AffineProduct(p->LocalToWorldMatrix(), LocalMatrix());
        worldRotation = p->Rotation() * localRotation;
        // This child becomes fresh, so the parent's next move must walk its children again. With
        // the flag left set, MarkChildrenStale would return early and this pose would stay
        // outdated.
        p->childrenStale = false;
    } else {
        world = LocalMatrix();
        worldRotation = localRotation;
    }
    worldStamp = ++stampCounter;
    stale = false;
    inverseStale = true;
}

void Transform::MarkStale() {
    if (stale) return;  // everything below is stale already
    stale = true;
    MarkChildrenStale();
}

void Transform::MarkChildrenStale() {
    if (childrenStale) return;
    for (int i = 0, n = ChildCount(); i < n; ++i) GetChild(i)->MarkStale();
    childrenStale = true;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return PointTimes(LocalToWorldMatrix(), local);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return PointTimes(WorldToLocalMatrix(), world);
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned by the world rotation but not scaled, so its length is in world units
    // even under a scaled parent.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = MathUtil::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    SetRotation(MathUtil::LookRotation(worldTarget - Position(), up));
}

Transform* Transform::Parent() const {
    GameObject* p = owner.Parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return owner.ChildCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner.GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = owner.FindChild(path);
    return c ? &c->transform() : nullptr;
}
