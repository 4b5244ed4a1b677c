// The main mode's entry in the level checker's list: reading, deciding, replaying and making
// bus levels.
#include "BusGenerator.h"
#include "BusLevelFile.h"
#include "BusModel.h"
#include "BusReplay.h"
#include "BusSearch.h"
#include "LevelMode.h"

#include <chrono>
#include <sstream>

namespace {

// States the search may look at per level; the shipped levels need far fewer.
constexpr long kSearchBudget = 400000;

// Cuts at commas, trims spaces and tabs and drops blank parts, so "bus3, ,slider1_bus0" gives two
// names. Empty text gives no taps.
std::vector<std::string> SplitTaps(const std::string& taps) {
    std::vector<std::string> out;
    std::stringstream in(taps);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto b = part.find_first_not_of(" \t");
        const auto e = part.find_last_not_of(" \t");
        if (b != std::string::npos) out.push_back(part.substr(b, e - b + 1));
    }
    return out;
}

// Works in stages, each leaving early with its own error: read the file, build the model, search
// it, then replay the found taps. Later stages rely on the earlier ones, so their order matters.
LevelReport Check(const std::string& file, const CheckOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    LevelReport report;
    report.file = file;
    // Every exit goes through here, so the time is filled in for failed levels too.
    auto done = [&] {
        report.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return report;
    };
    const BusFileRead read = ReadBusLevelFile(file);
    if (!read.level) {
        report.error = read.error;
        return done();
    }
    // Set before the model is built: a level that parses but cannot be modelled counts as readable
    // and still carries an error.
    report.readable = true;
    std::string error;
    // The same boosters flag goes to the replay below; both must play with the same slots or the
    // confirmation means nothing.
    const std::optional<BusModel> model = BusModel::Build(*read.level, error, options.boosters);
    if (!model) {
        report.error = error;
        return done();
    }
    report.profile.pieces = static_cast<int>(model->Buses().size());
    report.profile.colours = model->Colours();
    report.profile.specials = model->Specials();
    const BusSearchResult found = SearchBusLevel(*model, kSearchBudget, true);
    // With no first taps there is nothing to divide by, and the share keeps its default.
    if (found.firstTaps > 0)
        report.profile.losingFirstTaps = double(found.losingFirstTaps) / found.firstTaps;
    report.profile.winningFirstTaps = found.winningFirstTaps;
    if (!found.winnable) {
        report.error = found.reason;
        return done();
    }
    // The search answers with bus indices, while the replay takes names.
    for (int b : found.taps) report.taps.push_back(model->Buses()[b].name);
    const BusReplayReport replay = ReplayBusLevel(file, report.taps, options.boosters);
    // The model's win alone is not enough: the level counts as winnable when the replay wins with
    // the same taps.
    report.confirmed = replay.outcome == BusReplayReport::Outcome::Won;
    report.winnable = report.confirmed;
    if (!report.confirmed) {
        report.error = "the model's win did not win in the game, which ended " +
                       std::string(replay.outcome == BusReplayReport::Outcome::Lost ? "lost"
                                   : replay.outcome == BusReplayReport::Outcome::Playing
                                       ? "still playing"
                                       : "in failure: " + replay.reason) +
                       " with " + replay.picture;
    }
    return done();
}

// The replay decides the outcome, with boosters off. The model is consulted afterwards, and just
// for the wording of a loss.
PlayReport Play(const std::string& file, const std::string& tapText) {
    PlayReport report;
    const BusFileRead read = ReadBusLevelFile(file);
    if (!read.level) {
        report.reason = read.error;
        return report;
    }
    const std::vector<std::string> taps = SplitTaps(tapText);
    const BusReplayReport replay = ReplayBusLevel(file, taps, false);
    report.finalState = replay.picture;
    switch (replay.outcome) {
        case BusReplayReport::Outcome::Won:
            report.outcome = PlayReport::Outcome::Won;
            break;
        case BusReplayReport::Outcome::Lost:
            report.outcome = PlayReport::Outcome::Lost;
            break;
        case BusReplayReport::Outcome::Playing:
            report.outcome = PlayReport::Outcome::Playing;
            break;
        case BusReplayReport::Outcome::Failed:
            report.outcome = PlayReport::Outcome::Unreadable;
            report.reason = replay.reason;
            return report;
    }
    // A tap that never happened explains the result better than the ending does, so it takes the
    // place of any loss reason.
    if (!replay.missing.empty()) {
        report.reason =
            replay.missing + " could not be tapped: it never stood where a touch reaches it";
        return report;
    }
    // The model gives the loss its words when it saw the same end.
    std::string error;
    if (report.outcome == PlayReport::Outcome::Lost) {
        // The replay's words stand if the model cannot be built or does not end in a loss.
        report.reason = replay.reason;
        if (const std::optional<BusModel> model = BusModel::Build(*read.level, error, false)) {
            BusModel::State s = model->Start();
            // An unknown name becomes -1, which Tap answers with Absent, leaving the state
            // unchanged.
            for (const std::string& name : taps) model->Tap(s, model->BusNamed(name));
            if (s.outcome == BusModel::Outcome::Lost) report.reason = s.reason;
        }
    }
    return report;
}

// A namespace-scope object, so its constructor runs during static initialisation without a call
// from elsewhere. The entries are positional and must keep LevelMode's order.
const LevelModeRegistration registration(LevelMode{
    "main",
    [](const std::string& file) { return LooksLikeBusLevel(file); },
    Check,
    Play,
    [](const GenerateRequest& request) { return GenerateBusLevel(request); },
    BusDifficultyAt,
    BusIndexEntry,
});

}  // namespace
