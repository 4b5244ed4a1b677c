#include "ship/ShipGameLogic.h"

#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipRoleInstance.h"
#include "ship/support/ShipLevelFixture.h"

#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ViewManager.h"
#include "ship/PlainListPathSearch.h"
#include "ship/ShipTapPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

class ShipGameLogicTest : public ShipLevelFixture {};

ShipRole With(int color, void (*tweak)(ShipRole&)) {
    ShipRole r{color};
    tweak(r);
    return r;
}

// Cell positions follow the grid's parity: odd widths centre a column, even widths a seam.
TEST(ShipBoardGeometryTest, CellPositionsAndScale) {
    struct Case {
        int gridX, x, y;
        float lx, lz;
    };
    for (const Case& c : {Case{5, 0, 0, -2.0f, -2.5f}, Case{5, 4, 3, 2.0f, -5.5f},
                          Case{6, 0, 0, -2.5f, -2.5f}, Case{6, 5, 1, 2.5f, -3.5f}}) {
        const glm::vec3 p = ShipGameLogic::CellLocalPos(c.x, c.y, c.gridX);
        EXPECT_FLOAT_EQ(p.x, c.lx) << c.gridX << " " << c.x;
        EXPECT_FLOAT_EQ(p.y, 0);
        EXPECT_FLOAT_EQ(p.z, c.lz) << c.gridX << " " << c.y;
    }
    struct ScaleCase {
        int gridX, gridY;
        float scale;
    };
    for (const ScaleCase& c :
         {ScaleCase{2, 2, 1.25f}, ScaleCase{7, 7, 1.1f}, ScaleCase{5, 4, 1.2f},
          ScaleCase{10, 3, 0.85f}, ScaleCase{11, 3, 0.85f}, ScaleCase{1, 1, 1.25f}}) {
        EXPECT_FLOAT_EQ(ShipGameLogic::BoardScaleFor(c.gridX, c.gridY), c.scale)
            << c.gridX << "x" << c.gridY;
    }
}

// The built board puts cell views, passengers and wait slots at the scaled world positions.
TEST_F(ShipGameLogicTest, BuildPlacesCellsPassengersAndSlotsAtScaledPositions) {
    Play(LevelBuilder(7, 7).Passenger(2, 3, 0).Ship(0, 3));
    const float s = 1.1f;
    EXPECT_FLOAT_EQ(Logic().BoardScale(), s);
    NodeExample* cell = Cell(2, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject().Name(), "x2_y3");
    const glm::vec3 world = cell->transform().Position();
    EXPECT_NEAR(world.x, s * -1.0f, 1e-5);
    EXPECT_NEAR(world.z, s * -5.5f, 1e-5);
    ShipRoleInstance* role = RoleAt(2, 3);
    ASSERT_NE(role, nullptr);
    EXPECT_NEAR(glm::distance(role->transform().Position(), world), 0, 1e-5);
    EXPECT_EQ(WaitSlot(7), nullptr);
    for (int a = -3; a <= 3; ++a) {
        NodeExample* slot = WaitSlot(a + 3);
        ASSERT_NE(slot, nullptr) << a;
        EXPECT_EQ(slot->gameObject().Name(), "WaitPos" + std::to_string(a));
        EXPECT_NEAR(slot->transform().Position().x, s * a, 1e-5);
        EXPECT_NEAR(slot->transform().Position().z, s - 1, 1e-5);
        EXPECT_TRUE(slot->IsEmpty());
    }
    // Frame: four columns each side and two rows below: (7 + 8) x (7 + 2) minus the board.
    EXPECT_EQ(FrameCellCount(), 15 * 9 - 49);
}

// Ships wait in file order one skin offset apart and move up so that the first is at the pier.
TEST_F(ShipGameLogicTest, ShipQueueMovesUpToThePier) {
    Play(LevelBuilder(3, 3).Passenger(1, 1, 0).Ship(0, 1).Ship(1, 2).Ship(2, 3));
    Driver().StepSeconds(0.6);
    const float o = ShipGameLogic::skinOffsetX[0];
    const std::vector<ShipEx*> ships = Ships();
    ASSERT_EQ(ships.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ShipEx* ship = ships[i];
        EXPECT_EQ(ship->config.color, static_cast<int>(i));
        EXPECT_EQ(ship->config.passengerCapacity, static_cast<int>(i) + 1);
        EXPECT_FALSE(ship->move);
        EXPECT_FLOAT_EQ(ship->transform().Position().x, o * static_cast<float>(i));
        EXPECT_FLOAT_EQ(ship->transform().Position().z, ShipGameLogic::busPosY);
    }
}

