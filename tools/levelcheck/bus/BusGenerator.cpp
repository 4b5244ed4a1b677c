#include "BusGenerator.h"

#include "BusLevelFile.h"
#include "BusModel.h"
#include "BusReplay.h"
#include "BusSearch.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// A small generator of our own, so that the same seed gives the same level everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t Next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return static_cast<std::uint32_t>((s * 0x2545F4914F6CDD1Dull) >> 32);
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % (hi - lo + 1)); }
    bool Chance(double p) { return (Next() % 10000) < p * 10000; }

private:
    std::uint64_t s;
};

// The grid: cells 1.6 apart in the board frame, kept where the camera shows the whole board
// (world bounds after the board frame's turn of -45.3 degrees and shift).
constexpr float kCell = 1.6f;
constexpr int kGrid = 17;

glm::vec2 CellCentre(int i, int j) {
    return {-8.0f + kCell * i, -9.6f + kCell * j};
}

bool Visible(glm::vec2 p) {
    const float c = std::cos(glm::radians(-45.3f)), s = std::sin(glm::radians(-45.3f));
    const float wx = p.x * c + p.y * s - 1.2f;
    const float wz = -p.x * s + p.y * c - 2.4f;
    return wx >= -9.0f && wx <= 9.0f && wz >= -6.5f && wz <= 12.5f;
}

// Marks a cell of a slider's track in Layout::facing.
constexpr int kSliderCell = 5;

const int kDirs[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
const char* kAngles[4] = {"0,0,0,1", "0,0.7071068,0,0.7071068", "0,1,0,0",
                          "0,-0.7071068,0,0.7071068"};

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string t = buf;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t == "-0" ? "0" : t;
}

struct Layout {
    bool used[kGrid][kGrid] = {};
    int facing[kGrid][kGrid];  // the direction of the bus on the cell; -1 for none
    Layout() {
        for (auto& row : facing)
            for (int& f : row) f = -1;
    }
    bool Free(int i, int j) const {
        return i >= 0 && j >= 0 && i < kGrid && j < kGrid && !used[i][j] &&
               Visible(CellCentre(i, j));
    }
};

struct Plan {
    int buses = 8;
    int colours = 3;
    int window = 1;       // buses whose passengers are mixed in the queue at once
    double mixing = 0.3;  // how often a later open bus's passenger comes before the oldest's
    double inward = 0.2;  // how often a bus faces into the board
    double sixSeat = 0, tenSeat = 0;
    int tunnels = 0, tunnelBuses = 0;
    int keyPairs = 0;
    int sliders = 0, sliderBuses = 0;
};

Plan PlanFor(const GenerateRequest& r) {
    Plan p;
    const int d = std::clamp(r.difficulty, 1, 10);
    p.buses = 7 + d * 5 / 2;
    p.colours = std::min(8, 2 + (d + 1) / 2);
    // The hardest levels keep every slot busy: one careless tap can cost the level.
    p.window = d >= 9 ? 5 : std::min(4, 1 + (d + 1) / 3);
    p.mixing = 0.2 + 0.04 * d;
    p.inward = 0.15 + 0.06 * d;
    p.sixSeat = 0.1 + 0.04 * d;
    p.tenSeat = d >= 3 ? 0.03 * d : 0;
    // Special pieces arrive one kind at a time.
    if (r.index >= 12 && (r.index >= 20 || r.index % 2 == 0)) {
        p.tunnels = d >= 6 && r.index >= 40 ? 2 : 1;
        p.tunnelBuses = 2 + d / 3;
    }
    if (r.index >= 30 && (r.index >= 40 || r.index % 2 == 1))
        p.keyPairs = r.index >= 80 && d >= 8 ? 2 : 1;
    if (r.index >= 50 && (r.index >= 70 || r.index % 3 == 0)) {
        p.sliders = 1;
        p.sliderBuses = std::min(4, 2 + d / 4);
    }
    return p;
}

int SeatType(Rng& rng, const Plan& plan) {
    const int roll = rng.Range(0, 999);
    if (roll < plan.tenSeat * 1000) return 2;
    if (roll < (plan.tenSeat + plan.sixSeat) * 1000) return 1;
    return 0;
}

