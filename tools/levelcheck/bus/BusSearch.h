#pragma once
// BusSearch: looks for a winning order of taps on the model, depth first with the states that
// cannot be won remembered, trying first the bus whose colour the queue asks for soonest. Every
// winning order taps each bus once, so any win found is a shortest one. Also measures how
// forgiving the first move is: which first taps still leave a win.
// Plain function over a model; any thread. A search that runs out of its budget says so.
#include "BusModel.h"

#include <string>
#include <vector>

struct BusSearchResult {
    bool decided = false;  // false: the budget ran out before an answer
    bool winnable = false;
    std::vector<int> taps;  // a winning order of buses
    std::string reason;     // unwinnable: how the furthest try ended
    int firstTaps = 0, winningFirstTaps = 0, losingFirstTaps = 0;
    long nodes = 0;
};

// `budget` bounds the states looked at; `profileFirstTaps` also judges every first tap.
BusSearchResult SearchBusLevel(const BusModel& model, long budget, bool profileFirstTaps);