// On a real board the walk goes round tunnels, passengers and blocked cells, only to free exit
// cells, and is the walk the plain-list rules give; an exit reachable only through a tunnel or
// a passenger has no walk at all.
TEST_F(ShipGameLogicTest, WalksAvoidTunnelsAndOccupiedCells) {
    //   row 0:  P . # . P
    //   row 1:  . T . . P     T: an empty tunnel feeding (0, 1)
    //   row 2:  . . W . .
    Play(LevelBuilder(5, 3)
             .Passenger(0, 0, 1)
             .Block(2, 0)
             .Passenger(4, 0, 1)
             .Tunnel(1, 1, 3, {})
             .Passenger(4, 1, 1)
             .Passenger(2, 2, 0)
             .Ship(0, 1));
    std::vector<std::pair<int, int>> exits;
    for (Node* n : Logic().GetEndPosList()) exits.emplace_back(n->X, n->Y);
    EXPECT_EQ(exits, (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}}));
    Node* walker = Logic().Grid().At(2, 2);
    EXPECT_FALSE(Logic().FindPath(walker, Logic().Grid().At(1, 0)));
    auto walk = Logic().FindExitPath(walker);
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->size(), 4u);
    EXPECT_EQ(walk->front(), walker);
    EXPECT_EQ(walk->back(), Logic().Grid().At(3, 0));
    for (size_t i = 1; i < walk->size(); ++i) EXPECT_TRUE((*walk)[i]->IsWalkable()) << i;
    PlainListPathSearch plain(Logic().Grid().Walkability());
    auto expected = plain.ShortestExitPath({2, 2}, {{1, 0}, {3, 0}});
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->size(), walk->size());
    for (size_t i = 0; i < walk->size(); ++i) {
        EXPECT_EQ((*expected)[i], (GridPoint{(*walk)[i]->X, (*walk)[i]->Y})) << i;
    }
    // The walker goes that way, cell by cell, to the ship.
    ShipRoleInstance* role = RoleAt(2, 2);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->animState, 0);
    role->ClickShipRole();
    ASSERT_TRUE(role->move);
    ASSERT_EQ(role->posList.size(), 5u);  // four cells and the boarding point
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec3 cell = Logic().GetMapNodePathPos((*walk)[i]->X, (*walk)[i]->Y);
        EXPECT_NEAR(glm::distance(role->posList[i], cell), 0, 1e-5) << i;
    }
    EXPECT_NEAR(glm::distance(role->posList[4], Logic().BoardingPoint()), 0, 1e-5);
}

// Boarding every passenger sails the last ship to x = 12; the win effect shows at once and
// the win screen opens 1.5 s later.
TEST_F(ShipGameLogicTest, WinScreenOpensOneAndAHalfSecondsAfterTheLastShipLeaves) {
    Play(LevelBuilder(3, 2).Passenger(0, 0, 1).Passenger(1, 1, 1).Ship(1, 2));
    ASSERT_TRUE(TapRole(0, 0));
    ASSERT_TRUE(TapRole(1, 1));
    ShipEx* ship = PierShip();
    ASSERT_NE(ship, nullptr);
    Handle<ShipEx> handle(ship);
    ASSERT_TRUE(Driver().StepUntil([&] { return ship->move && ship->target.x == 12.0f; }, 10));
    EXPECT_EQ(ship->DoorAnimCount(), 2);  // once for each passenger near the boarding point
    GameObject* door = ship->gameObject().FindChild("offset/1");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->GetComponent<Animation>(), nullptr);
    ASSERT_TRUE(Driver().StepUntil([&] { return !handle || !handle->move; }, 5));
    const double sailed = Time::Now();
    ASSERT_NE(Logic().WinEffect(), nullptr);
    EXPECT_TRUE(Logic().WinEffect()->ActiveSelf());
    EXPECT_EQ(screens.Count("finish"), 0);
    ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 5));
    EXPECT_NEAR(screens.calls.back().time - sailed, 1.5, 0.05);
    EXPECT_FALSE(Logic().WinEffect()->ActiveSelf());
    EXPECT_EQ(screens.Count("fail0"), 0);
}

