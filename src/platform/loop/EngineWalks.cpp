// The engine's walks: which components the fixed steps and the updates call, in tree order,
// and how the lists follow the tree. Collected from per-branch snapshots only when something
// may have joined; whatever leaves is marked in place, and dropped at the end of a frame.
#include "platform/loop/Engine.h"

#include <bit>
#include <cassert>

void Engine::TreeChanged(GameObject* at) {
    ++treeVersion;
    if (at) WalkBranchChanged(at);
}

void Engine::WholeTreeChanged() {
    ++treeVersion;
    ++walkEpoch;
    walkStale = true;
}

void Engine::WalkBranchChanged(GameObject* at) {
    walkStale = true;
    WalkBranchIdle(at);
}

void Engine::WalkBranchIdle(GameObject* at) {
    // Every snapshot above holds this branch. Not stopping at one already stale: an inactive
    // branch keeps a stale snapshot under a fresh parent.
    for (GameObject* o = at; o; o = o->parent) o->walkStamp = 0;
}

bool Engine::WalksSkip(const GameObject& object) const {
    return object.walkStamp == walkEpoch && object.walkSnapshot.empty();
}

bool Engine::InWalks(Component& c) {
    return c.enabled && c.awoken && !c.pendingDestroy && HasFrameWork(c);
}

Engine::WalkEntry* Engine::EntryOf(Component& c, Walk which) {
    const std::uint32_t slot = c.walkSlot[which];
    std::vector<WalkEntry>& walk = walks[which];
    return slot < walk.size() && walk[slot].component == &c ? &walk[slot] : nullptr;
}

void Engine::MarkRecheck(WalkEntry& entry) {
    if (entry.recheck) return;
    entry.recheck = true;
    ++walkRechecks;
}

bool Engine::WalksNeedTidying() const {
    // A component that may no longer be live costs a look on every walk, one with no work left
    // a call: those go at once. A hole costs next to nothing until there are many.
    if (walkRechecks > 0 || walkRetirees) return true;
    return walkHoles > 0 && walkHoles * 8 >= walks[kFixedWalk].size() + walks[kUpdateWalk].size();
}

void Engine::MarkRecheck(GameObject& object) {
    for (auto& c : object.components) {
        for (Walk which : {kFixedWalk, kUpdateWalk}) {
            if (WalkEntry* e = EntryOf(*c, which)) MarkRecheck(*e);
        }
    }
    for (auto& child : object.children) {
        // A hidden child's components were marked when it was hidden.
        if (child->activeSelf) MarkRecheck(*child);
    }
}

void Engine::BranchLeavesWalks(GameObject& branch) {
    ++treeVersion;
    if (WalksSkip(branch)) return;
    MarkRecheck(branch);
    WalkBranchIdle(&branch);
}

void Engine::BranchJoinsWalks(GameObject& branch) {
    if (!branch.ActiveInHierarchy() || branch.pendingDestroy) return;
    if (!Snapshot(branch).empty()) WalkBranchChanged(branch.parent);
}

bool Engine::Live(const Component& c) {
    return !c.pendingDestroy && c.awoken && c.IsActiveAndEnabled();
}

bool Engine::HasFrameWork(Component& c) {
    c.SettleIfIdleType();
    return !c.started || c.wantsUpdate || c.wantsFixedUpdate;
}

void Engine::ComponentLeavesWalks(Component& c) {
    ++treeVersion;
    for (Walk which : {kFixedWalk, kUpdateWalk}) {
        if (WalkEntry* e = EntryOf(c, which)) MarkRecheck(*e);
    }
    // One with no per-frame work (a collider switched off) was in no snapshot.
    if (HasFrameWork(c)) WalkBranchIdle(c.owner);
}

void Engine::ComponentJoinsWalks(Component& c) {
    if (!HasFrameWork(c)) return;
    if (c.owner && c.owner->ActiveInHierarchy() && InWalks(c)) {
        WalkBranchChanged(c.owner);
    } else {
        WalkBranchIdle(c.owner);
    }
}

void Engine::DropFromWalks(Component& c) {
    for (Walk which : {kFixedWalk, kUpdateWalk}) {
        if (WalkEntry* e = EntryOf(c, which)) {
            if (e->recheck) --walkRechecks;
            e->component = nullptr;
            SetAwake(which, c.walkSlot[which], false);
            ++walkHoles;
        }
    }
}

void Engine::FixedPauseChanged(Component& c) {
    if (EntryOf(c, kFixedWalk)) SetAwake(kFixedWalk, c.walkSlot[kFixedWalk], !FixedPaused(c));
}

bool Engine::FixedPaused(const Component& c) {
    // A pause takes hold once the component has started: Start comes first either way.
    return c.fixedPaused && c.started;
}

void Engine::SetAwake(Walk which, size_t slot, bool on) {
    std::uint64_t& word = awake[which][slot / 64];
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    word = on ? word | bit : word & ~bit;
}

void Engine::MarkAllAwake() {
    for (Walk which : {kFixedWalk, kUpdateWalk}) {
        const std::vector<WalkEntry>& walk = walks[which];
        awake[which].assign((walk.size() + 63) / 64, 0);
        for (size_t i = 0; i < walk.size(); ++i) {
            if (walk[i].component && !(which == kFixedWalk && FixedPaused(*walk[i].component)))
                SetAwake(which, i, true);
        }
    }
}

