/*
 * Holds a box in local space and keeps the physics world informed of it. Enabling adds it to the
 * current engine's world and disabling removes it, while a change of centre or size marks that
 * world dirty. The world box is worked out from the transform at each call, so it follows the
 * object.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/templates/TemplateFields.h"

BoxCollider::~BoxCollider() {
    // The engine disables every component before it dies; this covers one deleted without that.
    if (world) world->Remove(this);
}

void BoxCollider::SetCenter(const glm::vec3& value) {
    center = value;
    reshaped = true;
    // With no world, the flag alone records the change.
    if (world) world->MarkDirty();
}

void BoxCollider::SetSize(const glm::vec3& value) {
    size = value;
    reshaped = true;
    if (world) world->MarkDirty();
}

OrientedBox BoxCollider::WorldBox() const {
    return OrientedBox::FromLocal(transform().LocalToWorldMatrix(), center, size);
}

void BoxCollider::Load(TemplateFields& fields) {
    center = fields.Vec3("center", glm::vec3(0));
    size = fields.Vec3("size", glm::vec3(1));
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Warning("BoxCollider: {}: a negative size counts as its absolute value",
                     fields.Context());
        // A size of (-2, 1, 1) loads as (2, 1, 1), after the warning.
        size = glm::abs(size);
    }
    isTrigger = fields.Bool("isTrigger", false);
}

void BoxCollider::OnEnable() {
    reshaped = true;
    PhysicsWorld::Of(Engine::Current()).Add(this);
}

void BoxCollider::OnDisable() {
    if (world) world->Remove(this);
}
