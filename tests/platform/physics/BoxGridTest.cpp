#include "platform/physics/BoxGrid.h"

#include "platform/physics/OrientedBox.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Cast {
    glm::vec3 origin;
    glm::vec3 direction;  // unit
    float maxDistance;
};

// The ray walk of the grid, held to OrientedBox::Raycast run on every box in turn (the nearest
// wins, the lowest index at equal distances): the grid's own exact test, its dedupe of boxes
// seen in several cells, its early stop at the first hit and its ray data of boxes that moved
// must never change an answer.
class BoxGridTest : public ::testing::Test {
protected:
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    glm::vec3 RandomDirection() {
        for (;;) {
            const glm::vec3 v(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
            const float length = glm::length(v);
            if (length > 0.1f && length <= 1) return v / length;
        }
    }

    static OrientedBox Placed(glm::vec3 position, glm::vec3 euler, glm::vec3 size,
                              glm::vec3 scale = glm::vec3(1)) {
        glm::mat4 m = glm::translate(glm::mat4(1), position);
        m = glm::rotate(m, glm::radians(euler.y), {0, 1, 0});
        m = glm::rotate(m, glm::radians(euler.x), {1, 0, 0});
        m = glm::rotate(m, glm::radians(euler.z), {0, 0, 1});
        return OrientedBox::FromLocal(glm::scale(m, scale), glm::vec3(0), size);
    }

    // A crowded board: boxes turned every way, some skewed (turned under a squashed parent),
    // some upright on whole coordinates so that their faces lie exactly on float values, a few
    // flat ones and a few with no volume at all; `spread` adds two far away, which makes the
    // cells coarse.
    void MakeBoard(bool spread) {
        boxes.clear();
        upright.clear();
        for (int i = 0; i < 60; ++i) {
            const glm::vec3 euler(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360));
            const glm::vec3 scale = i % 6 == 0 ? glm::vec3(1.5f, 0.7f, 1) : glm::vec3(1);
            OrientedBox box = Placed({Uniform(-8, 8), Uniform(-1, 3), Uniform(-8, 8)}, euler,
                                     {Uniform(0.2f, 3), Uniform(0.2f, 2), Uniform(0.2f, 4)}, scale);
            if (i % 6 == 0) {  // the skew: a second turn after the squash
                glm::mat4 m = glm::rotate(glm::mat4(1), glm::radians(30.0f), {0, 1, 0});
                m = glm::scale(m, {1.5f, 1, 0.6f});
                m = glm::rotate(m, glm::radians(euler.x), {1, 0, 1});
                m[3] = glm::vec4(box.center, 1);
                box = OrientedBox::FromLocal(m, glm::vec3(0), {1, 2, 1.5f});
            }
            boxes.push_back(box);
        }
        for (int i = 0; i < 12; ++i) {
            upright.push_back(static_cast<int>(boxes.size()));
            boxes.push_back(Placed({static_cast<float>(i % 4 * 3 - 5), static_cast<float>(i % 3),
                                    static_cast<float>(i / 4 * 4 - 4)},
                                   glm::vec3(0), i % 2 ? glm::vec3(1) : glm::vec3(1, 2, 2)));
        }
        for (int i = 0; i < 3; ++i) {
            boxes.push_back(Placed({Uniform(-6, 6), 0, Uniform(-6, 6)}, {0, Uniform(0, 90), 0},
                                   {2, 0, 2}));  // a plane to tap on
        }
        boxes.push_back(Placed({1, 0, 1}, glm::vec3(0), {0, 0, 3}));
        boxes.push_back(Placed({-2, 1, 3}, {0, 45, 0}, glm::vec3(0)));
        if (spread) {
            boxes.push_back(Placed({150, 0, -20}, {0, 30, 0}, {2, 2, 2}));
            boxes.push_back(Placed({-40, 2, 120}, {10, 0, 0}, {1, 3, 1}));
        }
        grid.Build(boxes);
    }

    std::optional<BoxGrid::Hit> EveryBox(const Cast& c) const {
        std::optional<BoxGrid::Hit> best;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto hit = boxes[i].Raycast(c.origin, c.direction, c.maxDistance);
            if (hit && (!best || hit->distance < best->hit.distance)) {
                best = BoxGrid::Hit{static_cast<int>(i), *hit};
            }
        }
        return best;
    }

    // The grid agrees with every-box testing for the ray as given, and, when that hits, for the
    // same ray ending exactly at the face it hits and a hair before it.
    void ExpectAgrees(Cast c, const std::string& what) {
        const auto expected = EveryBox(c);
        Compare(c, expected, what);
        if (!expected) return;
        c.maxDistance = expected->hit.distance;
        Compare(c, EveryBox(c), what + ", ending at the face");
        c.maxDistance = std::nextafter(expected->hit.distance, 0.0f);
        Compare(c, EveryBox(c), what + ", ending just short of the face");
    }

    void Compare(const Cast& c, const std::optional<BoxGrid::Hit>& expected,
                 const std::string& what) {
        BoxGrid::Hit got{};
        const bool hit = grid.Raycast(boxes, c.origin, c.direction, c.maxDistance, got);
        ASSERT_EQ(hit, expected.has_value()) << what;
        ++casts;
        if (!hit) return;
        ++hits;
        ASSERT_EQ(got.index, expected->index) << what;
        EXPECT_FLOAT_EQ(got.hit.distance, expected->hit.distance) << what;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(got.hit.normal, expected->hit.normal, 1e-5f)))
            << what;
    }

    std::mt19937 random{11};
    std::vector<OrientedBox> boxes;
    std::vector<int> upright;  // indexes of the unturned boxes on whole coordinates
    BoxGrid grid;
    int casts = 0;
    int hits = 0;
};

