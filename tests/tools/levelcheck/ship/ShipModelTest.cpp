// The ship model against the real "ShipGame" scene: random tap sequences over the shipped ship
// levels end the same way with the same board, and small boards show each rule the search
// leans on.
#include "ship/ShipLevelReader.h"
#include "ship/ShipModel.h"
#include "ship/ShipScenePlayer.h"
#include "tools/levelcheck/ship/support/ShipLevelText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

namespace {
namespace fs = std::filesystem;

// A board as rows (see ShipLevelText) with its ships as colour and seats.
struct Board {
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> ships;  // colour, seats
};

std::string LevelText(const Board& b, const std::function<void(nlohmann::json&)>& touch = {}) {
    nlohmann::json ships = nlohmann::json::array();
    for (auto [colour, seats] : b.ships)
        ships.push_back({{"color", colour}, {"passengerCapacity", seats}});
    nlohmann::json level = ShipLevelText::Rows(b.rows, ships);
    if (touch) touch(level);
    return level.dump();
}

struct Loaded {
    ShipBoardLayout layout;
    std::unique_ptr<ShipModel> model;
};

std::unique_ptr<Loaded> Load(const std::string& text) {
    const ShipLevelRead read = ShipLevelReader::FromText(text);
    EXPECT_TRUE(read.ok) << read.error;
    if (!read.ok) return nullptr;
    auto l = std::make_unique<Loaded>();
    l->layout = ShipBoardLayout::From(read.level);
    l->model = std::make_unique<ShipModel>(&l->layout);
    return l;
}

TEST(ShipModelTest, RandomTapsOverTheShippedLevelsEndAsInTheGame) {
    // Random taps (mostly ones that move someone, some refused) on every shipped ship level:
    // after each tap the model and the scene show the same board, and they end alike.
    const std::vector<fs::path> files = ShipLevelText::Shipped();
    ASSERT_GE(files.size(), 60u);
    std::mt19937 rng(20261225);

    for (size_t f = 0; f < files.size(); ++f) {
        const std::string text = ShipLevelText::ReadFile(files[f]);
        // Four sequences per level: a few hundred over the set.
        const int runs = 4;
        for (int run = 0; run < runs; ++run) {
            auto loaded = Load(text);
            ASSERT_TRUE(loaded);
            ShipModel& model = *loaded->model;
            ShipScenePlayer scene(text);
            ASSERT_TRUE(scene.Ready()) << files[f];
            ASSERT_EQ(model.Picture(), scene.Picture()) << files[f] << " at the start";
            const int length = 4 + static_cast<int>(rng() % 10);
            std::string taps;
            for (int i = 0; i < length && model.GetOutcome() == ShipModel::Outcome::Playing; ++i) {
                std::vector<int> cells = model.TappableCells();
                int cell;
                if (cells.empty() || rng() % 5 == 0) {
                    cell = static_cast<int>(rng() % (loaded->layout.width * loaded->layout.height));
                } else {
                    cell = cells[rng() % cells.size()];
                }
                const int x = cell % loaded->layout.width, y = cell / loaded->layout.width;
                taps += std::to_string(x) + ":" + std::to_string(y) + " ";
                model.TapCell(x, y);
                scene.Tap(x, y);
                ASSERT_EQ(model.Picture(), scene.Picture()) << files[f] << " after " << taps;
            }
            EXPECT_EQ(model.GetOutcome() == ShipModel::Outcome::Won, scene.Won())
                << files[f] << " " << taps;
            EXPECT_EQ(model.GetOutcome() == ShipModel::Outcome::Lost, scene.Lost())
                << files[f] << " " << taps;
        }
    }
}

TEST(ShipModelTest, RulesOnSmallBoards) {
    // Each case: a board, taps, and the outcome and loss reason the model must reach.
    struct Case {
        const char* scenario;
        Board board;
        std::vector<std::pair<int, int>> taps;
        ShipModel::Outcome outcome;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"the pier ship fills, sails and the next one comes",
         {{"01", "01"}, {{0, 2}, {1, 2}}},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
         ShipModel::Outcome::Won,
         ""},
        {"a passenger of the next ship waits, then walks over",
         {{"10", "10"}, {{0, 2}, {1, 2}}},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         ShipModel::Outcome::Won,
         ""},
        {"the seventh waiting passenger loses the level",
         {{"1111111", "0000000"}, {{0, 3}, {0, 3}, {0, 1}, {1, 3}, {1, 3}, {1, 1}}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
         ShipModel::Outcome::Lost,
         "wait line full"},
        {"nobody left who can move is stuck",
         {{"1#", "0#", "#0"}, {{0, 2}, {1, 1}}},
         {{0, 0}, {0, 1}},
         ShipModel::Outcome::Lost,
         "stuck: no passenger can move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        auto l = Load(LevelText(c.board));
        ASSERT_TRUE(l);
        for (auto [x, y] : c.taps) l->model->TapCell(x, y);
        EXPECT_EQ(l->model->GetOutcome(), c.outcome) << l->model->Picture();
        EXPECT_EQ(l->model->LossReason(), c.reason);
    }
}

TEST(ShipModelTest, SpecialPiecesRefuseAndReleaseAsInTheGame) {
    // Each case: one special passenger at (1, 1) behind a free column; the model and the scene
    // agree on every step of a fixed tap sequence.
    struct Case {
        const char* scenario;
        const char* field;
        nlohmann::json value;
    };
    const std::vector<Case> cases = {
        {"a closed curtain opens after one move", "curtainState", 1},
        {"an open curtain closes after one move", "curtainState", 2},
        {"ice cracks once per move while free", "isFrozen", true},
        {"a chain breaks after two neighbours leave", "isChained", true},
        {"a bomb lit by a neighbour counts down", "bombTimer", 2},
    };
    const Board board{{"0000", "0000", "0000"}, {{0, 3}, {0, 3}, {0, 3}, {0, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::string text = LevelText(board, [&](nlohmann::json& level) {
            level["tileMatrix"][1]["tileArray"][1]["passengers"][0][c.field] = c.value;
        });
        auto l = Load(text);
        ASSERT_TRUE(l);
        ShipScenePlayer scene(text);
        ASSERT_TRUE(scene.Ready());
        const std::vector<std::pair<int, int>> taps = {{1, 1}, {1, 0}, {0, 1}, {1, 1}, {2, 1},
                                                       {1, 1}, {0, 0}, {1, 1}, {3, 0}, {1, 1}};
        for (auto [x, y] : taps) {
            l->model->TapCell(x, y);
            scene.Tap(x, y);
            ASSERT_EQ(l->model->Picture(), scene.Picture()) << x << ":" << y;
        }
        EXPECT_EQ(l->model->GetOutcome() == ShipModel::Outcome::Lost, scene.Lost());
    }
}

}  // namespace
