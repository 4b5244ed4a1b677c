#include "ship/ShipEx.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "ship/ShipSpriteBook.h"
#include "ship/support/ShipLevelFixture.h"

#include <gtest/gtest.h>

namespace {

class ShipExTest : public ShipLevelFixture {
protected:
    ShipEx& MakeShip(int color, int capacity, int reserved) {
        GameObject* obj = Resources::Instantiate("Prefab/Ship/0");
        EXPECT_NE(obj, nullptr);
        ShipEx* ship = obj->GetComponent<ShipEx>();
        ship->SetData(ShipConfig{color, capacity, reserved, false});
        return *ship;
    }
};

ShipRole Plain(int color) {
    return ShipRole{color};
}
ShipRole Reserved(int color) {
    ShipRole r{color};
    r.isReserved = true;
    return r;
}

// Three seats with one reserved: two plain passengers fit, a third waits for the reserved seat,
// a reserved passenger takes it and the flag turns green.
TEST_F(ShipExTest, ReservedSeatIsKeptForReservedPassengers) {
    ShipEx& ship = MakeShip(2, 3, 1);
    EXPECT_TRUE(ship.FlagShown());
    EXPECT_EQ(ship.FlagNumberSprite(), "Sprite/NumFont/1");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ship.CanOnBoard(Plain(2))) << i;
        ship.PassengerOnBoardStart(Plain(2));
    }
    EXPECT_FALSE(ship.CanOnBoard(Plain(2)));
    EXPECT_FALSE(ship.CanOnBoard(Reserved(1)));  // wrong colour
    ASSERT_TRUE(ship.CanOnBoard(Reserved(2)));
    ship.PassengerOnBoardStart(Reserved(2));
    EXPECT_FALSE(ship.CanOnBoard(Reserved(2)));
    ship.PassengerOnBoardEnd(Plain(2), false);
    ship.PassengerOnBoardEnd(Plain(2), false);
    ship.PassengerOnBoardEnd(Reserved(2), false);
    EXPECT_EQ(ship.FlagSprite(), "Sprite/GreenFlag");
    EXPECT_EQ(ship.FlagNumberSprite(), "");
    EXPECT_FALSE(ship.ReservedMarkShown(0));
    EXPECT_TRUE(ship.ReservedMarkShown(2));
    for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(ship.SeatShown(seat)) << seat;
    EXPECT_EQ(ship.capability, 0);
}

// Which passengers a ship takes, by its reserved seats and what has been promised.
TEST_F(ShipExTest, CanOnBoardRules) {
    ShipEx& plainShip = MakeShip(4, 2, 0);
    EXPECT_FALSE(plainShip.FlagShown());
    EXPECT_TRUE(plainShip.CanOnBoard(Plain(4)));
    EXPECT_FALSE(plainShip.CanOnBoard(Reserved(4)));
    EXPECT_FALSE(plainShip.CanOnBoard(Plain(-1)));
    // Two walk to the last seat: the second is refused at once because the first holds it.
    plainShip.PassengerOnBoardStart(Plain(4));
    EXPECT_TRUE(plainShip.CanOnBoard(Plain(4)));
    plainShip.PassengerOnBoardStart(Plain(4));
    EXPECT_FALSE(plainShip.CanOnBoard(Plain(4)));
    // All seats reserved: plain passengers never fit.
    ShipEx& allReserved = MakeShip(4, 2, 2);
    EXPECT_FALSE(allReserved.CanOnBoard(Plain(4)));
    EXPECT_TRUE(allReserved.CanOnBoard(Reserved(4)));
}

// Seats fill from 3 - capacity: a one-seat ship uses seat 2, a two-seat ship seats 1 and 2;
// a star shows for a second.
TEST_F(ShipExTest, SeatsFillFromTheBack) {
    ShipEx& one = MakeShip(0, 1, 0);
    one.PassengerOnBoardStart(Plain(0));
    one.PassengerOnBoardEnd(Plain(0), true);
    EXPECT_FALSE(one.SeatShown(0));
    EXPECT_FALSE(one.SeatShown(1));
    EXPECT_TRUE(one.SeatShown(2));
    EXPECT_TRUE(one.StarShown(2));
    ShipEx& two = MakeShip(0, 2, 0);
    two.PassengerOnBoardStart(Plain(0));
    two.PassengerOnBoardEnd(Plain(0), false);
    EXPECT_TRUE(two.SeatShown(1));
    EXPECT_FALSE(two.SeatShown(0));
    Driver().StepSeconds(1.1);
    EXPECT_FALSE(one.StarShown(2));
    EXPECT_FALSE(two.StarShown(1));
}

// A sideways move takes half a second and ends exactly on its target, calling back once.
TEST_F(ShipExTest, MoveEndsOnTargetOnce) {
    ShipEx& ship = MakeShip(0, 1, 0);
    ship.transform().SetPosition({-7.32f, 0, 3.5f});
    int calls = 0;
    ship.MoveTo({0, 0, 3.5f}, [&] { ++calls; });
    Driver().StepSeconds(0.4);
    EXPECT_TRUE(ship.move);
    EXPECT_LT(ship.transform().Position().x, 0);
    Driver().StepSeconds(0.2);
    EXPECT_FALSE(ship.move);
    EXPECT_FLOAT_EQ(ship.transform().Position().x, 0);
    EXPECT_FLOAT_EQ(ship.transform().Position().z, 3.5f);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

class ShipExPictureTest : public ShipLevelFixture {};

// The colour and the flag are pictures on the objects that draw them: the hull's picture child
// and the flag itself, which carries the number until the reserved seats are promised.
TEST_F(ShipExPictureTest, HullAndFlagPicturesAreDrawn) {
    ShipSpriteBook book;
    book.Load(0);
    GameObject* obj = Resources::Instantiate("Prefab/Ship/0");
    ASSERT_NE(obj, nullptr);
    ShipEx* ship = obj->GetComponent<ShipEx>();
    ship->SetData(ShipConfig{4, 2, 1, false}, ShipEx::Links{&book, 0, {}, {}});
    auto drawn = [&](const char* path) {
        GameObject* o = obj->FindChild(path);
        auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
        return r ? r->GetSprite() : nullptr;
    };
    ASSERT_NE(book.Get("ShipSkin/0/4"), nullptr);
    EXPECT_EQ(drawn("Hull/Picture"), book.Get("ShipSkin/0/4"));
    ASSERT_NE(book.Get("Sprite/Flag"), nullptr);
    EXPECT_EQ(drawn("Flag"), book.Get("Sprite/Flag"));
    EXPECT_EQ(drawn("Flag/Count"), book.Get("Sprite/NumFont/1"));
    ShipRole vip{4};
    vip.isReserved = true;
    ship->PassengerOnBoardStart(vip);
    ship->PassengerOnBoardEnd(vip, false);
    EXPECT_EQ(drawn("Flag"), book.Get("Sprite/GreenFlag"));
    EXPECT_FALSE(obj->FindChild("Flag/Count")->ActiveSelf());
}

}  // namespace
