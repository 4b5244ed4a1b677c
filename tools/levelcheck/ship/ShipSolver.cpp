/*
 * Searches the tap sequences of a level depth first, copying the model for each tap. Solve runs
 * Search from the start and, for the profile, once more after each first tap. These runs share
 * `dead`, the keys of states proven lost, so later ones skip what earlier ones settled.
 */
#include "ship/ShipSolver.h"

#include <algorithm>

// `taps` is the path to this state: a win leaves it whole, while a losing branch takes its own tap
// off again. `left` is one budget shared by the whole recursion.
ShipSolver::Verdict ShipSolver::Search(const ShipModel& state, std::vector<int>& taps,
                                       size_t& left) {
    if (state.GetOutcome() == ShipModel::Outcome::Won) return Verdict::Win;
    if (state.GetOutcome() == ShipModel::Outcome::Lost) {
        lastLoss = state.LossReason();
        return Verdict::Lose;
    }
    std::string key = state.Key();
    // Looked up before the budget, so a known loss costs nothing and is still answered when `left`
    // is 0.
    if (dead.count(key)) return Verdict::Lose;
    if (left == 0) return Verdict::Undecided;
    left -= 1;
    visited += 1;
    std::vector<int> cells = state.TappableCells();
    if (cells.empty()) lastLoss = "no passenger can be tapped and the ships wait";
    // Boarding first: a tap into the wait line only spends a place.
    std::stable_partition(cells.begin(), cells.end(), [&](int c) { return state.WouldBoard(c); });
    bool undecided = false;
    for (int c : cells) {
        ShipModel next = state;
        // Undoes y * width + x: with width 5, cell 13 is x 3, y 2.
        next.TapCell(c % layout.width, c / layout.width);
        taps.push_back(c);
        const Verdict v = Search(next, taps, left);
        if (v == Verdict::Win) return v;
        taps.pop_back();
        if (v == Verdict::Undecided) undecided = true;
        if (left == 0) return Verdict::Undecided;
    }
    // An undecided state must stay out of `dead`, or a later visit would take it for a proven
    // loss.
    if (undecided) return Verdict::Undecided;
    dead.insert(std::move(key));
    return Verdict::Lose;
}

ShipSolution ShipSolver::Solve(bool profile) {
    ShipSolution s;
    const ShipModel start(&layout);
    size_t left = budget;
    std::vector<int> taps;
    const Verdict v = Search(start, taps, left);
    s.decided = v != Verdict::Undecided;
    s.winnable = v == Verdict::Win;
    if (s.winnable) s.taps = taps;
    if (!s.decided) s.why = "undecided: the search passed " + std::to_string(budget) + " states";
    // Set before the profile runs, since those searches overwrite lastLoss.
    if (s.decided && !s.winnable)
        s.why = lastLoss.empty() ? "every tap sequence loses"
                                 : "every tap sequence loses (" + lastLoss + ")";
    if (profile) {
        const std::vector<int> first = start.TappableCells();
        s.firstTaps = static_cast<int>(first.size());
        for (int c : first) {
            ShipModel next = start;
            next.TapCell(c % layout.width, c / layout.width);
            // Each first tap gets its own quarter of the budget, 100000 states at the default
            // 400000.
            size_t childLeft = budget / 4;
            std::vector<int> childTaps;
            const Verdict cv = Search(next, childTaps, childLeft);
            if (cv == Verdict::Win) s.winningFirstTaps += 1;
            if (cv == Verdict::Undecided) s.undecidedFirstTaps += 1;
        }
    }
    s.states = visited;
    return s;
}