const std::vector<Component*>& Engine::Snapshot(GameObject& object) {
    if (object.walkStamp != walkEpoch) {
        std::vector<Component*>& own = object.walkSnapshot;
        own.clear();
        // Components still waiting for Awake (inside a template being built) are left out, and
        // so are those that have started and have nothing to do each frame.
        for (auto& c : object.components) {
            if (InWalks(*c)) own.push_back(c.get());
        }
        for (auto& child : object.children) {
            if (!child->activeSelf || child->pendingDestroy) continue;
            const std::vector<Component*>& below = Snapshot(*child);
            own.insert(own.end(), below.begin(), below.end());
        }
        object.walkStamp = walkEpoch;
    }
    return object.walkSnapshot;
}

void Engine::CollectWalks() {
    assert(!walking);
    walkBuffer.clear();
    for (Scene* scene : {persistentScene.get(), activeScene.get()}) {
        const std::vector<Component*>& all = Snapshot(scene->Root());
        walkBuffer.insert(walkBuffer.end(), all.begin(), all.end());
    }
    // One list per phase, so that each walk passes only over what may have work in it. A
    // component that has not started is in both: whichever walk comes first starts it.
    for (std::vector<WalkEntry>& walk : walks) walk.clear();
    for (Component* c : walkBuffer) {
        if (!c->started || c->wantsFixedUpdate) {
            c->walkSlot[kFixedWalk] = static_cast<std::uint32_t>(walks[kFixedWalk].size());
            walks[kFixedWalk].push_back({c, false});
        }
        if (!c->started || c->wantsUpdate) {
            c->walkSlot[kUpdateWalk] = static_cast<std::uint32_t>(walks[kUpdateWalk].size());
            walks[kUpdateWalk].push_back({c, false});
        }
    }
    MarkAllAwake();
    walkStale = false;
    WalksTidied();
}

void Engine::CompactWalks() {
    assert(!walking);
    for (Walk which : {kFixedWalk, kUpdateWalk}) {
        std::vector<WalkEntry>& walk = walks[which];
        size_t kept = 0;
        for (WalkEntry e : walk) {
            Component* c = e.component;
            if (!c) continue;
            const bool wants = which == kFixedWalk ? c->wantsFixedUpdate : c->wantsUpdate;
            if (c->started && !wants) continue;
            // Whatever is not live now joins again only through a collect.
            if (e.recheck) {
                if (!Live(*c)) continue;
                e.recheck = false;
            }
            c->walkSlot[which] = static_cast<std::uint32_t>(kept);
            walk[kept++] = e;
        }
        walk.resize(kept);
    }
    MarkAllAwake();
    WalksTidied();
}

void Engine::WalksTidied() {
    walkRechecks = 0;
    walkHoles = 0;
    walkRetirees = false;
}

void Engine::RunFixedStep() {
    time.inFixedStep = true;
    WalkActive(kFixedWalk, [](Component& c) {
        if (c.wantsFixedUpdate && !c.fixedPaused) c.FixedUpdate();
    });
    time.inFixedStep = false;
    for (size_t i = 0; i < services.size(); ++i) services[i]->AfterFixedStep();
}

void Engine::RunUpdate() {
    const float dt = time.deltaTime;
    WalkActive(kUpdateWalk, [dt](Component& c) {
        if (c.wantsUpdate) c.Update(dt);
    });
}

template <typename Phase>
void Engine::WalkActive(Walk which, Phase phase) {
    assert(!walking && "a walk does not run inside another");
    // Most steps change nothing in the tree: the lists stay as they are then.
    if (walkStale) CollectWalks();
    // The list keeps its places for the whole walk: entries are only marked or cleared, and
    // dropped after the frame's destroys.
    struct Walking {
        bool& flag;
        explicit Walking(bool& f) : flag(f) { flag = true; }
        ~Walking() { flag = false; }
    } walkingNow(walking);
    const WalkEntry* const walk = walks[which].data();
    const std::uint64_t* const bits = awake[which].data();
    const size_t words = awake[which].size();
    const unsigned long long startVersion = treeVersion;
    // Paused and cleared entries are passed over by whole words of the bitmap. Each word is
    // read afresh after every call: one resumed further on by a call here is still reached.
    size_t word = 0;
    std::uint64_t from = ~std::uint64_t{0};  // the bits of `word` not yet passed
    while (word < words) {
        const std::uint64_t pending = bits[word] & from;
        if (pending == 0) {
            ++word;
            from = ~std::uint64_t{0};
            continue;
        }
        const int bit = std::countr_zero(pending);
        from = bit == 63 ? 0 : ~std::uint64_t{0} << (bit + 1);
        const WalkEntry entry = walk[word * 64 + static_cast<size_t>(bit)];
        Component* c = entry.component;
        // Until a callback changes the tree, everything marked live is still live.
        if ((entry.recheck || treeVersion != startVersion) && !Live(*c)) continue;
        if (!c->started) {
            c->started = true;
            if (c->fixedPaused) FixedPauseChanged(*c);
            c->Start();
            if (c->pendingDestroy || !c->IsActiveAndEnabled()) continue;
        }
        phase(*c);
    }
}