// Places one bus occupying `cells` cells in a row; false when no place was found.
// With `inward`, the bus mostly faces the middle of the board, where others stand in its way.
bool PlaceBus(Rng& rng, Layout& layout, int seatType, double inward, BusFilePiece& out) {
    const int cells = seatType == 2 ? 3 : 2;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int i = rng.Range(0, kGrid - 1), j = rng.Range(0, kGrid - 1);
        int dir = rng.Range(0, 3);
        if (rng.Chance(inward)) {
            const int di = kGrid / 2 - i, dj = kGrid / 2 - j;
            dir = std::abs(di) > std::abs(dj) ? (di > 0 ? 1 : 3) : (dj > 0 ? 0 : 2);
        }
        bool ok = true;
        for (int k = 0; k < cells && ok; ++k)
            ok = layout.Free(i + kDirs[dir][0] * k, j + kDirs[dir][1] * k);
        if (!ok) continue;
        // Two buses nose to nose in one lane can never leave: the first piece ahead must not
        // face back.
        // Nor may a bus's way cross a slider's track.
        bool first = true;
        for (int k = cells; ok; ++k) {
            const int x = i + kDirs[dir][0] * k, y = j + kDirs[dir][1] * k;
            if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) break;
            if (!layout.used[x][y]) continue;
            if (layout.facing[x][y] == kSliderCell) ok = false;
            if (first) ok = ok && layout.facing[x][y] != (dir + 2) % 4;
            first = false;
        }
        if (!ok) continue;
        for (int k = 0; k < cells; ++k) {
            layout.used[i + kDirs[dir][0] * k][j + kDirs[dir][1] * k] = true;
            layout.facing[i + kDirs[dir][0] * k][j + kDirs[dir][1] * k] = dir;
        }
        const glm::vec2 a = CellCentre(i, j);
        const glm::vec2 b =
            CellCentre(i + kDirs[dir][0] * (cells - 1), j + kDirs[dir][1] * (cells - 1));
        const glm::vec2 c = (a + b) * 0.5f;
        out.seatTypes = {seatType};
        out.colors = {1};
        out.position = Number(c.x) + "," + Number(c.y);
        out.angles = kAngles[dir];
        out.tunnelType = 0;
        return true;
    }
    return false;
}

// A tunnel with its exit cells kept free: the tunnel stands on two cells, its buses stop on
// the next three.
bool PlaceTunnel(Rng& rng, Layout& layout, BusFilePiece& out) {
    for (int attempt = 0; attempt < 80; ++attempt) {
        const int dir = rng.Range(0, 3);
        const int i = rng.Range(0, kGrid - 1), j = rng.Range(0, kGrid - 1);
        bool ok = true;
        for (int k = -1; k <= 4 && ok; ++k)
            ok = layout.Free(i + kDirs[dir][0] * k, j + kDirs[dir][1] * k);
        if (!ok) continue;
        for (int k = -1; k <= 4; ++k)
            layout.used[i + kDirs[dir][0] * k][j + kDirs[dir][1] * k] = true;
        const glm::vec2 c = CellCentre(i, j);
        out.position = Number(c.x) + "," + Number(c.y);
        out.angles = kAngles[dir];
        out.tunnelType = 1;
        return true;
    }
    return false;
}

// A slider along the board's near edge, facing out: nothing stands in front of it.
bool PlaceSlider(Rng& rng, Layout& layout, BusFilePiece& out) {
    for (int attempt = 0; attempt < 80; ++attempt) {
        const int dir = rng.Range(0, 3);
        const int i = rng.Range(0, kGrid - 1), j = rng.Range(0, kGrid - 1);
        const int fx = kDirs[dir][0], fy = kDirs[dir][1];
        const int rx = fy, ry = -fx;  // the slider's right, along its track
        // Track cells: five across, three deep; everything ahead must be free or off the grid.
        bool ok = true;
        for (int a = -2; a <= 2 && ok; ++a)
            for (int b = -1; b <= 1 && ok; ++b)
                ok = layout.Free(i + rx * a + fx * b, j + ry * a + fy * b);
        if (!ok) continue;
        for (int a = -3; a <= 3 && ok; ++a) {
            for (int b = 2; b < kGrid * 2 && ok; ++b) {
                const int x = i + rx * a + fx * b, y = j + ry * a + fy * b;
                if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) break;
                ok = !layout.used[x][y];
            }
        }
        if (!ok) continue;
        for (int a = -3; a <= 3; ++a) {
            for (int b = -1; b < kGrid * 2; ++b) {
                const int x = i + rx * a + fx * b, y = j + ry * a + fy * b;
                if (b > 1 && (x < 0 || y < 0 || x >= kGrid || y >= kGrid)) break;
                if (x >= 0 && y >= 0 && x < kGrid && y < kGrid) {
                    layout.used[x][y] = true;
                    if (b <= 1) layout.facing[x][y] = kSliderCell;
                }
            }
        }
        const glm::vec2 c = CellCentre(i, j);
        out.position = Number(c.x) + "," + Number(c.y);
        out.angles = kAngles[dir];
        out.tunnelType = 2;
        return true;
    }
    return false;
}

