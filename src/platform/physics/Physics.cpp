#include "platform/physics/Physics.h"

#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsWorld.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    PhysicsWorld* world = PhysicsWorld::Find(Engine::Current());
    if (!world) return std::nullopt;
    // A ray whose fields were set by hand may carry a direction that is not unit length.
    return world->Raycast(ray.origin, Ray::Normalized(ray.direction), maxDistance);
}