// Two passengers tapped one after the other for the last seat: the first holds the promise, the
// second goes to the wait line at once and boards the next ship of its colour when it moves up.
TEST_F(ShipGameLogicTest, PromisedLastSeatSendsTheNextPassengerToWait) {
    Play(LevelBuilder(3, 2).Passenger(0, 0, 0).Passenger(2, 0, 0).Ship(0, 1).Ship(0, 1));
    ShipRoleInstance* first = RoleAt(0, 0);
    ShipRoleInstance* second = RoleAt(2, 0);
    ASSERT_TRUE(first && second);
    Handle<ShipRoleInstance> secondHandle(second);
    first->ClickShipRole();
    second->ClickShipRole();
    EXPECT_FALSE(first->isInWait);
    EXPECT_TRUE(second->isInWait);
    EXPECT_EQ(PierShip()->onboardCount, 0);
    EXPECT_EQ(WaitSlot(0)->ShipRoleInstance.Get(), second);
    ASSERT_TRUE(Driver().StepUntil([&] { return Ships().size() == 1; }, 5));
    EXPECT_TRUE(WaitSlot(0)->IsEmpty());
    EXPECT_EQ(WaitingCount(), 0);
    EXPECT_TRUE(secondHandle && secondHandle->move && secondHandle->fromWait);
    ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 10));
    EXPECT_EQ(screens.Count("fail0"), 0);
}

// The seventh passenger in the wait line loses the level (result 0) the moment it arrives,
// while the pier ship still has free seats; the loss is shown once and an eighth tap moves no one.
TEST_F(ShipGameLogicTest, SeventhWaitSlotLosesOnArrival) {
    LevelBuilder level(4, 3);
    for (int x = 0; x < 4; ++x) level.Passenger(x, 0, 1).Passenger(x, 1, 1);
    Play(level.Passenger(0, 2, 0).Ship(0, 3).Ship(1, 3));
    const std::vector<std::pair<int, int>> taps = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}};
    for (auto [x, y] : taps) Move(x, y);
    EXPECT_EQ(WaitingCount(), 6);
    EXPECT_EQ(screens.Count("fail0"), 0);
    ASSERT_TRUE(TapRole(2, 1));
    ShipRoleInstance* seventh = WaitSlot(6)->ShipRoleInstance.Get();
    ASSERT_NE(seventh, nullptr);
    // The line is full from the moment the slot is taken, before the walk ends: an eighth
    // passenger tapped now stays where it is.
    ASSERT_TRUE(TapRole(3, 1));
    EXPECT_FALSE(RoleAt(3, 1)->move);
    EXPECT_EQ(screens.Count("fail0"), 0);
    ASSERT_TRUE(Driver().StepUntil([&] { return !seventh->move; }, 5));
    EXPECT_EQ(screens.Count("fail0"), 1);
    EXPECT_GT(PierShip()->onboardCount, 0);
    ASSERT_TRUE(TapRole(3, 1));  // no free slot: nothing moves
    EXPECT_NE(RoleAt(3, 1), nullptr);
    EXPECT_FALSE(RoleAt(3, 1)->move);
    Settle();
    EXPECT_EQ(screens.Count("fail0"), 1);
}

