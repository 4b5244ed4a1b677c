/*
 * Answers the level checker's requests for ship levels and signs the mode up for them. Check lets
 * the solver search on the pure model and then taps the found solution through the real scene,
 * whose verdict is final. Play sends given taps to the scene and to a model side by side. Both
 * read the file as text once, because the reader and the scene each take that same text.
 */
#include "ship/ShipMode.h"

#include "ship/ShipGenerator.h"
#include "ship/ShipLevelReader.h"
#include "ship/ShipScenePlayer.h"
#include "ship/ShipSolver.h"
#include "ship/ShipTapList.h"

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// Nothing means the file could not be opened; an empty file gives an empty string and fails later,
// in the parser.
std::optional<std::string> ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Special(const ShipRole& r) {
    return r.isSecret || r.isReserved || r.isChained || r.curtainState > 0 || r.bombTimer > 0 ||
           r.isFrozen;
}
}  // namespace

// Counts pieces, not traits: a passenger both frozen and chained is one special, each tunnel is
// one, and so is each ship with reserved seats. Passengers inside tunnels count as well. With 4
// first taps of which 1 wins, losingFirstTaps is 3 / 4 = 0.75; with no first taps it keeps its
// default.
DifficultyProfile ShipMode::Profile(const ShipLevelCfg& level, const ShipSolution& solution) {
    DifficultyProfile p;
    std::set<int> colours;
    for (const TileMatrix& row : level.tileMatrix) {
        for (const TileArray& t : row.tileArray) {
            p.specials += t.isTunnel ? 1 : 0;
            for (const ShipRole& r : t.passengers) {
                p.pieces += 1;
                colours.insert(r.color);
                p.specials += Special(r) ? 1 : 0;
            }
        }
    }
    for (const ShipConfig& s : level.busConfigs) p.specials += s.reservedCount > 0 ? 1 : 0;
    p.colours = static_cast<int>(colours.size());
    p.winningFirstTaps = solution.winningFirstTaps;
    if (solution.firstTaps > 0)
        p.losingFirstTaps = static_cast<double>(solution.firstTaps - solution.winningFirstTaps) /
                            solution.firstTaps;
    return p;
}

LevelReport ShipMode::Check(const std::string& file, const CheckOptions&) {
    // The ship mode has no boosters: the options change nothing here.
    const auto started = std::chrono::steady_clock::now();
    LevelReport report;
    report.file = file;
    const std::optional<std::string> text = ReadText(file);
    const ShipLevelRead read = text ? ShipLevelReader::FromText(*text) : ShipLevelRead{};
    if (!text) report.error = "file: cannot be opened";
    if (text && !read.ok) report.error = read.error;
    if (read.ok) {
        report.readable = true;
        const ShipBoardLayout layout = ShipBoardLayout::From(read.level);
        ShipSolver solver(layout);
        const ShipSolution s = solver.Solve(true);
        report.profile = Profile(read.level, s);
        // An undecided search counts as not winnable, and the solver's reason becomes the error.
        report.winnable = s.decided && s.winnable;
        if (!report.winnable) report.error = s.why;
        // The solver speaks in cell numbers, y * width + x: on a board 5 wide, cell 13 is x 3, y
        // 2.
        for (int c : s.taps)
            report.taps.push_back(FormatShipTap({c % layout.width, c / layout.width}));
        if (report.winnable) {
            ShipScenePlayer scene(*text);
            bool played = scene.Ready();
            // The && stops tapping at the first refused tap, since the rest would meet a different
            // board.
            for (int c : s.taps) played = played && scene.Tap(c % layout.width, c / layout.width);
            report.confirmed = played && scene.Won() && !scene.Lost();
            if (!report.confirmed) {
                // The scene overrules the model: a solution it does not win with is withdrawn,
                // though its taps stay in the report.
                report.winnable = false;
                report.error = "the model's winning taps do not win the real game";
            }
        }
    }
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

// Problems with the file, the taps or the scene return early, with a reason and no final picture.
// Taps left over once the game is decided are ignored. A tap the scene does not take ends the run
// with the outcome still Playing, and the reason counts taps from 1.
PlayReport ShipMode::Play(const std::string& file, const std::string& taps) {
    PlayReport report;
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
        report.reason = "file: cannot be opened";
        return report;
    }
    const ShipLevelRead read = ShipLevelReader::FromText(*text);
    if (!read.ok) {
        report.reason = read.error;
        return report;
    }
    const ShipTapParse parsed = ParseShipTaps(taps);
    if (!parsed.error.empty()) {
        report.reason = parsed.error;
        return report;
    }
    ShipScenePlayer scene(*text);
    if (!scene.Ready()) {
        report.reason = "level: the scene did not build it";
        return report;
    }
    // The model runs beside the scene only to say why a level was lost.
    const ShipBoardLayout layout = ShipBoardLayout::From(read.level);
    ShipModel model(&layout);
    report.outcome = PlayReport::Outcome::Playing;
    for (size_t i = 0; i < parsed.taps.size(); ++i) {
        const ShipTap t = parsed.taps[i];
        if (scene.Won() || scene.Lost()) break;
        if (!scene.Tap(t.x, t.y)) {
            report.reason =
                "tap " + std::to_string(i + 1) + " (" + FormatShipTap(t) + "): nobody stands there";
            break;
        }
        // Must get the same taps as the scene, or its loss reason would describe another game.
        model.TapCell(t.x, t.y);
    }
    if (scene.Won()) report.outcome = PlayReport::Outcome::Won;
    if (scene.Lost()) {
        report.outcome = PlayReport::Outcome::Lost;
        // When the model did not lose as well, it has no reason to give, so a plain "lost" stands
        // in.
        report.reason =
            model.GetOutcome() == ShipModel::Outcome::Lost ? model.LossReason() : "lost";
    }
    report.finalState = scene.Picture();
    return report;
}

bool ShipMode::Recognises(const std::string& file) {
    const std::optional<std::string> text = ReadText(file);
    return text && ShipLevelReader::LooksLikeShipLevel(*text);
}

namespace {
// Nothing calls this object; building it at program start is what registers the mode. The values
// are positional, so they must follow the order of LevelMode's members.
const LevelModeRegistration registered{LevelMode{
    "ship",
    &ShipMode::Recognises,
    &ShipMode::Check,
    &ShipMode::Play,
    &ShipGenerator::Generate,
}};
}  // namespace
