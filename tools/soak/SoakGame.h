#pragma once
// SoakGame: the child game's frame pump and its bookkeeping. Each frame keeps the engine clock
// on real time and watches the cloud save: the start of every upload is reported to the parent
// at once (its moment to kill mid-upload), and a delivered one is remembered. Begin and End
// bracket each action of the bot in the journal (intent with its outcomes before, done after)
// and report both moments. Main thread.
#include "SoakFacts.h"
#include "SoakJournal.h"
#include "SoakLink.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class HeadlessDriver;

class SoakGame {
public:
    SoakGame(HeadlessDriver& driver, const SoakJournal& journal, const SoakLink& link);

    HeadlessDriver& Driver() { return driver; }
    void Frame();
    // Frames until the condition holds; false when `gameSeconds` of game time passed first.
    bool FramesUntil(const std::function<bool()>& condition, double gameSeconds);
    // The same for a wait on the server: a frame a millisecond, bounded in real seconds (as
    // fast as frames go headless, game-time waits would run out before a reply arrives).
    bool FramesUntilReal(const std::function<bool()>& condition, double realSeconds);

    // The profile as the game came up: the first committed state of this run.
    void Started();
    // The state the journal last committed; a change the game made on its own since (not one
    // of the bot's actions) is committed first, as found, and reported as untracked.
    const SoakFacts& Committed();
    void Begin(const std::string& what, const std::vector<SoakFacts>& outcomes);
    void End();
    // Once a run, after the first upload delivered: waits for the cloud save to settle, reports
    // the profile and waits for the parent's answer on `parent`, so the server's copy can be
    // compared with a profile that stands still.
    void CheckpointCloud(std::istream& parent);

private:
    void WatchCloud();
    bool CloudIdle() const;
    void Commit(SoakEntry::Kind kind);

    HeadlessDriver& driver;
    const SoakJournal& journal;
    const SoakLink& link;
    SoakFacts committed;
    std::string current;
    std::vector<SoakFacts> expected;
    bool uploading = false;
    bool uploadDelivered = false;
    bool cloudChecked = false;
};
