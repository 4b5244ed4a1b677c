/*
 * Searches the taps of a level depth first for a winning order, and can then judge each opening
 * tap by itself. Solve applies a tap to a copy of the state and recurses, Ordered chooses what to
 * try first, and NoteEnd keeps the explanation of a failure. One Search object serves all the
 * runs, so dead states and the node count are shared between them.
 */
#include "BusSearch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace {

class Search {
public:
    // Keeps a reference to the model, which must outlive the search.
    Search(const BusModel& model, long budget) : model(model), budget(budget) {}

    // 1 won, 0 lost, -1 out of budget.
    int Solve(const BusModel::State& s, int depth, std::vector<int>& path) {
        if (s.outcome == BusModel::Outcome::Won) return 1;
        if (s.outcome == BusModel::Outcome::Lost) {
            NoteEnd(depth, s.reason);
            return 0;
        }
        std::string key = s.Key();
        if (dead.count(key)) return 0;
        // States already known to be dead return above and cost no budget.
        if (++nodes > budget) return -1;
        std::vector<int> taps = Ordered(s);
        // With no taps the loop below does nothing, so the state is recorded as dead like any
        // other loss.
        if (taps.empty()) {
            NoteEnd(depth,
                    "no bus that is left can leave the board: each one is blocked or caged"
                    " (or no slot is free)");
        }
        bool unknown = false;
        for (int b : taps) {
            BusModel::State next = s;
            model.Tap(next, b);
            // On a win the taps stay in place, so the path holds the whole order; otherwise each
            // is taken off again.
            path.push_back(b);
            const int r = Solve(next, depth + 1, path);
            if (r == 1) return 1;
            path.pop_back();
            if (r < 0) unknown = true;
            if (nodes > budget) return -1;
        }
        // A state is dead only when every tap from it is known to lose. Recording an unanswered
        // one would mislead later runs that have a fresh budget.
        if (unknown) return -1;
        dead.insert(std::move(key));
        return 0;
    }

    // Free taps, the colour the queue wants soonest first.
    std::vector<int> Ordered(const BusModel::State& s) const {
        std::vector<int> taps = model.FreeTaps(s);
        // Indexed by colour, so colours must lie in 0 to 9. It sums the free seats of the buses
        // already in slots.
        std::array<int, 10> waiting{};
        for (int b : s.arrival) waiting[model.Buses()[b].color] += s.remaining[b];
        const std::vector<int>& queue = model.Passengers();
        auto need = [&](int color) {
            // Passengers whom waiting buses can seat are passed over. With two free red seats and
            // a queue of red, blue, red, red, the first two reds are skipped and the answer is 3.
            int skip = waiting[color];
            for (size_t i = s.queueHead; i < queue.size(); ++i) {
                if (queue[i] != color) continue;
                if (skip-- <= 0) return static_cast<int>(i);
            }
            return std::numeric_limits<int>::max();
        };
        std::vector<std::pair<int, int>> ranked;
        for (int b : taps) ranked.push_back({need(model.Buses()[b].color), b});
        // Stable, so buses with equal need keep the model's order and the search is repeatable.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        taps.clear();
        for (const auto& r : ranked) taps.push_back(r.second);
        return taps;
    }

    void NoteEnd(int depth, const std::string& why) {
        // An end at equal depth replaces the earlier one.
        if (depth < furthest) return;
        furthest = depth;
        reason = "after " + std::to_string(depth) + " taps at best: " + why;
    }

    const BusModel& model;
    long budget;
    long nodes = 0;
    int furthest = -1;
    std::string reason;
    std::unordered_set<std::string> dead;
};

}  // namespace

BusSearchResult SearchBusLevel(const BusModel& model, long budget, bool profileFirstTaps) {
    BusSearchResult out;
    Search search(model, budget);
    const BusModel::State start = model.Start();
    std::vector<int> path;
    const int r = search.Solve(start, 0, path);
    out.decided = r >= 0;
    out.winnable = r == 1;
    if (out.winnable) out.taps = path;
    // Taken before the first taps are profiled, since those runs may overwrite the search's
    // reason.
    out.reason = r < 0 ? "undecided: the search looked at " + std::to_string(search.nodes) +
                             " states without an answer"
                       : search.reason;
    if (profileFirstTaps && start.outcome == BusModel::Outcome::Playing) {
        for (int b : model.FreeTaps(start)) {
            BusModel::State next = start;
            model.Tap(next, b);
            ++out.firstTaps;
            std::vector<int> p;
            // Each first tap gets its own share of the budget; the dead states carry over.
            search.budget = search.nodes + budget / 4;
            const int w = search.Solve(next, 1, p);
            // A tap whose run ends without an answer counts in firstTaps only, so wins and losses
            // need not add up to it.
            if (w == 1) ++out.winningFirstTaps;
            if (w == 0) ++out.losingFirstTaps;
        }
    }
    out.nodes = search.nodes;
    return out;
}
