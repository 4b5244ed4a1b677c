#pragma once
// ShipSolver: decides a ship level on the pure model. A depth-first search over settled
// states, with every state that cannot be won remembered, tries the taps that board the pier
// ship first. Every winning sequence taps each passenger exactly once, so the first win found is
// also a shortest one. A budget of visited states bounds the work; a level that runs past it is
// reported undecided rather than guessed. Also measures the first taps for the difficulty
// profile. Any thread; one solver per search.
#include "ship/ShipModel.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

struct ShipSolution {
    bool decided = false;
    bool winnable = false;
    std::vector<int> taps;     // cells, y * width + x
    size_t states = 0;         // states visited
    int firstTaps = 0;         // taps that move someone at the start
    int winningFirstTaps = 0;  // of those, the ones after which a win still exists
    int undecidedFirstTaps = 0;
    std::string why;  // not winnable: how the search ended
};

class ShipSolver {
public:
    explicit ShipSolver(const ShipBoardLayout& layout, size_t budget = 400000)
        : layout(layout), budget(budget) {}
    // Decides the level; with `profile` also judges each first tap.
    ShipSolution Solve(bool profile);

private:
    enum class Verdict { Win, Lose, Undecided };
    Verdict Search(const ShipModel& state, std::vector<int>& taps, size_t& left);

    const ShipBoardLayout& layout;
    size_t budget;
    size_t visited = 0;
    std::unordered_set<std::string> dead;
    std::string lastLoss;
};
