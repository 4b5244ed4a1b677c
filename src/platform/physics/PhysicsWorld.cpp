/*
 * Keeps the enabled colliders with their world boxes and stamps in parallel vectors, and turns
 * overlaps between them into trigger callbacks after each fixed step. Add and Remove change the
 * list and mark the cache dirty; Refresh lets Rebuild catch up before boxes are read. A step drops
 * dead contacts, refreshes, ends contacts that moved apart, records new ones and only then calls
 * listeners, so no index into the vectors is in use while game code runs.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

PhysicsWorld::~PhysicsWorld() {
    for (BoxCollider* c : colliders) c->world = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* world = engine.FindService<PhysicsWorld>()) return *world;
    auto& service = engine.AdoptService(std::unique_ptr<EngineService>(new PhysicsWorld()));
    return static_cast<PhysicsWorld&>(service);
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
    // Erasing in place keeps the others in the order they were enabled, which decides ray ties and
    // callback order.
    colliders.erase(std::find(colliders.begin(), colliders.end(), collider));
    dirty = true;
    // Its contacts stay until the next step: switched on again before then, it keeps them.
}

bool PhysicsWorld::Live(const BoxCollider* collider) {
    return collider && collider->world && !collider->IsDestroying();
}

void PhysicsWorld::Rebuild() {
    const size_t n = colliders.size();
    const bool all = dirty || boxes.size() != n;
    boxes.resize(n);
    stamps.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t stamp = colliders[i]->transform().WorldStamp();
        // After a removal the indexes shift: with A, B, C and A removed, stamps[0] still belongs
        // to A while colliders[0] is B, so a full rebuild ignores the stamps.
        if (!all && stamp == stamps[i]) continue;
        boxes[i] = colliders[i]->WorldBox();
        stamps[i] = stamp;
        if (!all) grid.Moved(boxes, static_cast<int>(i));
    }
    if (all) grid.Build(boxes);
    cachedChangeCount = Transform::ChangeCount();
    dirty = false;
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
        moved[i] = c->reshaped || c->lastStepStamp != stamps[i];
    }
    // The search finds every contact's colliders: the purge above left only live ones, and those
    // are still in the list.
    auto indexOf = [&](const BoxCollider* c) {
        return static_cast<size_t>(std::find(colliders.begin(), colliders.end(), c) -
                                   colliders.begin());
    };
    // Contacts whose boxes moved apart end.
    std::erase_if(contacts, [&](const Contact& c) {
        const size_t a = indexOf(c.a.Get());
        const size_t b = indexOf(c.b.Get());
        // Two boxes that both stayed put still overlap as before, so the test is skipped.
        if (!moved[a] && !moved[b]) return false;
        return !OrientedBox::Overlap(boxes[a], boxes[b]);
    });
    // New contacts: every pair with a moved box, each pair once (by its lower index when both
    // moved), found in a fixed order so that the callbacks come in a repeatable order.
    std::vector<Contact> began;
    std::vector<int> near;
    for (size_t i = 0; i < n; ++i) {
        if (!moved[i]) continue;
        BoxCollider* a = colliders[i];
        near.clear();
        grid.Neighbours(static_cast<int>(i), near);
        for (int nj : near) {
            const size_t j = static_cast<size_t>(nj);
            // Say 2 and 5 both moved: the pair is taken at i = 2 and skipped at i = 5. If only 5
            // moved, i = 5 takes it, and the contact is still stored as (2, 5).
            if (moved[j] && j < i) continue;
            BoxCollider* b = colliders[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!OrientedBox::Overlap(boxes[i], boxes[j])) continue;
            // A pair that goes on touching is already listed and gets no second callback.
            if (InContact(a, b)) continue;
            Contact pair{i < j ? a : b, i < j ? b : a};
            contacts.push_back(pair);
            began.push_back(pair);
        }
    }
    // Noted before the callbacks, so a collider they move differs from its stamp at the next step
    // and is tested again.
    for (size_t i = 0; i < n; ++i) {
        colliders[i]->lastStepStamp = stamps[i];
        colliders[i]->reshaped = false;
    }
    // Callbacks last: they may move, switch off or destroy colliders.
    for (const Contact& c : began) {
        Deliver(c.a, c.b);
        Deliver(c.b, c.a);
    }
}

void PhysicsWorld::Deliver(const Handle<BoxCollider>& self, const Handle<BoxCollider>& other) {
    if (!Live(self.Get()) || !Live(other.Get())) return;
    // Handles are gathered first because a callback may add or destroy components, which would
    // upset a loop over the live list.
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