// The line fills right after the pier ship promised its last seat: no loss when the next ship
// can seat a waiting passenger (who walks over once that ship is at the pier); a loss when it
// cannot.
TEST_F(ShipGameLogicTest, FullLineAfterLastSeatPromisedLooksAtTheNextShip) {
    struct Case {
        int nextShipColor;
        bool loses;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.nextShipColor);
        LevelBuilder level(4, 3);
        level.Passenger(0, 0, 0);
        for (int x = 1; x < 4; ++x) level.Passenger(x, 0, 1);
        for (int x = 0; x < 4; ++x) level.Passenger(x, 1, 1);
        level.Passenger(1, 2, 1);
        Play(level.Ship(0, 1).Ship(c.nextShipColor, 1).Ship(1, 3));
        for (auto [x, y] :
             std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}})
            Move(x, y);
        ASSERT_EQ(WaitingCount(), 6);
        ASSERT_TRUE(TapRole(0, 0));  // to the pier ship: its last seat is promised
        EXPECT_EQ(PierShip()->onboardCount, 0);
        Driver().StepFrame();
        ASSERT_TRUE(TapRole(0, 1));  // into the seventh slot
        ShipRoleInstance* seventh = WaitSlot(6)->ShipRoleInstance.Get();
        ASSERT_NE(seventh, nullptr);
        ASSERT_TRUE(Driver().StepUntil([&] { return !seventh->move; }, 5));
        EXPECT_EQ(screens.Count("fail0"), c.loses ? 1 : 0);
        if (!c.loses) {
            ShipRoleInstance* first = WaitSlot(0)->ShipRoleInstance.Get();
            ASSERT_NE(first, nullptr);
            Handle<ShipRoleInstance> firstHandle(first);
            // The full pier ship sails; the next one moves up and takes the first waiting
            // passenger.
            ASSERT_TRUE(Driver().StepUntil([&] { return Ships().size() == 2; }, 5));
            EXPECT_EQ(PierShip()->config.color, 1);
            EXPECT_TRUE(firstHandle && firstHandle->move);
            EXPECT_TRUE(WaitSlot(0)->IsEmpty());
            EXPECT_EQ(WaitingCount(), 6);
            Settle();
            EXPECT_EQ(screens.Count("fail0"), 0);
        }
        screens.calls.clear();
    }
}

// When nobody on the board can move, a closed curtain or unmelted ice is removed instead of a
// loss; a chain that cannot break loses with result 0.
TEST_F(ShipGameLogicTest, StuckBoardRescuesCurtainOrIceElseLoses) {
    struct Case {
        const char* name;
        int gridX;
        ShipRole blocked;
        int bx, by;
        bool rescued;
    };
    const Case cases[] = {
        {"curtain open at the start, closed after one move", 3,
         With(0, [](ShipRole& r) { r.curtainState = 2; }), 1, 0, true},
        {"ice", 3, With(0, [](ShipRole& r) { r.isFrozen = true; }), 1, 0, true},
        {"chain with one side cleared", 1, With(0, [](ShipRole& r) { r.isChained = true; }), 0, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(LevelBuilder(c.gridX, 3)
                 .Passenger(0, 0, 0)
                 .Passenger(c.bx, c.by, c.blocked)
                 .Ship(0, 2));
        ShipRoleInstance* blocked = RoleAt(c.bx, c.by);
        ASSERT_NE(blocked, nullptr);
        Move(0, 0);
        EXPECT_EQ(PierShip()->capability, 1);
        EXPECT_EQ(screens.Count("fail0"), c.rescued ? 0 : 1);
        if (c.rescued) {
            EXPECT_EQ(blocked->boxState, 0);
            EXPECT_FALSE(blocked->Shown("boxes/close"));
            EXPECT_TRUE(blocked->Shown("Model/Body"));
            EXPECT_GE(blocked->frozenCount, c.blocked.isFrozen ? 5 : 0);
            EXPECT_FALSE(blocked->Shown("iceSprite"));
            Move(c.bx, c.by);
            ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 5));
        }
        screens.calls.clear();
    }
}

