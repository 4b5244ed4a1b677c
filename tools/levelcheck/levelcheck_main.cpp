// buspier-levelcheck: decides whether level files can be won, through the real game.
//   buspier-levelcheck [--boosters] [--table] PATH...     PATH: a level file, a folder of them,
//                                                        or a level index ("levelconfig.json")
//   buspier-levelcheck --play FILE --taps bus3,bus0,...  replays one tap sequence
// --boosters lets the search use what a player can buy in a level; for the bus board, the two
// slots that open for coins or keep-playing. --table adds the difficulty table per ten levels.
// One line per level; a bad file gets one line naming the file, the field and the problem.
// Exit status 1 when any level is unwinnable or unreadable, 2 on a bad command line.
#include "LevelMode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Level 2 before level 10: runs of digits compare by their value, so a folder of "Level<n>"
// files is checked, and its difficulty table grouped, in level order.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Digit runs are compared as text, so their length cannot overflow a number. Leading
            // zeros are dropped but one digit is kept, so "000" becomes "0".
            std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // Without leading zeros the longer run is the larger number: in "Level10" and "Level2"
            // the runs have two digits and one, so "Level2" comes first.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal numbers are stepped over whole, even when their zeros differ, and the
            // comparison goes on behind them.
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out, so the one with less left comes first. "Level02" and "Level2" both
    // have nothing left and rank as equal.
    return a.size() - i < b.size() - j;
}

int Usage() {
    std::cerr << "usage: buspier-levelcheck [--boosters] [--table] PATH...\n"
                 "       buspier-levelcheck --play FILE --taps TAP,TAP,...\n";
    return 2;
}

// The level files an index names, in its order; empty when `path` is no index.
std::vector<std::string> IndexEntries(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing is told not to throw; text that is not JSON comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    // Returns no files and no error, which tells main to treat the path as a level file itself. An
    // unreadable path ends here too, because its text is empty.
    if (j.is_discarded() || !j.is_object() || !j.contains("TotalConfig")) return {};
    if (!j["TotalConfig"].is_array()) {
        // The error text sets a broken index apart from a file that is no index at all.
        error = "TotalConfig: expected an array";
        return {};
    }
    // The index sits in Config/, its levels in the mode's folder beside it.
    const std::string stem = path.stem().string();
    // Folders are tried in this order and the first that holds the file wins. The ship index looks
    // only in its own folder.
    std::vector<fs::path> folders;
    if (stem == "shiplevelconfig")
        folders = {path.parent_path() / "ShipLevel"};
    else
        folders = {path.parent_path() / "Levels" / "Levels", path.parent_path() / "ShipLevel"};
    std::vector<std::string> files;
    for (size_t i = 0; i < j["TotalConfig"].size(); ++i) {
        const nlohmann::json& e = j["TotalConfig"][i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            // An entry without a usable name still takes its place in the list, as for example
            // "levelconfig.json#TotalConfig[3]". main recognises the '#' and prints a BAD line for
            // it.
            files.push_back(path.string() + "#TotalConfig[" + std::to_string(i) + "]");
            continue;
        }
        const std::string name = e["name"].get<std::string>();
        // The first folder is the fallback, so a level found nowhere is still listed and main can
        // report it as missing under a definite path.
        fs::path found = folders.front() / (name + ".json");
        for (const fs::path& f : folders) {
            if (fs::exists(f / (name + ".json"))) {
                found = f / (name + ".json");
                break;
            }
        }
        files.push_back(found.string());
    }
    return files;
}

// The first mode that recognises the file wins, so the order of LevelModes() matters. A mode
// without a recognises function is passed over, and null means that no mode claims the file. The
// pointer refers into that list.
const LevelMode* ModeOf(const std::string& file) {
    for (const LevelMode& m : LevelModes()) {
        if (m.recognises && m.recognises(file)) return &m;
    }
    return nullptr;
}

// Takes a share from 0 to 1, not a percentage: 0.25 gives "25%".
std::string Percent(double share) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f%%", share * 100);
    return buf;
}

