/*
 * Scans the journal once to find the last committed state and the intents after it, then compares
 * the profile found with these as whole values. The level is checked first, so a fallen level
 * fails even if it equals a recorded state.
 */
#include "SoakCheck.h"

SoakVerdict CheckProfile(const std::vector<SoakEntry>& journal, const SoakFacts& found,
                         int highestLevel) {
    SoakVerdict v;
    if (found.level < highestLevel) {
        v.ok = false;
        v.problem = "level " + std::to_string(found.level) + " is below the " +
                    std::to_string(highestLevel) + " seen before";
        return v;
    }
    // The last committed state, and the actions announced after it.
    const SoakFacts* committed = nullptr;
    std::vector<const SoakEntry*> pending;
    for (const SoakEntry& e : journal) {
        if (e.kind == SoakEntry::Kind::Intent) {
            pending.push_back(&e);
        } else {
            // Any entry that is not an intent settles all those before it, so their outcomes no
            // longer count as possible.
            committed = &e.outcomes.front();
            pending.clear();
        }
    }
    // With intents alone there is nothing to compare with, and the profile passes.
    if (!committed) {
        v.matched = "nothing committed yet";
        return v;
    }
    if (found == *committed) {
        v.matched = "committed";
        return v;
    }
    for (const SoakEntry* e : pending) {
        for (const SoakFacts& outcome : e->outcomes) {
            if (found == outcome) {
                v.matched = "intent " + e->what;
                return v;
            }
        }
    }
    v.ok = false;
    v.problem = SoakFacts::Difference(*committed, found);
    if (!pending.empty()) v.problem += " (while " + pending.back()->what + " was under way)";
    return v;
}