// "Try again" after a loss builds the same level again: the same ships and passengers in the
// same places, nothing left of the old pieces, and the profile untouched.
TEST_F(ShipGameLogicTest, TryAgainRestoresTheSameLevel) {
    ShipRole chained{0};
    chained.isChained = true;
    Play(LevelBuilder(3, 3)
             .Passenger(1, 0, 0)
             .Passenger(1, 1, chained)
             .Block(0, 1)
             .Block(2, 1)
             .Tunnel(0, 2, 1, {ShipRole{2}, ShipRole{2}})
             .Ship(0, 2)
             .Ship(2, 2));
    auto snapshot = [&] {
        std::map<std::tuple<int, int>, int> roles;
        for (ShipRoleInstance* h : Passengers()) {
            if (!h->leaveInitNode) roles[{h->initNode->X, h->initNode->Y}] = h->shipRole.color;
        }
        std::vector<std::pair<int, int>> ships;
        for (ShipEx* h : Ships()) ships.emplace_back(h->config.color, h->onboardCount);
        return std::tuple(roles, ships, Cell(0, 2)->TunnelCountText());
    };
    Driver().StepSeconds(0.6);
    const auto before = snapshot();
    const auto keys = Prefs::Keys();
    const int coins = PlayerInfoCtrl::GetCoinCount();
    Move(1, 0);  // the chained passenger keeps one chain: stuck
    ASSERT_EQ(screens.Count("fail0"), 1);
    ASSERT_NE(before, snapshot());

    Logic().ResetFailOpend();
    Logic().ClearMap();
    Driver().StepSeconds(0.6);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Logic().CollectFlagCount(), 0);
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(WaitSlot(i), nullptr) << i;
        EXPECT_TRUE(WaitSlot(i)->IsEmpty()) << i;
    }
    // Old views are gone: one view per cell name, one frame set.
    GameObject* mapParent = GameObject::Find("MapParent");
    ASSERT_NE(mapParent, nullptr);
    int cellViews = 0;
    for (int i = 0; i < mapParent->ChildCount(); ++i)
        cellViews += mapParent->GetChild(i)->Name() == "x1_y1";
    EXPECT_EQ(cellViews, 1);
    EXPECT_EQ(GameObject::Find("RoleParent")->ChildCount(), static_cast<int>(Passengers().size()));
    EXPECT_EQ(Prefs::Keys(), keys);
    EXPECT_EQ(PlayerInfoCtrl::GetCoinCount(), coins);
    EXPECT_EQ(PlayerInfoCtrl::shipCurLevel(), 0);
    // The rebuilt level plays: the same move loses the same way.
    Move(1, 0);
    EXPECT_EQ(screens.Count("fail0"), 2);
}

// A picker that hits one passenger wherever the touch is, and leaves the interface question to
// the engine's own hit test.
class PassengerPicker : public IShipTapPicker {
public:
    GameObject* target = nullptr;
    int picks = 0;
    GameObject* PickObject(GameObject&, const glm::vec2&) override {
        ++picks;
        return target;
    }
    bool OverInterface(Canvas& canvas, const glm::vec2& p) override {
        return ShipTapPicker::Fallback().OverInterface(canvas, p);
    }
};

// A touch over an image of an open view never reaches the passenger under it; the same
// passenger touched beside the image walks.
TEST_F(ShipGameLogicTest, InterfaceTapNeverReachesAPassenger) {
    Play(LevelBuilder(3, 3).Passenger(1, 1, 0).Ship(0, 1));
    PassengerPicker picker;
    ShipTapPicker::Installation pickerInstalled(&picker);
    ShipRoleInstance* role = RoleAt(1, 1);
    ASSERT_NE(role, nullptr);
    picker.target = role->gameObject().FindChild("Model/Body");  // a child of the passenger
    ASSERT_NE(picker.target, nullptr);
    // A view with its own canvas and an image over the upper part of the screen.
    GameObject* root = GameObject::Find("Canvas");
    ASSERT_NE(root, nullptr);
    if (!RectTransform::Of(*root)) root->AddComponent<RectTransform>();
    GameObject* view = GameObject::Create("Panel", root);
    RectTransform& viewRect = view->AddComponent<RectTransform>();
    viewRect.SetAnchors(glm::vec2(0), glm::vec2(1));
    viewRect.SetSizeDelta(glm::vec2(0));
    view->AddComponent<Canvas>();
    ViewManager::SetCanvasLayer(view, -1);
    GameObject* cover = GameObject::Create("Cover", view);
    RectTransform& coverRect = cover->AddComponent<RectTransform>();
    coverRect.SetSizeDelta({768, 400});
    coverRect.SetAnchoredPosition({0, 400});
    cover->AddComponent<Image>();

    Driver().Tap({384, 1100});
    EXPECT_FALSE(role->move);
    EXPECT_EQ(picker.picks, 0);
    EXPECT_EQ(PierShip()->onboardCount, 1);
    Driver().Tap({384, 300});
    EXPECT_EQ(picker.picks, 1);
    EXPECT_TRUE(role->move);
    EXPECT_EQ(PierShip()->onboardCount, 0);
}

