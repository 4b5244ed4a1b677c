// The walks keep their lists between frames and only mark what leaves them; these cases check
// that every change still reaches the very next call, mid-walk as well as between frames.
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class Counter : public Component {
public:
    Counter() = default;
    // Also counts into `tally`, which outlives a destroyed counter.
    explicit Counter(int& tally) : tally(&tally) {}
    int updates = 0;
    void Update(float) override {
        ++updates;
        if (tally) ++*tally;
    }

private:
    int* tally = nullptr;
};

// Runs a piece of test code at its place in the walk, in the next update or fixed step.
class Script : public Component {
public:
    std::function<void()> onUpdate, onFixed;
    void Update(float) override { RunOnce(onUpdate); }
    void FixedUpdate() override { RunOnce(onFixed); }

private:
    static void RunOnce(std::function<void()>& f) {
        if (!f) return;
        auto run = std::move(f);
        f = nullptr;
        run();
    }
};

// Walks the fixed steps only while it has somewhere to go.
class Walker : public Component {
public:
    int steps = 0;
    int starts = 0;
    int left = 0;
    void Go(int n) {
        left = n;
        PauseFixedUpdate(false);
    }
    void Stop() { PauseFixedUpdate(true); }
    bool Paused() const { return FixedUpdatePaused(); }
    void Start() override { ++starts; }
    void FixedUpdate() override {
        ++steps;
        if (--left <= 0) PauseFixedUpdate(true);
    }
};

// Nothing per frame: the engine learns that from the first one it walks.
class Plain : public Component {};
class PlainWithUpdate : public Plain {
public:
    int updates = 0;
    void Update(float) override { ++updates; }
};
class PlainWithStart : public Plain {
public:
    int starts = 0;
    void Start() override { ++starts; }
};

class EngineWalkTest : public EngineFixture {
protected:
    // One frame with exactly one fixed step before the updates.
    void Step() { GetEngine().Frame(0.02); }
};