TEST_F(BoxGridTest, RaysOfEveryKindAgreeWithTestingEveryBox) {
    // Each kind makes one ray from the current board.
    const std::vector<std::pair<const char*, std::function<Cast()>>> kinds = {
        {"from anywhere",
         [&] {
             return Cast{
                 {Uniform(-12, 12), Uniform(-3, 8), Uniform(-12, 12)}, RandomDirection(), FLT_MAX};
         }},
        {"short",
         [&] {
             return Cast{{Uniform(-10, 10), Uniform(-2, 5), Uniform(-10, 10)},
                         RandomDirection(),
                         Uniform(0.05f, 4)};
         }},
        {"from inside a box",
         [&] {
             const OrientedBox& b = boxes[static_cast<size_t>(Pick(60))];
             const glm::vec3 at =
                 b.halfEdges *
                 glm::vec3(Uniform(-0.95f, 0.95f), Uniform(-0.95f, 0.95f), Uniform(-0.95f, 0.95f));
             return Cast{b.center + at, RandomDirection(), FLT_MAX};
         }},
        {"from a box's face",
         [&] {
             const OrientedBox& b = boxes[static_cast<size_t>(Pick(60))];
             glm::vec3 u(Uniform(-0.9f, 0.9f), Uniform(-0.9f, 0.9f), Uniform(-0.9f, 0.9f));
             u[Pick(3)] = Pick(2) ? 1.0f : -1.0f;
             return Cast{b.center + b.halfEdges * u, RandomDirection(), FLT_MAX};
         }},
        {"parallel to four faces of a turned box",
         [&] {
             const OrientedBox& b = boxes[static_cast<size_t>(Pick(60))];
             const int along = Pick(3);
             const glm::vec3 d = glm::normalize(b.halfEdges[along]);
             const float offsets[] = {-1.0001f, -1, -0.5f, 0, 0.999f, 1, 1.2f};
             const glm::vec3 side = b.halfEdges[(along + 1) % 3] * offsets[Pick(7)] +
                                    b.halfEdges[(along + 2) % 3] * offsets[Pick(7)];
             return Cast{b.center + side - d * Uniform(2, 6), d, FLT_MAX};
         }},
        {"along the face plane of an upright box",
         [&] {
             const OrientedBox& b = boxes[static_cast<size_t>(upright[Pick(12)])];
             const glm::vec3 half(b.halfEdges[0].x, b.halfEdges[1].y, b.halfEdges[2].z);
             const int along = Pick(3);
             glm::vec3 d(0);
             d[along] = Pick(2) ? 1.0f : -1.0f;
             glm::vec3 o = b.center - d * 6.0f;
             const int plane = (along + 1 + Pick(2)) % 3;
             o[plane] += Pick(2) ? half[plane] : -half[plane];  // exactly on the face plane
             if (Pick(2)) {  // and on the next one too: along an edge
                 const int other = 3 - along - plane;
                 o[other] += Pick(2) ? half[other] : -half[other];
             }
             return Cast{o, d, FLT_MAX};
         }},
        {"at an edge or a corner of an upright box",
         [&] {
             // Two or three slabs are entered at exactly the same distance.
             const OrientedBox& b = boxes[static_cast<size_t>(upright[Pick(12)])];
             const glm::vec3 half(b.halfEdges[0].x, b.halfEdges[1].y, b.halfEdges[2].z);
             glm::vec3 toward(0), from(0);
             for (int a = 0; a < 3; ++a) {
                 const float sign = Pick(2) ? 1.0f : -1.0f;
                 if (a == 1 && Pick(2)) {  // an edge along y: start level with the box
                     from[a] = Uniform(-0.9f, 0.9f) * half[a];
                     continue;
                 }
                 toward[a] = -sign * half[a];  // the same step in unit-cube terms on each axis
                 from[a] = sign * half[a] * 3;
             }
             return Cast{b.center + from, glm::normalize(toward), FLT_MAX};
         }},
        {"straight down",
         [&] {
             return Cast{{Uniform(-9, 9), 10, Uniform(-9, 9)}, {0, -1, 0}, FLT_MAX};
         }},
        {"from far beyond the board",
         [&] {
             const float turn = Uniform(0, 6.283f);
             const glm::vec3 o(60 * std::cos(turn), Uniform(-2, 6), 60 * std::sin(turn));
             const glm::vec3 target(Uniform(-8, 8), Uniform(-1, 3), Uniform(-8, 8));
             return Cast{o, glm::normalize(target - o), Pick(2) ? FLT_MAX : 70.0f};
         }},
    };
    for (const bool spread : {false, true}) {
        MakeBoard(spread);
        for (const auto& [name, make] : kinds) {
            for (int r = 0; r < 150; ++r) {
                const std::string what = std::string(name) + (spread ? ", spread board" : "") +
                                         ", ray " + std::to_string(r);
                ExpectAgrees(make(), what);
                if (HasFatalFailure()) return;
            }
        }
    }
    // Enough of the rays hit, and end at faces, for the comparison to mean something.
    EXPECT_GT(hits, casts / 4);
}

