// Play-tests of tunnels on the real "Game" scene: the count digits, the exit check on a free
// departure elsewhere, the drive out of the mouth, and the next release when the bus that came
// out leaves.
#include "BusPlayFixture.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/TunnelEx.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {
class TunnelExTest : public BusPlayFixture {
protected:
    TunnelEx& Tunnel() { return *Piece("tunnel0")->GetComponent<TunnelEx>(); }
    // The digit a count sprite shows, or "" when hidden.
    static std::string Shown(const char* digit) {
        GameObject* o = Piece(std::string("tunnel0/LeftCount/") + digit);
        if (!o || !o->ActiveInHierarchy()) return "";
        const auto* r = o->GetComponent<SpriteRenderer>();
        return r && r->GetSprite() ? std::string(1, r->GetSprite()->path.back()) : "?";
    }
    // Taps a bus and waits until it has its slot and is off the board's ground.
    void Send(const std::string& name) {
        BusEx* bus = BusNamed(name);
        ASSERT_NE(bus, nullptr) << name;
        TapObject(bus->gameObject());
        ASSERT_GE(bus->waitPosIndex, 0) << name << " got no slot";
    }
    // Steps until the tunnel has let out `count` buses and the last has driven out.
    bool WaitReleased(int count) {
        return StepUntil(
            [&] {
                BusEx* out = BusNamed("tunnel0_bus" + std::to_string(count - 1));
                return Tunnel().bornCount == count && out && !out->bornMove;
            },
            5);
    }
};

// A tunnel of twelve shows "1" "2"; after three releases "9" alone, in the middle.
TEST_F(TunnelExTest, CountDigitsFollowTheBusesInside) {
    StartLevel(kTunnel);
    EXPECT_EQ(Shown("1"), "1");
    EXPECT_EQ(Shown("0"), "2");
    const glm::vec3 unitsAt = Piece("tunnel0/LeftCount/0")->transform().LocalPosition();
    EXPECT_GT(glm::length(unitsAt), 0.1f);
    Send("bus1");  // the bus in the exit: its own departure clears it
    ASSERT_TRUE(WaitReleased(1));
    EXPECT_EQ(Shown("0"), "1");
    EXPECT_EQ(Shown("1"), "1");
    for (int k = 0; k < 2; ++k) {
        Send("tunnel0_bus" + std::to_string(k));
        ASSERT_TRUE(WaitReleased(k + 2));
    }
    EXPECT_EQ(Tunnel().BusesInside(), 9);
    EXPECT_EQ(Shown("0"), "9");
    EXPECT_EQ(Shown("1"), "");
    EXPECT_EQ(Piece("tunnel0/LeftCount/0")->transform().LocalPosition(), glm::vec3(0));
}

// The exit check: a departure elsewhere while a bus stands in the exit lets nothing out; the
// departure of that bus does. Later departures elsewhere never release; the departure of the
// bus that came out does, half the barrier's clip later.
TEST_F(TunnelExTest, ReleasesWhenTheExitIsClearAndWhenItsBusLeaves) {
    GameLogic& logic = StartLevel(kTunnel);
    const size_t board = logic.Buses().size();
    Send("bus2");
    Driver().StepSeconds(1.0);
    EXPECT_EQ(Tunnel().bornCount, 0);
    EXPECT_FALSE(Tunnel().hasBornBus);
    Send("bus1");
    const double sent = Now();
    ASSERT_TRUE(StepUntil([&] { return Tunnel().bornCount == 1; }, 2));
    EXPECT_NEAR(Now() - sent, 0.25, 0.04);
    EXPECT_EQ(logic.Buses().size(), board + 1);
    // It comes out of the mouth: 4.5 ahead, in 0.15 s, and cannot be tapped meanwhile.
    Handle<BusEx> out = BusNamed("tunnel0_bus0");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->bornMove);
    EXPECT_EQ(out->tEx.Get(), &Tunnel());
    out->ClickBus();
    EXPECT_EQ(out->waitPosIndex, -1);
    const double born = Now();
    ASSERT_TRUE(StepUntil([&] { return !out->bornMove; }, 1));
    EXPECT_NEAR(Now() - born, 0.15, 0.03);
    EXPECT_EQ(out->gameObject().Parent(), logic.BusParent());
    const glm::vec3 mouth = Piece("tunnel0")->transform().Position();
    EXPECT_NEAR(glm::distance(out->transform().Position(), mouth), 4.5f, 1e-3);
    // Another tunnel bus only comes when this one departs.
    Driver().StepSeconds(3.0);
    EXPECT_EQ(Tunnel().bornCount, 1);
    Send("tunnel0_bus0");
    ASSERT_TRUE(StepUntil([&] { return Tunnel().bornCount == 2; }, 2));
    EXPECT_EQ(Tunnel().BusesInside(), 10);
}
}  // namespace