TEST_F(EngineWalkTest, ChangesMidWalkReachTheRestOfTheWalkAndTheFramesAfter) {
    // The script comes first in tree order and acts on a counter further on, or on the branch
    // above it, during the update walk: `now` is whether the counter is still updated in that
    // frame, `after` whether it is in the next one.
    struct Case {
        const char* what;
        std::function<void(GameObject& branch, GameObject& obj, Counter& c)> act;
        bool now, after;
    };
    const std::vector<Case> cases = {
        {"object hidden", [](GameObject&, GameObject& o, Counter&) { o.SetActive(false); }, false,
         false},
        {"branch hidden", [](GameObject& b, GameObject&, Counter&) { b.SetActive(false); }, false,
         false},
        {"hidden and shown again",
         [](GameObject&, GameObject& o, Counter&) {
             o.SetActive(false);
             o.SetActive(true);
         },
         true, true},
        {"branch hidden and shown again",
         [](GameObject& b, GameObject&, Counter&) {
             b.SetActive(false);
             b.SetActive(true);
         },
         true, true},
        {"disabled", [](GameObject&, GameObject&, Counter& c) { c.SetEnabled(false); }, false,
         false},
        {"disabled and enabled again",
         [](GameObject&, GameObject&, Counter& c) {
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         true, true},
        {"object destroyed", [](GameObject&, GameObject& o, Counter&) { GameObject::Destroy(&o); },
         false, false},
        {"branch destroyed", [](GameObject& b, GameObject&, Counter&) { GameObject::Destroy(&b); },
         false, false},
        {"component destroyed", [](GameObject&, GameObject&, Counter& c) { Component::Destroy(&c); },
         false, false},
        {"sibling added", [](GameObject& b, GameObject&, Counter&) { GameObject::Create("New", &b); },
         true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GameObject* scriptObj = GameObject::Create("Script");
        auto& script = scriptObj->AddComponent<Script>();
        Handle<GameObject> branch = GameObject::Create("Branch");
        GameObject* obj = GameObject::Create("Obj", branch.Get());
        int seen = 0;
        auto& counter = obj->AddComponent<Counter>(seen);
        auto& tail = GameObject::Create("Tail")->AddComponent<Counter>();
        Step();
        ASSERT_EQ(seen, 1);
        script.onUpdate = [&] { test.act(*branch, *obj, counter); };
        Step();
        EXPECT_EQ(seen, test.now ? 2 : 1);
        Step();
        EXPECT_EQ(seen, (test.now ? 2 : 1) + (test.after ? 1 : 0));
        EXPECT_EQ(tail.updates, 3);  // the rest of the walk goes on
        GameObject::Destroy(scriptObj);
        if (branch) GameObject::Destroy(branch.Get());
        GameObject::Destroy(&tail.gameObject());
        Step();
    }
}

TEST_F(EngineWalkTest, WhatLeftTheWalkComesBackWhenShownOrEnabled) {
    // Hidden or disabled pieces drop out of the walk at the end of the frame; every way back in
    // must find them again, also when the change back came while the parent was hidden.
    GameObject* board = GameObject::Create("Board");
    GameObject* piece = GameObject::Create("Piece", board);
    auto& counter = piece->AddComponent<Counter>();
    Step();
    piece->SetActive(false);
    Step();
    Step();
    EXPECT_EQ(counter.updates, 1);
    piece->SetActive(true);
    Step();
    EXPECT_EQ(counter.updates, 2);

    counter.SetEnabled(false);
    Step();
    board->SetActive(false);
    counter.SetEnabled(true);  // enabled under a hidden parent
    Step();
    EXPECT_EQ(counter.updates, 2);
    board->SetActive(true);
    Step();
    EXPECT_EQ(counter.updates, 3);

    board->SetActive(false);
    piece->SetActive(false);  // hidden twice over, then shown from the bottom up
    Step();
    piece->SetActive(true);
    Step();
    EXPECT_EQ(counter.updates, 3);
    board->SetActive(true);
    Step();
    EXPECT_EQ(counter.updates, 4);

    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    piece->SetParent(shelf);  // moved into a hidden branch
    Step();
    EXPECT_EQ(counter.updates, 4);
    shelf->SetActive(true);
    Step();
    EXPECT_EQ(counter.updates, 5);
}

TEST_F(EngineWalkTest, APausedFixedUpdateKeepsItsPlaceInTheWalk) {
    // Resumed by a piece earlier in the walk it steps in the same fixed step, by a later one
    // in the next; the pause holds over walks collected again, and Start still comes first.
    GameObject* early = GameObject::Create("Early");
    auto& earlyScript = early->AddComponent<Script>();
    auto& walker = GameObject::Create("Walker")->AddComponent<Walker>();
    auto& lateScript = GameObject::Create("Late")->AddComponent<Script>();
    walker.Stop();
    Step();
    EXPECT_EQ(walker.starts, 1);
    EXPECT_EQ(walker.steps, 0);

    earlyScript.onFixed = [&] { walker.Go(2); };
    Step();
    EXPECT_EQ(walker.steps, 1);
    Step();
    EXPECT_EQ(walker.steps, 2);
    EXPECT_TRUE(walker.Paused());
    Step();
    EXPECT_EQ(walker.steps, 2);

    lateScript.onFixed = [&] { walker.Go(1); };
    Step();
    EXPECT_EQ(walker.steps, 2);
    Step();
    EXPECT_EQ(walker.steps, 3);

    GameObject::Create("Newcomer")->AddComponent<Counter>();  // the walks are collected again
    Step();
    Step();
    EXPECT_EQ(walker.steps, 3);
    walker.Go(1);
    Step();
    EXPECT_EQ(walker.steps, 4);

    walker.gameObject().SetActive(false);  // hidden while walking: no steps until shown
    walker.Go(5);
    Step();
    EXPECT_EQ(walker.steps, 4);
    walker.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(walker.steps, 5);
}

TEST_F(EngineWalkTest, AmongManyPausedOnesEachResumedOneSteps) {
    // A long queue of paused walkers, more than fit in one word of the walk's bitmap: the ones
    // resumed by a piece earlier in the walk step in that same walk, wherever they stand; the
    // others do not.
    auto& script = GameObject::Create("Script")->AddComponent<Script>();
    std::vector<Walker*> queue;
    for (int i = 0; i < 150; ++i) {
        queue.push_back(&GameObject::Create("W" + std::to_string(i))->AddComponent<Walker>());
        queue.back()->Stop();
    }
    Step();
    const std::vector<int> resumed = {0, 1, 62, 63, 64, 65, 127, 128, 149};
    script.onFixed = [&] {
        for (int i : resumed) queue[i]->Go(1);
    };
    Step();
    for (int i = 0; i < 150; ++i) {
        const bool wanted = std::find(resumed.begin(), resumed.end(), i) != resumed.end();
        EXPECT_EQ(queue[i]->steps, wanted ? 1 : 0) << i;
    }
    // Destroyed walkers leave holes the walk passes over.
    for (int i = 0; i < 150; i += 2) GameObject::Destroy(&queue[i]->gameObject());
    Step();
    script.onFixed = [&] {
        for (int i = 1; i < 150; i += 2) queue[i]->Go(1);
    };
    Step();
    for (int i = 1; i < 150; i += 2) {
        const bool before = std::find(resumed.begin(), resumed.end(), i) != resumed.end();
        EXPECT_EQ(queue[i]->steps, before ? 2 : 1) << i;
    }
}

TEST_F(EngineWalkTest, WhatATypeLeavesToTheBaseIsLearntForThatTypeAlone) {
    // Once a Plain has been walked, Plains are not; a type derived from it still gets its
    // own Update and Start, on objects made before and after.
    GameObject::Create("First")->AddComponent<Plain>();
    auto& before = GameObject::Create("Before")->AddComponent<PlainWithUpdate>();
    Step();
    GameObject& hiddenPlain = *GameObject::Create("Hidden");
    hiddenPlain.SetActive(false);
    hiddenPlain.AddComponent<Plain>();
    auto& after = GameObject::Create("After")->AddComponent<PlainWithUpdate>();
    auto& starter = GameObject::Create("Starter")->AddComponent<PlainWithStart>();
    auto& starter2 = GameObject::Create("Starter2")->AddComponent<PlainWithStart>();
    Step();
    // Made once the type is known to leave Update and FixedUpdate to the base.
    auto& lateStarter = GameObject::Create("LateStarter")->AddComponent<PlainWithStart>();
    hiddenPlain.SetActive(true);
    EXPECT_TRUE(GetEngine().WalksSkip(hiddenPlain));  // shown without a walk to find out
    Step();
    EXPECT_EQ(before.updates, 3);
    EXPECT_EQ(after.updates, 2);
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(starter2.starts, 1);
    EXPECT_EQ(lateStarter.starts, 1);
}

}  // namespace