// Hits whichever object the test aims at.
class AimPicker : public IShipTapPicker {
public:
    GameObject* aim = nullptr;
    GameObject* PickObject(GameObject&, const glm::vec2&) override { return aim; }
    bool OverInterface(Canvas&, const glm::vec2&) override { return false; }
};

// Fixture levels played headless through real taps, the way a careful player would: a passenger
// the pier ship can seat first, else any passenger that can go (to the wait line). Each ends in
// the win with an empty board, an empty wait line and no loss on the way.
TEST_F(ShipGameLogicTest, FixtureLevelsPlayToTheWin) {
    struct Case {
        const char* level;
        int moves;
        int flags;
    };
    for (const Case& c : {Case{"Harbour", 11, 1}, Case{"Breakwater", 6, 0}}) {
        SCOPED_TRACE(c.level);
        PlayFixture(c.level);
        AimPicker picker;
        ShipTapPicker::Installation pickerInstalled(&picker);
        int moves = 0;
        for (int round = 0; round < 40 && screens.Count("finish") == 0; ++round) {
            ShipEx* ship = PierShip();
            ShipRoleInstance* seated = nullptr;
            ShipRoleInstance* waiting = nullptr;
            for (ShipRoleInstance* r : Passengers()) {
                int kind = 0;
                if (!r || r->leaveInitNode || r->move || !r->GetCanGo(kind)) continue;
                if (ship && ship->CanOnBoard(r->shipRole)) {
                    seated = r;
                    break;
                }
                if (!waiting) waiting = r;
            }
            ShipRoleInstance* pick = seated ? seated : waiting;
            if (!pick) {
                Driver().StepSeconds(0.5);
                continue;
            }
            picker.aim = &pick->gameObject();
            Driver().Tap({384, 400});
            ASSERT_TRUE(pick->move) << "move " << moves;
            ++moves;
            Settle();
            ASSERT_EQ(screens.Count("fail0") + screens.Count("fail1"), 0) << "move " << moves;
        }
        ASSERT_TRUE(Driver().StepUntil([&] { return screens.Count("finish") == 1; }, 5));
        EXPECT_EQ(moves, c.moves);
        EXPECT_TRUE(Passengers().empty());
        EXPECT_EQ(WaitingCount(), 0);
        EXPECT_TRUE(Ships().empty());
        EXPECT_EQ(Logic().CollectFlagCount(), c.flags);
        screens.calls.clear();
    }
}

// A real touch on a passenger, seen through the level's camera, hits its collider and sends it
// off; a touch on an empty cell does nothing, and once walking the passenger takes no more taps.
TEST_F(ShipGameLogicTest, TouchThroughTheCameraTapsThePassenger) {
    Play(LevelBuilder(5, 4).Passenger(2, 2, 0).Passenger(4, 3, 0).Ship(0, 2));
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);  // from the level's camera preset
    ShipRoleInstance* role = RoleAt(2, 2);
    ASSERT_NE(role, nullptr);
    auto screenOf = [&](const glm::vec3& world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec3 emptyCell = Logic().GetMapNodePathPos(0, 3);
    Driver().Tap(screenOf(emptyCell));
    EXPECT_FALSE(role->move);
    EXPECT_EQ(PierShip()->onboardCount, 2);
    const glm::vec2 onRole = screenOf(role->transform().Position() + glm::vec3(0, 0.6f, 0));
    Driver().Tap(onRole);
    ASSERT_TRUE(role->move);
    EXPECT_EQ(PierShip()->onboardCount, 1);
    Driver().Tap(onRole);  // its collider is off now
    EXPECT_EQ(PierShip()->onboardCount, 1);
}

}  // namespace