// Returns the process exit status. Only a win gives 0; a loss, an unfinished game and an
// unreadable file all give 1.
int Play(const std::string& file, const std::string& taps) {
    const LevelMode* mode = ModeOf(file);
    if (!mode) {
        std::cout << file << ": (file): not a level of any mode\n";
        return 1;
    }
    const PlayReport r = mode->play(file, taps);
    // Indexed by the outcome's number, so the words must stay in the order of PlayReport::Outcome.
    static const char* names[] = {"won", "lost", "still playing", "unreadable"};
    std::cout << file << ": " << names[static_cast<int>(r.outcome)];
    if (!r.reason.empty()) std::cout << " (" << r.reason << ")";
    std::cout << "\n  final state: " << r.finalState << "\n";
    return r.outcome == PlayReport::Outcome::Won ? 0 : 1;
}

// The mode's name is kept beside the report so that Table can group levels from a mixed run.
struct Row {
    std::string mode;
    LevelReport report;
};

void Table(const std::vector<Row>& rows) {
    for (const LevelMode& m : LevelModes()) {
        std::vector<const LevelReport*> mine;
        for (const Row& r : rows)
            if (r.mode == m.name) mine.push_back(&r.report);
        // A single level has nothing to be compared with, so its mode gets no table.
        if (mine.size() < 2) continue;
        std::cout << "difficulty (" << m.name
                  << "): levels | pieces | colours | specials | "
                     "losing first taps | easiest in the ten (losing share)\n";
        // Levels are grouped by their place among this mode's rows, not by the number in the file
        // name. With 23 levels the groups are 0-9, 10-19 and 20-22.
        for (size_t a = 0; a < mine.size(); a += 10) {
            const size_t b = std::min(mine.size(), a + 10);
            // The easiest level is the one with the smallest losing share. Starting at 2, above a
            // full share of 1, lets the first level replace it.
            double pieces = 0, colours = 0, specials = 0, losing = 0, easiest = 2;
            for (size_t k = a; k < b; ++k) {
                pieces += mine[k]->profile.pieces;
                colours += mine[k]->profile.colours;
                specials += mine[k]->profile.specials;
                losing += mine[k]->profile.losingFirstTaps;
                easiest = std::min(easiest, mine[k]->profile.losingFirstTaps);
            }
            // The last group may be short, so the averages divide by its real size: 3 for the
            // group 20-22.
            const double n = double(b - a);
            char line[200];
            std::snprintf(line, sizeof line, "  %3zu-%3zu | %5.1f | %4.1f | %4.1f | %s | %s\n", a,
                          b - 1, pieces / n, colours / n, specials / n, Percent(losing / n).c_str(),
                          Percent(easiest).c_str());
            std::cout << line;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CheckOptions options;
    bool table = false;
    std::string playFile, taps;
    bool play = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--boosters") {
            options.boosters = true;
        } else if (a == "--table") {
            table = true;
        } else if (a == "--play" && i + 1 < argc) {
            play = true;
            // Steps the index on, so the value is not read again as a path.
            playFile = argv[++i];
        } else if (a == "--taps" && i + 1 < argc) {
            taps = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            // Catches unknown options, and also --play or --taps as the last argument, where no
            // value follows.
            return Usage();
        } else {
            paths.push_back(a);
        }
    }
    // Replaying takes precedence: any paths and the other options are ignored.
    if (play) return Play(playFile, taps);
    if (paths.empty()) return Usage();

    std::vector<std::string> files;
    std::vector<std::string> badLines;
    for (const std::string& p : paths) {
        std::error_code ec;
        // With the error code a missing path does not throw. It counts as no folder, passes
        // through IndexEntries and is reported as missing in the main loop.
        if (fs::is_directory(p, ec)) {
            std::vector<std::string> found;
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file() && e.path().extension() == ".json")
                    found.push_back(e.path().string());
            // Folder iteration has no set order, so sorting gives the same output on each run.
            // Only this folder's files are sorted; the arguments keep their order.
            std::sort(found.begin(), found.end(), NaturalLess);
            files.insert(files.end(), found.begin(), found.end());
            continue;
        }
        std::string error;
        // There are three results: files to check, an error to report, or neither, in which case
        // the path itself is taken as a level.
        const std::vector<std::string> entries = IndexEntries(p, error);
        if (!error.empty()) badLines.push_back(p + ": " + error);
        if (!entries.empty() || !error.empty()) {
            files.insert(files.end(), entries.begin(), entries.end());
        } else {
            files.push_back(p);
        }
    }

    const auto started = std::chrono::steady_clock::now();
    // Broken indexes count as unreadable from the start, so they affect the exit status even when
    // no level follows.
    int won = 0, unwinnable = 0, unreadable = static_cast<int>(badLines.size());
    for (const std::string& line : badLines) std::cout << "BAD " << line << "\n";
    std::vector<Row> rows;
    const LevelReport* slowest = nullptr;
    for (const std::string& file : files) {
        if (file.find('#') != std::string::npos) {
            std::cout << "BAD " << file << ": \"name\" is missing or not text\n";
            ++unreadable;
            continue;
        }
        if (!fs::exists(file)) {
            std::cout << "BAD " << file << ": (file): missing\n";
            ++unreadable;
            continue;
        }
        const LevelMode* mode = ModeOf(file);
        if (!mode) {
            std::cout << "BAD " << file
                      << ": (file): not a level of any mode (unknown fields "
                         "or not JSON)\n";
            ++unreadable;
            continue;
        }
        // Stored before the verdict is read, so unwinnable levels also take part in the table and
        // in the search for the slowest.
        rows.push_back({mode->name, mode->check(file, options)});
        // Valid only until the next push_back, which may move the rows.
        const LevelReport& r = rows.back().report;
        std::cout.flush();
        // Has to come before the test for a win, so that a bad file is reported as BAD and not as
        // UNWINNABLE.
        if (!r.readable) {
            std::cout << "BAD " << file << ": " << r.error << "\n";
            ++unreadable;
            continue;
        }
        if (!r.winnable) {
            std::cout << "UNWINNABLE " << file << ": " << r.error << "\n";
            ++unwinnable;
            continue;
        }
        ++won;
        std::string list;
        // Joined with commas, the form in which --taps takes a sequence.
        for (const std::string& t : r.taps) list += (list.empty() ? "" : ",") + t;
        char figures[200];
        std::snprintf(figures, sizeof figures,
                      "pieces %d, colours %d, specials %d, losing first taps %s, winning first "
                      "taps %d, %.2f s",
                      r.profile.pieces, r.profile.colours, r.profile.specials,
                      Percent(r.profile.losingFirstTaps).c_str(), r.profile.winningFirstTaps,
                      r.seconds);
        std::cout << "OK " << file << " (" << mode->name << "): " << r.taps.size()
                  << " taps: " << list << "; " << figures << "\n";
    }
    // Done after the loop because pointers into rows hold only once it has stopped growing. The
    // strict comparison keeps the first of equally slow levels, and with no rows the pointer stays
    // null.
    for (const Row& r : rows)
        if (!slowest || r.report.seconds > slowest->seconds) slowest = &r.report;
    // Wall time for the whole loop, including the recognising and printing, so it can exceed the
    // sum of the levels' own seconds.
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char summary[400];
    // The level count covers the expanded file list. A broken index is not in it, so one such
    // index alone gives "levels 0" with "unreadable 1".
    std::snprintf(summary, sizeof summary,
                  "levels %zu: winnable %d, unwinnable %d, unreadable %d; %.1f s in all",
                  files.size(), won, unwinnable, unreadable, total);
    std::cout << summary;
    if (slowest) std::printf("; slowest %s (%.2f s)", slowest->file.c_str(), slowest->seconds);
    std::cout.flush();
    std::printf("\n");
    if (table) Table(rows);
    return unwinnable + unreadable > 0 ? 1 : 0;
}
