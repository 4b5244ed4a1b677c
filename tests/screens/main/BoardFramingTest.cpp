// The main board's framing, seen through the real "Game" scene with the in-game screen open, on
// a tall phone and on a wide window: on every shipped level each piece a player taps lies on
// the screen, below the pier, and clear of the screen's buttons, booster bar and level picture,
// and a tap at its centre reaches it. Tunnels are checked where their buses come out (the
// longest of them let out first), sliders at both ends of the ride. The pier and its queue
// stay in view above the board.
#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/GameLogic.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycaster.h"
#include "screens/main/GameSceneView.h"
#include "support/EngineFixture.h"
#include "support/MainLevel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Window {
    int width, height;
};
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.width << "x" << w.height;
}

HeadlessDriver::Options WindowOptions(const Window& w) {
    HeadlessDriver::Options o;
    o.screenWidth = w.width;
    o.screenHeight = w.height;
    return o;
}

int ShippedLevelCount() {
    std::ifstream in(std::string(BUSPIER_SOURCE_DIR) + "/resources/Config/levelconfig.json");
    return static_cast<int>(nlohmann::json::parse(in).at("TotalConfig").size());
}

// Points over the surface of a box (corners, edge and face midpoints): its picture on the screen
// is the hull of theirs.
std::vector<glm::vec3> SurfacePoints(const OrientedBox& box) {
    std::vector<glm::vec3> points;
    const float steps[] = {-1, -0.5f, 0, 0.5f, 1};
    for (float a : steps)
        for (float b : steps)
            for (float c : steps) {
                if (std::abs(a) != 1 && std::abs(b) != 1 && std::abs(c) != 1) continue;
                points.push_back(box.center + box.halfEdges * glm::vec3(a, b, c));
            }
    return points;
}

OrientedBox Moved(OrientedBox box, const glm::vec3& by) {
    box.center += by;
    return box;
}

// A box a player must be able to tap, and what it is.
struct Target {
    std::string what;
    OrientedBox box;
    // The object a tap at its centre must reach; null where the spot is only a place the bus
    // will stand (the ends of a slider ride).
    GameObject* object;
};

class BoardFramingTest : public EngineFixture, public ::testing::WithParamInterface<Window> {
protected:
    BoardFramingTest() : EngineFixture(WindowOptions(GetParam())) {}

    bool OnScreen(Camera& camera, const glm::vec3& world) const {
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        return p.z > 0 && p.x >= 0 && p.x <= GetParam().width && p.y >= 0 &&
               p.y <= GetParam().height;
    }

    // Lets the longest bus of every tunnel out and steps until it stands before the mouth.
    void LetTunnelBusesOut(GameLogic& logic) {
        for (const Handle<TunnelEx>& h : logic.Board().Tunnels()) {
            TunnelEx* tunnel = h.Get();
            if (!tunnel || tunnel->busList.empty() || tunnel->hasBornBus) continue;
            auto seat = [](const BusPiece& p) { return p.seatTypes.empty() ? 0 : p.seatTypes[0]; };
            std::stable_sort(
                tunnel->busList.begin(), tunnel->busList.end(),
                [&](const BusPiece& a, const BusPiece& b) { return seat(a) > seat(b); });
            tunnel->BornBus();
        }
        EXPECT_TRUE(Driver().StepUntil(
            [&] {
                return std::none_of(logic.Buses().begin(), logic.Buses().end(),
                                    [](const Handle<BusEx>& b) { return b && b->bornMove; });
            },
            2))
            << "a bus is still coming out of its tunnel";
    }

    std::vector<Target> Targets(GameLogic& logic) {
        std::vector<Target> targets;
        for (const Handle<BusEx>& h : logic.Buses()) {
            BusEx* bus = h.Get();
            if (!bus) continue;
            GameObject& object = bus->gameObject();
            auto* collider = dynamic_cast<BoxCollider*>(BusServices::FindCollider(object));
            if (!collider) {
                ADD_FAILURE() << object.Name() << " has no box collider to tap";
                continue;
            }
            const OrientedBox box = collider->WorldBox();
            targets.push_back({object.Name(), box, &object});
            if (bus->sliderEx) {
                const glm::vec3 at = object.transform().Position();
                targets.push_back({object.Name() + " at the ride's start",
                                   Moved(box, bus->sliderMoveStart - at), nullptr});
                targets.push_back({object.Name() + " at the ride's end",
                                   Moved(box, bus->sliderMoveEnd - at), nullptr});
            }
        }
        return targets;
    }

    // The ground corners of every slot, the VIP one (shown while the helicopter booster is on)
    // too; empty when the scene lacks a slot, which fails the test.
    static std::vector<glm::vec3> SlotCorners(int slot) {
        GameObject* pier = GameObject::Find("BusWaitPos");
        GameObject* place = pier ? pier->FindChild("waitPosBg" + std::to_string(slot)) : nullptr;
        GameObject* bg = place ? place->FindChild("Bg") : nullptr;
        if (!bg) {
            ADD_FAILURE() << "no slot " << slot;
            return {};
        }
        const glm::vec3 half = BusServices::MeshSize(*bg) * 0.5f;
        const glm::vec3 c = bg->transform().Position();
        return {c + glm::vec3(-half.x, 0, -half.z), c + glm::vec3(half.x, 0, -half.z),
                c + glm::vec3(-half.x, 0, half.z), c + glm::vec3(half.x, 0, half.z)};
    }