// The order in which the board alone can be cleared, or nothing when it jams.
std::optional<std::vector<int>> PlayOut(const BusModel& model, Rng& rng) {
    BusModel::State s = model.Start();
    std::vector<int> order;
    while (s.outcome == BusModel::Outcome::Playing) {
        const std::vector<int> free = model.FreeTaps(s);
        if (free.empty()) return std::nullopt;
        const int b = free[rng.Range(0, static_cast<int>(free.size()) - 1)];
        model.Tap(s, b);
        order.push_back(b);
        // The play-out has no queue: buses in slots go at once.
        for (int a : s.arrival) s.where[a] = BusModel::kGone;
        s.arrival.clear();
        std::fill(s.slotBus.begin(), s.slotBus.end(), -1);
        bool left = false;
        for (size_t i = 0; i < s.where.size(); ++i) left |= s.where[i] != BusModel::kGone;
        if (!left) break;
    }
    return order;
}

// Later attempts turn fewer buses inward, so that a crowded board still comes out.
std::optional<BusLevelFile> Attempt(const GenerateRequest& request, Rng& rng, double calm) {
    Plan plan = PlanFor(request);
    plan.inward *= calm;
    Layout layout;
    BusLevelFile file;
    for (int s = 0; s < plan.sliders; ++s) {
        BusFilePiece p;
        if (!PlaceSlider(rng, layout, p)) return std::nullopt;
        for (int k = 0; k < plan.sliderBuses; ++k) {
            p.seatTypes.push_back(SeatType(rng, plan) == 2 ? 1 : SeatType(rng, plan));
            p.colors.push_back(1);
        }
        file.pieces.push_back(p);
    }
    for (int t = 0; t < plan.tunnels; ++t) {
        BusFilePiece p;
        if (!PlaceTunnel(rng, layout, p)) return std::nullopt;
        for (int k = 0; k < plan.tunnelBuses; ++k) {
            p.seatTypes.push_back(SeatType(rng, plan));
            p.colors.push_back(1);
        }
        file.pieces.push_back(p);
    }
    const int boardBuses =
        std::max(3, plan.buses - plan.tunnels * plan.tunnelBuses - plan.sliders * plan.sliderBuses);
    for (int b = 0; b < boardBuses; ++b) {
        BusFilePiece p;
        if (!PlaceBus(rng, layout, SeatType(rng, plan), plan.inward, p)) break;
        file.pieces.push_back(p);
    }
    // Keys and cages on ordinary buses, one metal per pair.
    std::vector<int> plain;
    for (size_t i = 0; i < file.pieces.size(); ++i)
        if (file.pieces[i].tunnelType == 0) plain.push_back(static_cast<int>(i));
    for (int k = 0; k < plan.keyPairs && plain.size() >= 2; ++k) {
        const int a = rng.Range(0, static_cast<int>(plain.size()) - 1);
        const int key = plain[a];
        plain.erase(plain.begin() + a);
        const int c = rng.Range(0, static_cast<int>(plain.size()) - 1);
        const int cage = plain[c];
        plain.erase(plain.begin() + c);
        file.pieces[key].tunnelType = 3 + 2 * k;
        file.pieces[cage].tunnelType = 4 + 2 * k;
    }
    std::string error;
    std::optional<BusModel> board = BusModel::Build(file, error);
    if (!board) return std::nullopt;
    const std::optional<std::vector<int>> order = PlayOut(*board, rng);
    if (!order || order->size() != board->Buses().size()) return std::nullopt;

    // Colours: every colour of the plan on some bus, neighbours in the order often alike.
    const int n = static_cast<int>(board->Buses().size());
    std::vector<int> colour(n);
    for (int k = 0; k < n; ++k)
        colour[(*order)[k]] = k < plan.colours ? k : rng.Range(0, plan.colours - 1);
    for (int k = n - 1; k > 0; --k)
        std::swap(colour[(*order)[k]], colour[(*order)[rng.Range(0, k)]]);
    // Files number colours from 1; shift so that levels do not all start with the same ones.
    const int shift = rng.Range(0, 9);
    auto fileColour = [&](int bus) { return (colour[bus] + shift) % 10 + 1; };
    // Write the colours back piece by piece (buses of holders in their order).
    for (size_t i = 0; i < file.pieces.size(); ++i) {
        BusFilePiece& p = file.pieces[i];
        for (size_t k = 0; k < p.seatTypes.size(); ++k) {
            const std::string name =
                p.tunnelType == 1   ? "tunnel" + std::to_string(i) + "_bus" + std::to_string(k)
                : p.tunnelType == 2 ? "slider" + std::to_string(i) + "_bus" + std::to_string(k)
                                    : "bus" + std::to_string(i);
            p.colors[k] = fileColour(board->BusNamed(name));
        }
    }
    // The queue, along the order, `window` buses' passengers mixed at a time.
    std::vector<int> open, left(n);
    for (int b = 0; b < n; ++b) left[b] = board->Buses()[b].seats;
    size_t next = 0;
    const int window = std::max(1, std::min(plan.window, BusModel::kFreeSlots));
    while (next < order->size() || !open.empty()) {
        while (static_cast<int>(open.size()) < window && next < order->size())
            open.push_back((*order)[next++]);
        // The oldest open bus is favoured, so buses mostly fill in the order they came.
        int pick = 0;
        for (size_t k = 1; k < open.size(); ++k)
            if (rng.Chance(plan.mixing)) pick = static_cast<int>(k);
        const int b = open[pick];
        file.passengers.push_back(fileColour(b));
        if (--left[b] == 0) open.erase(open.begin() + pick);
    }
    return file;
}