// Boxes that move between casts are seen where they are now: nudged within their cells (the
// grid keeps its lists), moved across the board (a new grid), moved twice before the next ray,
// squashed to nothing and back.
TEST_F(BoxGridTest, MovedBoxesAreSeenWhereTheyAreNow) {
    MakeBoard(false);
    for (int round = 0; round < 40; ++round) {
        const int moves = 1 + Pick(3);
        std::vector<int> moved;
        for (int k = 0; k < moves; ++k) {
            const int i = Pick(60);
            OrientedBox& b = boxes[static_cast<size_t>(i)];
            switch ((round + k) % 4) {
                case 0:
                    b.center += glm::vec3(0.003f, 0.01f, -0.002f);
                    break;
                case 1:
                    b.center += glm::vec3(0.003f, 0.01f, -0.002f) * -2.0f;
                    break;
                case 2:
                    b = Placed({Uniform(-8, 8), Uniform(-1, 3), Uniform(-8, 8)},
                               {0, Uniform(0, 360), 0}, {1, 1, 2});
                    break;
                case 3:
                    b = Placed(b.center, glm::vec3(0), glm::vec3(0));
                    break;
            }
            grid.Moved(boxes, i);
            moved.push_back(i);
        }
        // A ray straight at each moved box from outside it, then a few anywhere.
        for (const int i : moved) {
            const glm::vec3 d = RandomDirection();
            ExpectAgrees({boxes[static_cast<size_t>(i)].center - d * 8.0f, d, FLT_MAX},
                         "at moved box " + std::to_string(i) + ", round " + std::to_string(round));
        }
        for (int r = 0; r < 10; ++r) {
            ExpectAgrees(
                {{Uniform(-12, 12), Uniform(-3, 8), Uniform(-12, 12)}, RandomDirection(), FLT_MAX},
                "round " + std::to_string(round) + ", ray " + std::to_string(r));
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(hits, casts / 4);
}

// Two boxes that meet along an edge, hit there by a ray at exactly the same distance: the lower
// index wins, also where the walk meets the other box first (it reaches back into cells the
// ray passes earlier). Pairs at many offsets from the cell lines make both orders happen.
TEST_F(BoxGridTest, EqualDistancesGoToTheLowerIndexWhicheverCellComesFirst) {
    // Sizes and places in powers of two, so that both entries round the same way.
    for (int k = 0; k < 12; ++k) {
        const float x = static_cast<float>(k % 4) * 7.375f, z = static_cast<float>(k / 4) * 9.625f;
        boxes.push_back(Placed({x, 0, z + 1}, glm::vec3(0), {2, 2, 2}));  // entered by its -z face
        boxes.push_back(Placed({x + 2, 0, z - 2}, glm::vec3(0), {2, 2, 4}));  // by its -x face
    }
    grid.Build(boxes);
    const glm::vec3 d = glm::normalize(glm::vec3(1, 0, 1));
    for (int k = 0; k < 12; ++k) {
        const float x = static_cast<float>(k % 4) * 7.375f, z = static_cast<float>(k / 4) * 9.625f;
        for (const float back : {0.5f, 1.0f, 3.0f}) {
            for (const float y : {-0.75f, 0.0f, 0.5f}) {
                const Cast c{{x + 1 - back, y, z - back}, d, FLT_MAX};
                // The tie the test is about.
                const auto first = boxes[2 * static_cast<size_t>(k)].Raycast(c.origin, d, FLT_MAX);
                const auto second =
                    boxes[2 * static_cast<size_t>(k) + 1].Raycast(c.origin, d, FLT_MAX);
                ASSERT_TRUE(first && second);
                ASSERT_EQ(first->distance, second->distance);
                ExpectAgrees(c, "pair " + std::to_string(k) + ", back " + std::to_string(back));
            }
        }
    }
}

}  // namespace