    // The screen height under which the board must stay: the lowest corner of any slot.
    static float PierBottom(Camera& camera) {
        float lowest = std::numeric_limits<float>::max();
        for (int i = 0; i < BusRules::kSlotCount; ++i) {
            for (const glm::vec3& corner : SlotCorners(i))
                lowest = std::min(lowest, camera.WorldToScreenPoint(corner).y);
        }
        return lowest;
    }

    // The tap reader asks the open views first; the in-game screen is the one that stays open
    // over the board (an offer that opens with a level covers it all until it is closed).
    static bool OverInGameScreen(const glm::vec2& point) {
        GameSceneView* view = GameSceneView::Instance();
        Canvas* canvas = view ? view->gameObject().GetComponent<Canvas>() : nullptr;
        return canvas && UiRaycaster::IsPointOverCanvas(*canvas, point);
    }

    // Whether a tap reaching `hit` reaches `target`: a slider's buses wait stacked on its start,
    // where a tap takes the top one.
    static bool Reaches(GameObject* hit, GameObject& target) {
        if (hit == &target) return true;
        BusEx* a = hit ? hit->GetComponent<BusEx>() : nullptr;
        BusEx* b = target.GetComponent<BusEx>();
        return a && b && b->sliderEx && a->sliderEx.Get() == b->sliderEx.Get();
    }
};

TEST_P(BoardFramingTest, EveryShippedLevelKeepsItsPiecesOnScreenAndTappable) {
    const int levels = ShippedLevelCount();
    ASSERT_GT(levels, 0);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        GameLogic* logic = StartMainLevel(Driver(), level, /*randomColors=*/false);
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(GameSceneView::Instance(), nullptr) << "the in-game screen is not open";
        LetTunnelBusesOut(*logic);
        GameObject* cameraObject = logic->MainCamera();
        ASSERT_NE(cameraObject, nullptr);
        Camera* camera = cameraObject->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        const float pierBottom = PierBottom(*camera);
        const std::vector<Target> targets = Targets(*logic);
        ASSERT_FALSE(targets.empty());
        for (const Target& t : targets) {
            int off = 0, covered = 0, overPier = 0;
            for (const glm::vec3& world : SurfacePoints(t.box)) {
                const glm::vec3 p = camera->WorldToScreenPoint(world);
                if (!OnScreen(*camera, world))
                    ++off;
                else if (OverInGameScreen(glm::vec2(p)))
                    ++covered;
                if (p.y >= pierBottom) ++overPier;
            }
            EXPECT_EQ(off, 0) << t.what << ": points off the screen";
            EXPECT_EQ(covered, 0) << t.what << ": points under the interface";
            EXPECT_EQ(overPier, 0) << t.what << ": points over the pier";
            if (!t.object) continue;
            const glm::vec2 centre(camera->WorldToScreenPoint(t.box.center));
            EXPECT_FALSE(OverInGameScreen(centre))
                << t.what << ": a tap at its centre is swallowed";
            BusServices::RayHit hit;
            ASSERT_TRUE(BusServices::ScreenRaycast(*cameraObject, centre, hit))
                << t.what << ": a tap at its centre hits nothing";
            EXPECT_TRUE(Reaches(hit.object, *t.object)) << t.what << ": a tap at its centre hits "
                                                        << (hit.object ? hit.object->Name() : "");
        }
    }
}

TEST_P(BoardFramingTest, ThePierAndItsQueueStayInView) {
    // The slots (a locked one is tapped to buy it), the queue's walk from where the passengers
    // appear to the head of the line, and the count of those still to come.
    GameLogic* logic = StartMainLevel(Driver(), 1, /*randomColors=*/false);
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->MainCamera(), nullptr);
    Camera* camera = logic->MainCamera()->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < BusRules::kSlotCount; ++i) {
        const std::vector<glm::vec3> corners = SlotCorners(i);
        glm::vec3 centre(0);
        for (const glm::vec3& corner : corners) {
            EXPECT_TRUE(OnScreen(*camera, corner)) << "slot " << i;
            centre += corner / static_cast<float>(corners.size());
        }
        EXPECT_FALSE(OverInGameScreen(glm::vec2(camera->WorldToScreenPoint(centre))))
            << "slot " << i;
    }
    // A standing passenger is about a unit tall.
    for (const char* point : {"LineBornPos", "LineCornerPos", "LineBoardPos"}) {
        GameObject* o = GameObject::Find(std::string("RoleParent/") + point);
        ASSERT_NE(o, nullptr) << point;
        for (float y : {0.0f, 1.0f})
            EXPECT_TRUE(OnScreen(*camera, o->transform().Position() + glm::vec3(0, y, 0))) << point;
    }
    GameObject* count = GameObject::Find("MapBg/RoleLeftCount");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(OnScreen(*camera, count->transform().Position()));
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardFramingTest,
                         ::testing::Values(Window{768, 1425}, Window{1280, 720}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
