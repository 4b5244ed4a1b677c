#pragma once
// SoakCheck: what a profile found after a kill may be. The last state the journal records as
// committed ("start", "done" or "verified") must be there whole, or one whole outcome of an
// action that was announced after it and never reported done (a write cut off midway may have
// landed or not, never half); and the level never falls below the highest one seen before.
#include "SoakJournal.h"

#include <string>
#include <vector>

struct SoakVerdict {
    bool ok = true;
    // What the profile matched: "committed", "intent <action>", or "nothing committed yet".
    std::string matched;
    // Why it is not ok: the differences from the committed state, or the level that fell.
    std::string problem;
};

SoakVerdict CheckProfile(const std::vector<SoakEntry>& journal, const SoakFacts& found,
                         int highestLevel);
