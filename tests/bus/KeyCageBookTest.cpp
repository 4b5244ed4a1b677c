// Play-tests of key and cage buses on the real "Game" scene: which cage a departing key opens,
// what a surplus key does, and a tap on a caged bus.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/KeyCageBook.h"
#include "platform/core/GameObject.h"
#include "shell/VibrationManager.h"

namespace {
class KeyCageBookTest : public BusPlayFixture {
protected:
    KeyCageBook& Book() { return Logic().Board().Keys(); }
    static bool Caged(BusEx* bus) {
        return bus->isCageLock && bus->gameObject().FindChild("CageParent/Cage");
    }
    static bool KeyShown(BusEx* bus) {
        GameObject* anim = bus->gameObject().FindChild("KeyParent/Anim");
        return anim && anim->ChildCount() > 0 && !anim->GetChild(0)->IsDestroying();
    }
    static bool ArrowShown(BusEx* bus) {
        GameObject* a = bus->gameObject().FindChild("LeaveOffset/offset/BumpAnim/Arrow");
        return a && a->ActiveSelf();
    }
};

class RecordingDevice : public VibrationManager::Device {
public:
    explicit RecordingDevice(int& calls) : calls(calls) {}
    void Vibrate(int64_t, int32_t) override { ++calls; }
    void VibratePattern(const std::vector<int64_t>&) override {}
    int& calls;
};

// Two gold cages and one gold key: the key opens the first cage in creation order once its
// pick-up has played; the second stays locked.
TEST_F(KeyCageBookTest, OneKeyOpensTheFirstOfTwoCages) {
    StartLevel(kCages);  // bus0 gold key, bus1 and bus2 gold cages
    Handle<BusEx> key = Bus(0), first = Bus(1), second = Bus(2);
    EXPECT_TRUE(KeyShown(key.Get()));
    EXPECT_FALSE(ArrowShown(key.Get()));
    EXPECT_TRUE(Caged(first.Get()));
    EXPECT_TRUE(Caged(second.Get()));
    EXPECT_EQ(Book().KeyBuses().size(), 1u);
    EXPECT_EQ(Book().LockBuses().size(), 2u);
    TapBus(0);
    ASSERT_GE(key->waitPosIndex, 0);
    // The key flies off on its own, then the cage opens.
    EXPECT_FALSE(KeyShown(key.Get()));
    EXPECT_TRUE(first->isCageLock);
    ASSERT_TRUE(StepUntil([&] { return !first->isCageLock; }, 3));
    EXPECT_FALSE(first->gameObject().FindChild("CageParent/Cage"));
    EXPECT_TRUE(ArrowShown(first.Get()));
    EXPECT_TRUE(Caged(second.Get()));
    EXPECT_TRUE(Book().KeyBuses().empty());
    EXPECT_EQ(Book().LockBuses().size(), 1u);
    // The opened bus drives off when tapped; the other does not.
    TapBus(1);
    EXPECT_GE(first->waitPosIndex, 0);
    TapBus(2);
    EXPECT_EQ(second->waitPosIndex, -1);
}

// One gold cage and two gold keys: the first departing key opens the cage and the second key
// bus loses its key at once, going on as an ordinary bus.
TEST_F(KeyCageBookTest, SurplusKeyLosesItsKey) {
    StartLevel(kKeys);  // bus0, bus1 gold keys, bus2 gold cage
    Handle<BusEx> surplus = Bus(1), cage = Bus(2);
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return !Book().LockBuses().size(); }, 3));
    EXPECT_FALSE(KeyShown(surplus.Get()));
    EXPECT_FALSE(surplus->HasKey());
    EXPECT_TRUE(Book().KeyBuses().empty());
    ASSERT_TRUE(StepUntil([&] { return !cage->isCageLock; }, 2));
    // Its departure shows no pick-up and opens nothing.
    TapBus(1);
    EXPECT_GE(surplus->waitPosIndex, 0);
    EXPECT_TRUE(Book().LockBuses().empty());
}

// A tap on a caged bus only vibrates: no slot, no drive, no crash, no message.
TEST_F(KeyCageBookTest, CagedBusOnlyVibrates) {
    int vibrations = 0;
    VibrationManager::InstallDevice(std::make_unique<RecordingDevice>(vibrations));
    VibrationManager::GetVibManager();
    StartLevel(kCages);
    BusEx* caged = Bus(2);
    const glm::vec3 at = caged->transform().Position();
    TapBus(2);
    EXPECT_EQ(vibrations, 1);
    Driver().StepSeconds(1.0);
    EXPECT_EQ(caged->waitPosIndex, -1);
    EXPECT_FALSE(caged->move || caged->retreat);
    EXPECT_EQ(caged->transform().Position(), at);
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_TRUE(Caged(caged));
}
}  // namespace