// The first level teaches the tap: a row of buses that may all go, and a queue that asks for
// the fourth one first (the pointer starts there), then walks back along the row.
BusLevelFile Tutorial() {
    BusLevelFile file;
    for (int i = 0; i < 5; ++i) {
        BusFilePiece p;
        p.seatTypes = {0};
        p.colors = {i + 1};
        p.position = Number(1.6f * i) + ",4";
        p.angles = kAngles[0];
        file.pieces.push_back(p);
    }
    for (int bus : {3, 2, 1, 0, 4})
        for (int k = 0; k < 4; ++k) file.passengers.push_back(bus + 1);
    return file;
}

bool ConfirmedWin(const BusLevelFile& file, const GenerateRequest& request, long budget) {
    std::string error;
    const std::optional<BusModel> model = BusModel::Build(file, error);
    if (!model) return false;
    const BusSearchResult found = SearchBusLevel(*model, budget, false);
    if (!found.winnable) return false;
    // The real game has the last word.
    const std::string tmp = (std::filesystem::temp_directory_path() /
                             ("buspier-levelgen-" + std::to_string(request.seed) + "-" +
                              std::to_string(request.index) + ".json"))
                                .string();
    {
        std::ofstream out(tmp, std::ios::binary);
        out << WriteBusLevel(file);
    }
    std::vector<std::string> taps;
    for (int b : found.taps) taps.push_back(model->Buses()[b].name);
    const BusReplayReport replay = ReplayBusLevel(tmp, taps, false);
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return replay.outcome == BusReplayReport::Outcome::Won;
}

}  // namespace

int BusDifficultyAt(int index, int count) {
    if (index <= 0) return 1;
    // Up to the top over the first two thirds; the later half, which repeats, stays hard.
    const double rise = std::min(1.0, index / std::max(1.0, count * 0.65));
    int d = 1 + static_cast<int>(std::lround(rise * 8.4));
    if (index > count / 2) d = std::max(d, 8 + index % 3);
    // A breather now and then.
    if (index % 9 == 8) d = std::max(1, d - 4);
    return std::clamp(d, 1, 10);
}

std::optional<std::string> GenerateBusLevel(const GenerateRequest& request) {
    if (request.index == 0) {
        const BusLevelFile file = Tutorial();
        if (!ConfirmedWin(file, request, 10000)) return std::nullopt;
        return WriteBusLevel(file);
    }
    Rng rng(request.seed * 1000003ull + static_cast<std::uint64_t>(request.index) * 7919ull +
            static_cast<std::uint64_t>(request.difficulty));
    constexpr int kAttempts = 800;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::optional<BusLevelFile> file = Attempt(request, rng, 1.0 - double(attempt) / kAttempts);
        if (file && ConfirmedWin(*file, request, 60000)) return WriteBusLevel(*file);
    }
    return std::nullopt;
}

std::string BusIndexEntry(const GenerateRequest& request, const std::string& name) {
    const int d = std::clamp(request.difficulty, 1, 10);
    const std::string tag = d >= 10 ? "2" : d >= 8 ? "1" : "";
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "{\"name\": \"%s\", \"difficult\": \"%s\", \"coin\": %d, \"crystal\": %d, "
                  "\"cupCount\": %d, \"SceneBgId\": %d}",
                  name.c_str(), tag.c_str(), 20 + 2 * d, 2 + d / 3, d >= 5 ? 3 : 2,
                  (request.index / 10) % 11);
    return buf;
}
