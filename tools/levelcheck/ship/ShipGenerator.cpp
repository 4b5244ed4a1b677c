#include "ship/ShipGenerator.h"

#include "ship/ShipCameraPreset.h"
#include "ship/ShipLevelReader.h"
#include "ship/ShipLevelWriter.h"
#include "ship/ShipModel.h"
#include "ship/ShipSolver.h"

#include <algorithm>
#include <random>

namespace {

using Rng = std::mt19937;

int Pick(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool Chance(Rng& rng, double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

// The order in which cells could first be walked out of, taking the cells nearest a free exit
// path first, with some luck among equals. Cells that can never be reached come back blocked.
std::vector<int> PeelOrder(Rng& rng, int w, int h, std::vector<uint8_t>& blocked,
                           const std::vector<uint8_t>& solid) {
    std::vector<uint8_t> done(blocked.size(), 0);
    std::vector<int> order;
    std::vector<int> frontier;
    for (int x = 0; x < w; ++x) {
        if (!blocked[x]) frontier.push_back(x);
    }
    std::vector<uint8_t> queued(blocked.size(), 0);
    for (int c : frontier) queued[c] = 1;
    while (!frontier.empty()) {
        // Mostly the oldest frontier cell (walks stay short), sometimes any.
        const int i = Chance(rng, 0.6) ? Pick(rng, 0, std::min<int>(2, frontier.size() - 1))
                                       : Pick(rng, 0, static_cast<int>(frontier.size()) - 1);
        const int c = frontier[i];
        frontier.erase(frontier.begin() + i);
        done[c] = 1;
        order.push_back(c);
        if (solid[c]) continue;  // nobody walks through a tunnel
        const int x = c % w, y = c / w;
        const int next[4][2] = {{x, y + 1}, {x + 1, y}, {x - 1, y}, {x, y - 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
            const int nc = n[1] * w + n[0];
            if (blocked[nc] || queued[nc]) continue;
            queued[nc] = 1;
            frontier.push_back(nc);
        }
    }
    for (size_t c = 0; c < blocked.size(); ++c) {
        if (!done[c]) blocked[c] = 1;
    }
    return order;
}

ShipLevelCfg Build(Rng& rng, const GenerateRequest& req) {
    const int d = std::clamp(req.difficulty, 1, 10);
    const int index = req.index;
    ShipLevelCfg c;
    c.id = index + 1;
    const int passengersWanted = 6 + 3 * d + Pick(rng, 0, d);
    // A board a little larger than the passengers need: room for walls and gaps.
    c.gridX = std::clamp(3 + (d + 1) / 2 + Pick(rng, 0, 1), 4, 8);
    c.gridY = std::clamp((passengersWanted * 5 / 4 + c.gridX - 1) / c.gridX, 3, 9);
    const int w = c.gridX, h = c.gridY;
    std::vector<uint8_t> blocked(w * h, 0), solid(w * h, 0);
    // Walls: never the whole pier row, more of them on larger boards.
    const int walls = Pick(rng, 0, std::max(0, w * h - passengersWanted - 2) / 2);
    for (int i = 0; i < walls; ++i) {
        const int x = Pick(rng, 0, w - 1), y = Pick(rng, 1, h - 1);
        blocked[y * w + x] = 1;
    }
    // Tunnels: a queue in a cell whose out cell is a neighbour nearer the pier.
    std::vector<std::pair<int, int>> tunnels;  // tunnel cell, out cell
    if (index >= ShipGenerator::kTunnelFrom) {
        const int count = Chance(rng, 0.7) ? Pick(rng, 1, 1 + (index > 45) + (d > 7)) : 0;
        for (int t = 0; t < count; ++t) {
            const int x = Pick(rng, 0, w - 1), y = Pick(rng, 2, h - 1);
            const int cell = y * w + x;
            const int out = (y - 1) * w + x;
            if (blocked[cell] || blocked[out] || solid[cell] || solid[out]) continue;
            bool clash = false;
            for (auto [tc, oc] : tunnels) clash = clash || tc == out || oc == cell || oc == out;
            if (clash) continue;
            solid[cell] = 1;
            tunnels.push_back({cell, out});
        }
    }
    std::vector<int> order = PeelOrder(rng, w, h, blocked, solid);
    // A few gaps make walks; tunnel and out cells keep their pieces.
    std::vector<int> cells;
    for (int cell : order) {
        const bool keep = solid[cell] || std::any_of(tunnels.begin(), tunnels.end(),
                                                     [&](auto t) { return t.second == cell; });
        if (!keep && static_cast<int>(cells.size()) >= passengersWanted) continue;
        if (!keep && Chance(rng, 0.08)) continue;
        cells.push_back(cell);
    }
    // The passengers in the order they become free: a tunnel's queue follows its out cell.
    struct Slot {
        int cell;
        bool inTunnel;
    };
    std::vector<Slot> slots;
    std::vector<int> queueLength(w * h, 0);
    for (int cell : cells) {
        if (solid[cell]) continue;
        // An out cell holds no passenger of its own: the queue's first one stands there.
        const auto fed =
            std::find_if(tunnels.begin(), tunnels.end(), [&](auto t) { return t.second == cell; });
        if (fed == tunnels.end()) {
            slots.push_back({cell, false});
            continue;
        }
        queueLength[fed->first] = Pick(rng, 2, 3 + (d > 6));
        for (int q = 0; q < queueLength[fed->first]; ++q) slots.push_back({fed->first, true});
    }
    const int passengers = static_cast<int>(slots.size());

    // Ships: mostly three seats; the colours change from ship to ship.
    const int colours = std::clamp(2 + d / 2 + (index > 20), 2, 7);
    std::vector<int> palette(10);
    for (int i = 0; i < 10; ++i) palette[i] = i;
    std::shuffle(palette.begin(), palette.end(), rng);
    std::vector<int> seats;
    int left = passengers;
    while (left > 0) {
        int cap = left >= 3 ? 3 : left;
        if (left > 3 && Chance(rng, 0.15)) cap = 2;
        seats.push_back(cap);
        left -= cap;
    }
    int prev = -1;
    std::vector<int> seatColour;
    for (int cap : seats) {
        int col = palette[Pick(rng, 0, colours - 1)];
        if (col == prev)
            col = palette[(std::find(palette.begin(), palette.end(), col) - palette.begin() + 1) %
                          colours];
        prev = col;
        c.busConfigs.push_back({col, cap, 0, Chance(rng, 0.2)});
        for (int i = 0; i < cap; ++i) seatColour.push_back(col);
    }
    // Stir: the harder the level, the further a passenger stands from its ship's turn.
    const int stir = std::min(6, d / 2 + Pick(rng, 0, 1));
    for (int i = 0; i < passengers * d / 3; ++i) {
        const int a = Pick(rng, 0, passengers - 1);
        const int b = std::clamp(a + Pick(rng, -stir, stir), 0, passengers - 1);
        std::swap(seatColour[a], seatColour[b]);
    }

    // Special pieces: each kind from its place in the set, a little more often later on.
    auto share = [&](int from) {
        if (index < from) return 0.0;
        return std::min(0.14, 0.05 + 0.004 * (index - from) + 0.005 * d);
    };
    std::vector<ShipRole> roles(passengers);
    for (int i = 0; i < passengers; ++i) {
        ShipRole& r = roles[i];
        r.color = seatColour[i];
        const bool early = i < passengers / 2;
        if (Chance(rng, share(ShipGenerator::kSecretFrom))) r.isSecret = true;
        if (!slots[i].inTunnel && Chance(rng, share(ShipGenerator::kCurtainFrom)))
            r.curtainState = Pick(rng, 1, 2);
        if (!slots[i].inTunnel && !early && Chance(rng, share(ShipGenerator::kChainFrom)))
            r.isChained = true;
        if (!slots[i].inTunnel && Chance(rng, share(ShipGenerator::kIceFrom))) r.isFrozen = true;
        if (!slots[i].inTunnel && early && i > 2 && Chance(rng, share(ShipGenerator::kBombFrom)))
            r.bombTimer = Pick(rng, 5, 9);
    }
    // Reserved seats: one ship of a colour keeps a seat for a marked passenger of that colour.
    if (index >= ShipGenerator::kReservedFrom && Chance(rng, 0.6) && c.busConfigs.size() > 2) {
        const int s = Pick(rng, 1, static_cast<int>(c.busConfigs.size()) - 1);
        ShipConfig& ship = c.busConfigs[s];
        std::vector<int> same;
        for (int i = 0; i < passengers; ++i) {
            if (roles[i].color == ship.color) same.push_back(i);
        }
        if (!same.empty()) {
            ship.reservedCount = 1;
            roles[same[Pick(rng, 0, static_cast<int>(same.size()) - 1)]].isReserved = true;
        }
    }

    c.tileMatrix.assign(h, {});
    for (int y = 0; y < h; ++y) c.tileMatrix[y].tileArray.assign(w, {});
    for (int cell = 0; cell < w * h; ++cell) {
        c.tileMatrix[cell / w].tileArray[cell % w].isDisabled = blocked[cell] != 0;
    }
    for (auto [tc, oc] : tunnels) {
        TileArray& t = c.tileMatrix[tc / w].tileArray[tc % w];
        t.isTunnel = queueLength[tc] > 0;
        t.cellOrientation = 0;
    }
    for (int i = 0; i < passengers; ++i) {
        const int cell = slots[i].cell;
        c.tileMatrix[cell / w].tileArray[cell % w].passengers.push_back(roles[i]);
    }
    c.cameraPreset = ShipCameraPresetFor(w, h);
    return c;
}

}  // namespace

std::optional<std::string> ShipGenerator::Generate(const GenerateRequest& request) {
    Rng rng(request.seed * 2654435761u + static_cast<unsigned>(request.index) * 40503u +
            static_cast<unsigned>(request.difficulty));
    for (int attempt = 0; attempt < 60; ++attempt) {
        const ShipLevelCfg level = Build(rng, request);
        const std::string text = ShipLevelWriter::ToText(level);
        // Read back as the checker reads it, so nothing comes out that the checker rejects.
        const ShipLevelRead read = ShipLevelReader::FromText(text);
        if (!read.ok) continue;
        const ShipBoardLayout layout = ShipBoardLayout::From(read.level);
        ShipSolver solver(layout, 60000);
        const ShipSolution s = solver.Solve(false);
        if (s.decided && s.winnable) return text;
    }
    return std::nullopt;
}
