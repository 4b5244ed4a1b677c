#pragma once
// PhysicsWorld: the enabled box colliders of one engine, the ray casts against them and the
// trigger contacts of each fixed step. The engine owns it (created when the first collider is
// enabled) and ends it after every object is gone. Game code uses Physics and BoxCollider; this
// class is for the engine layer and tests. Main thread only.
//
// World boxes and their grid are cached: a box is made again only when its transform's world
// pose changed (Transform::WorldStamp), the grid only when a box did, so many rays between two
// moves cost one rebuild and a passenger walking past costs none.
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxGrid.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/RaycastHit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

class BoxCollider;

class PhysicsWorld final : public EngineService {
public:
    ~PhysicsWorld() override;

    // The engine's world, created on first use.
    static PhysicsWorld& Of(Engine& engine);
    // The engine's world, or null when no collider was ever enabled there.
    static PhysicsWorld* Find(Engine& engine) { return engine.FindService<PhysicsWorld>(); }

    // `direction` must be unit length; see Physics for the rules.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance);

    int ColliderCount() const { return static_cast<int>(colliders.size()); }
    int ContactCount() const { return static_cast<int>(contacts.size()); }

    void AfterFixedStep() override;
    void BeforeSceneUnload() override;

private:
    friend class BoxCollider;

    struct Contact {
        Handle<BoxCollider> a;
        Handle<BoxCollider> b;
    };

    PhysicsWorld() = default;
    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    void MarkDirty() { dirty = true; }
    // Brings the cached world boxes up to date; nearly free when nothing moved.
    void Refresh() {
        if (dirty || cachedChangeCount != Transform::ChangeCount()) Rebuild();
    }
    void Rebuild();
    bool InContact(const BoxCollider* a, const BoxCollider* b) const;
    static bool Live(const BoxCollider* collider);
    static void Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other);

    std::vector<BoxCollider*> colliders;  // in the order they were enabled
    std::vector<OrientedBox> boxes;       // parallel to colliders
    std::vector<std::uint64_t> stamps;    // world stamp of each collider's transform at `boxes`
    BoxGrid grid;                         // over `boxes`
    std::vector<char> moved;
    std::vector<Contact> contacts;
    std::uint64_t cachedChangeCount = 0;
    bool dirty = true;
};

// Here rather than in the .cpp so that Physics::Raycast, through which every cast comes, runs it
// without a call of its own.
inline std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                       float maxDistance) {
    if (!(maxDistance >= 0)) return std::nullopt;  // negative or NaN
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        return std::nullopt;
    }
    const float squared = glm::dot(direction, direction);
    if (!(squared > 0.25f && squared < 2.25f)) return std::nullopt;  // zero, NaN or not unit
    Refresh();
    BoxGrid::Hit found;
    if (!grid.Raycast(boxes, origin, direction, std::min(maxDistance, FLT_MAX), found)) {
        return std::nullopt;
    }
    return RaycastHit{colliders[found.index], origin + direction * found.hit.distance,
                      found.hit.normal, found.hit.distance};
}
