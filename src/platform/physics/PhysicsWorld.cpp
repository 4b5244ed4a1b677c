#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {
// The first test runs over blocks of four boxes at once (SSE on the desktop, NEON on phones),
// written with the compiler's vector extension so it needs no intrinsics.
using Float4 = float __attribute__((vector_size(16)));
constexpr size_t kBlock = 4;

Float4 Load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
Float4 Min4(Float4 a, Float4 b) {
    return a < b ? a : b;
}
Float4 Max4(Float4 a, Float4 b) {
    return a > b ? a : b;
}
// Padding and degenerate boxes sit at a point far outside any board.
constexpr float kNowhere = 1e30f;
// Stands in for 1/0 on an axis the ray does not move along: large enough that a slab beside the
// ray is entered beyond any distance asked for, small enough that no product turns into a NaN.
constexpr float kHugeInverse = 1e30f;
// How much larger than its box the bounds of the first test are, so that a ray grazing a face
// is never turned away before the exact test.
constexpr float kBoundsMargin = 1e-4f;
}  // namespace

PhysicsWorld::~PhysicsWorld() {
    for (BoxCollider* c : colliders) c->world = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* world = engine.FindService<PhysicsWorld>()) return *world;
    auto& service = engine.AdoptService(std::unique_ptr<EngineService>(new PhysicsWorld()));
    return static_cast<PhysicsWorld&>(service);
}

PhysicsWorld* PhysicsWorld::Find(Engine& engine) {
    return engine.FindService<PhysicsWorld>();
}

void PhysicsWorld::Add(BoxCollider* collider) {
    if (collider->world == this) return;
    collider->world = this;
    colliders.push_back(collider);
    dirty = true;
}

void PhysicsWorld::Remove(BoxCollider* collider) {
    if (collider->world != this) return;
    collider->world = nullptr;
    colliders.erase(std::find(colliders.begin(), colliders.end(), collider));
    dirty = true;
    // Its contacts stay until the next step: switched on again before then, it keeps them.
}

bool PhysicsWorld::Live(const BoxCollider* collider) {
    return collider && collider->world && !collider->IsDestroying();
}

void PhysicsWorld::Refresh() {
    if (!dirty && cachedChangeCount == Transform::ChangeCount()) return;
    const size_t n = colliders.size();
    const size_t padded = (n + kBlock - 1) / kBlock * kBlock;
    boxes.resize(n);
    for (auto* v : {&minX, &minY, &minZ, &maxX, &maxY, &maxZ}) v->assign(padded, kNowhere);
    entry.resize(padded);
    for (size_t i = 0; i < n; ++i) {
        const OrientedBox& box = boxes[i] = colliders[i]->WorldBox();
        if (box.degenerate) continue;
        const glm::vec3 half = box.aabbHalf + kBoundsMargin * (1.0f + glm::abs(box.center));
        minX[i] = box.center.x - half.x;
        minY[i] = box.center.y - half.y;
        minZ[i] = box.center.z - half.z;
        maxX[i] = box.center.x + half.x;
        maxY[i] = box.center.y + half.y;
        maxZ[i] = box.center.z + half.z;
    }
    cachedChangeCount = Transform::ChangeCount();
    dirty = false;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance) {
    if (!(maxDistance >= 0)) return std::nullopt;  // negative or NaN
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        return std::nullopt;
    }
    const float length = glm::length(direction);
    if (!(length > 0.5f && length < 1.5f)) return std::nullopt;  // zero, NaN or not unit
    maxDistance = std::min(maxDistance, FLT_MAX);
    Refresh();

    // First test: the ray against every box's world-aligned bounds. `entry` gets the distance at
    // which the ray enters the bounds (0 when it starts inside), or infinity when it misses.
    // The test may let through a box that the ray just misses, never the other way round: the
    // bounds are a little larger than the box, and an axis the ray does not move along gets a
    // huge inverse that puts a slab the origin is not in "beyond everything".
    auto inverse = [](float d) {
        return d != 0.0f ? 1.0f / d : (std::signbit(d) ? -kHugeInverse : kHugeInverse);
    };
    const Float4 ix = Float4{} + inverse(direction.x);
    const Float4 iy = Float4{} + inverse(direction.y);
    const Float4 iz = Float4{} + inverse(direction.z);
    const Float4 ox = Float4{} + origin.x, oy = Float4{} + origin.y, oz = Float4{} + origin.z;
    const Float4 zero = Float4{};
    const Float4 miss = Float4{} + INFINITY;
    const float *x0 = minX.data(), *x1 = maxX.data(), *y0 = minY.data(), *y1 = maxY.data(),
                *z0 = minZ.data(), *z1 = maxZ.data();
    float* const out = entry.data();
    const size_t padded = entry.size();
    for (size_t k = 0; k < padded; k += kBlock) {
        const Float4 xa = (Load4(x0 + k) - ox) * ix, xb = (Load4(x1 + k) - ox) * ix;
        const Float4 ya = (Load4(y0 + k) - oy) * iy, yb = (Load4(y1 + k) - oy) * iy;
        const Float4 za = (Load4(z0 + k) - oz) * iz, zb = (Load4(z1 + k) - oz) * iz;
        const Float4 nearT = Max4(Max4(Min4(xa, xb), Min4(ya, yb)), Max4(Min4(za, zb), zero));
        const Float4 farT = Min4(Min4(Max4(xa, xb), Max4(ya, yb)), Max4(za, zb));
        const Float4 result = nearT <= farT ? nearT : miss;
        std::memcpy(out + k, &result, sizeof result);
    }
    // The boxes whose bounds the ray enters within reach, gathered without branches.
    const size_t n = colliders.size();
    candidates.resize(n + 1);
    int* const picked = candidates.data();
    size_t count = 0;
    for (size_t k = 0; k < n; ++k) {
        picked[count] = static_cast<int>(k);
        count += out[k] <= maxDistance;
    }

    // Exact tests, nearest bounds first (a box can only be hit at or beyond where its bounds are
    // entered), until the next bounds lie beyond the best hit. Equal entries go in index order.
    int best = -1;
    OrientedBox::RayHit bestHit{maxDistance, glm::vec3(0)};
    while (count > 0) {
        size_t next = 0;
        for (size_t i = 1; i < count; ++i) {
            const int a = picked[i], b = picked[next];
            if (out[a] < out[b] || (out[a] == out[b] && a < b)) next = i;
        }
        const int k = picked[next];
        picked[next] = picked[--count];
        if (best >= 0 && out[k] > bestHit.distance) break;
        auto hit = boxes[k].Raycast(origin, direction, bestHit.distance);
        if (!hit) continue;
        if (best < 0 || hit->distance < bestHit.distance ||
            (hit->distance == bestHit.distance && k < best)) {
            best = k;
            bestHit = *hit;
        }
    }
    if (best < 0) return std::nullopt;
    return RaycastHit{colliders[best], origin + direction * bestHit.distance, bestHit.normal,
                      bestHit.distance};
}

