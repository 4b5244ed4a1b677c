#pragma once
// BoxCollider: a box on its object, in the object's local space (centre and size), placed in the
// world by the object's transform with rotation and scale. Ray casts hit it while it is enabled
// on an active object (see Physics).
//
// Contacts: each fixed step the physics world finds pairs of boxes that started touching; when at
// least one of the two is a trigger (`isTrigger`), every enabled component on both objects gets
// OnTriggerEnter(other collider) once. A pair is looked at only when one of its boxes moved (or
// was just enabled); touching boxes report nothing more until they part and touch again. A
// collider switched off (or whose object went inactive) at a step drops its contacts silently;
// switched on again while still touching, it reports a new contact. Off and on again between two
// steps changes nothing. A collider switched off or destroyed inside a callback gets and causes
// no further callbacks. Colliders on the same object never report each other.
//
// Owned by its object. Main thread only. The template keys are "center" ([x, y, z]), "size"
// ([x, y, z]) and "isTrigger".
#include "platform/core/Component.h"
#include "platform/physics/OrientedBox.h"

#include <glm/glm.hpp>

#include <cstdint>

class PhysicsWorld;

class BoxCollider final : public Component {
public:
    BoxCollider() = default;
    ~BoxCollider() override;

    bool isTrigger = false;

    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value);
    const glm::vec3& Size() const { return size; }
    void SetSize(const glm::vec3& value);

    // The box where it stands in the world now.
    OrientedBox WorldBox() const;

    const char* TypeName() const override { return "BoxCollider"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    glm::vec3 center{0};
    glm::vec3 size{1};
    PhysicsWorld* world = nullptr;  // set while the collider is enabled
    // The world stamp of its transform at the last fixed step, to tell whether it moved since;
    // a new size or centre, or being switched on, counts as a move too.
    std::uint64_t lastStepStamp = 0;
    bool reshaped = true;
};
