#include "shell/DialogOpenManager.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class DialogOpenManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* o = GameObject::Create("dialogOpenManager");
        manager = &o->AddComponent<DialogOpenManager>();
    }
    DialogOpenManager::Opener Opener(const std::string& name, bool opens) {
        return [this, name, opens](bool& realOpen) {
            ran.push_back(name);
            realOpen = opens;
        };
    }
    DialogOpenManager* manager = nullptr;
    std::vector<std::string> ran;
};

// A CollectAct opener queued when empty sits at index 0 and does not start the run.
TEST_F(DialogOpenManagerTest, OneOpenerDoesNotStartTheRun) {
    EXPECT_EQ(DialogOpenManager::instance(), manager);
    manager->SetAction(DialogType::CollectAct, Opener("act", true));
    Driver().StepSeconds(1);
    EXPECT_TRUE(ran.empty());
    manager->OpenNext();
    EXPECT_EQ(ran, std::vector<std::string>{"act"});
    EXPECT_EQ(manager->QueuedCount(), 0);
}

// Openers that do not open are removed and the next runs at once; one that opens stops the run
// until OpenNext is called again; an empty queue ignores OpenNext.
TEST_F(DialogOpenManagerTest, NotOpenedRunsTheNext) {
    manager->SetAction(DialogType::CollectAct, Opener("a", false));
    manager->SetAction(DialogType::CollectAct, Opener("b", false));
    manager->SetAction(DialogType::CollectAct, Opener("c", true));
    manager->SetAction(DialogType::CollectAct, Opener("d", false));
    // Types at or past the length append; index 3 of four is an insert before the last.
    Driver().StepSeconds(0.2);
    EXPECT_TRUE(ran.empty());
    Driver().StepSeconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    manager->OpenNext();
    EXPECT_EQ(ran.back(), "d");
    manager->OpenNext();
    EXPECT_EQ(ran.size(), 4u);
}

// The dialog type is the opener's place when the queue is long enough.
TEST_F(DialogOpenManagerTest, TypeIsTheQueuePlace) {
    manager->SetAction(static_cast<DialogType>(0), Opener("x", false));
    manager->SetAction(static_cast<DialogType>(0), Opener("y", false));
    manager->SetAction(static_cast<DialogType>(1), Opener("z", false));
    manager->OpenNext();
    EXPECT_EQ(ran, (std::vector<std::string>{"y", "z", "x"}));
}
}  // namespace