bool PhysicsWorld::InContact(const BoxCollider* a, const BoxCollider* b) const {
    for (const Contact& c : contacts) {
        const BoxCollider* ca = c.a.Get();
        const BoxCollider* cb = c.b.Get();
        if ((ca == a && cb == b) || (ca == b && cb == a)) return true;
    }
    return false;
}

void PhysicsWorld::AfterFixedStep() {
    // Contacts of colliders that are gone or switched off end without a word.
    std::erase_if(contacts, [](const Contact& c) { return !Live(c.a.Get()) || !Live(c.b.Get()); });
    Refresh();
    const size_t n = colliders.size();
    moved.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const BoxCollider* c = colliders[i];
        moved[i] = !c->hasLastStepBox || !(c->lastStepBox == boxes[i]);
    }
    auto indexOf = [&](const BoxCollider* c) {
        return static_cast<size_t>(std::find(colliders.begin(), colliders.end(), c) -
                                   colliders.begin());
    };
    // Contacts whose boxes moved apart end.
    std::erase_if(contacts, [&](const Contact& c) {
        const size_t a = indexOf(c.a.Get());
        const size_t b = indexOf(c.b.Get());
        if (!moved[a] && !moved[b]) return false;
        return !OrientedBox::Overlap(boxes[a], boxes[b]);
    });
    // New contacts: every pair with a moved box, each pair once (by its lower index when both
    // moved), found in a fixed order so that the callbacks come in a repeatable order.
    std::vector<Contact> began;
    for (size_t i = 0; i < n; ++i) {
        if (!moved[i]) continue;
        BoxCollider* a = colliders[i];
        for (size_t j = 0; j < n; ++j) {
            if (j == i || (moved[j] && j < i)) continue;
            BoxCollider* b = colliders[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!OrientedBox::Overlap(boxes[i], boxes[j])) continue;
            if (InContact(a, b)) continue;
            Contact pair{i < j ? a : b, i < j ? b : a};
            contacts.push_back(pair);
            began.push_back(pair);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        colliders[i]->lastStepBox = boxes[i];
        colliders[i]->hasLastStepBox = true;
    }
    // Callbacks last: they may move, switch off or destroy colliders.
    for (const Contact& c : began) {
        Deliver(c.a, c.b);
        Deliver(c.b, c.a);
    }
}

void PhysicsWorld::Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other) {
    if (!Live(self.Get()) || !Live(other.Get())) return;
    std::vector<Handle<Component>> listeners;
    for (const auto& component : self->gameObject().Components()) {
        listeners.emplace_back(component.get());
    }
    for (const Handle<Component>& listener : listeners) {
        Component* c = listener.Get();
        // A collider switched off by an earlier listener reports nothing more.
        if (!c || !Live(self.Get()) || !Live(other.Get())) return;
        if (c->IsActiveAndEnabled() && !c->IsDestroying()) c->OnTriggerEnter(*other);
    }
}

void PhysicsWorld::BeforeSceneUnload() {
    contacts.clear();
}
