/*
 * Checks that source folders include only the folders a layer table in the notes allows.
 * ParseTable turns the rows under "## Layers" into a map from each folder to its allowed folders,
 * collecting malformed rows as problems. Check walks the source tree, assigns files and include
 * targets to folders with FolderOf, and compares each crossing with that map. FindCycles then runs
 * over both the permitted and the actual folder links. Results are plain text lines, and an empty
 * list means nothing was found.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace LayerCheck {
namespace {

// Text outside the back quotes is dropped, so "`core`, `net/http` only" gives "core" and
// "net/http".
std::vector<std::string> BackQuoted(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// Cells keep their surrounding spaces, which does no harm because names are later taken from
// between back quotes.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    // A row "| a | b | c |" splits into "", "a", "b", "c".
    if (!cells.empty() && cells.front().find_first_not_of(' ') == std::string::npos)
        cells.erase(cells.begin());
    return cells;
}

// The folder of a path relative to the tree: the longest table folder it lies in, else its
// first part.
std::string FolderOf(const std::string& relative, const Table& table) {
    // With rows "game" and "game/ui", "game/ui/Menu.h" belongs to "game/ui". "game/uix/A.h"
    // belongs to "game", because the character after "game/ui" is not a slash. Without a matching
    // row "extra/A.h" gives "extra", and a bare "A.h" gives an empty string.
    std::string best;
    for (const auto& [folder, allowed] : table) {
        if (relative.size() > folder.size() && relative.compare(0, folder.size(), folder) == 0 &&
            relative[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    }
    if (!best.empty()) return best;
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Depth-first search for one cycle per strongly tied group; each is reported as "a -> b -> a".
void FindCycles(const std::map<std::string, std::set<std::string>>& edges, const char* what,
                std::vector<std::string>& findings) {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    // A std::function is used because the lambda has to call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        auto it = edges.find(node);
        if (it != edges.end()) {
            for (const std::string& next : it->second) {
                // A neighbour still on the path closes a cycle. With the path a, b, c and a link
                // from c to b, the line reads "b -> c -> b", leaving out a, which only led there.
                if (state[next] == 1) {
                    auto start = std::find(path.begin(), path.end(), next);
                    std::string line = std::string(what) + " cycle: ";
                    for (auto p = start; p != path.end(); ++p) line += *p + " -> ";
                    findings.push_back(line + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        path.pop_back();
        // Finished nodes are not entered again, so the search ends and does not repeat a cycle
        // through another entry point.
        state[node] = 2;
    };
    for (const auto& [node, targets] : edges)
        if (state[node] == 0) visit(node);
}

}  // namespace

// Returns whatever rows could be read even when problems were added, so the caller has to look at
// both.
Table ParseTable(const std::string& notes, std::vector<std::string>& problems) {
    Table table;
    std::stringstream in(notes);
    std::string line;
    bool inLayers = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            // The heading must match exactly. Another "## " heading ends the section, but a "### "
            // heading does not, as its third character is not a space.
            inLayers = line == "## Layers";
            continue;
        }
        if (!inLayers || line.rfind("|", 0) != 0) continue;
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3) {
            problems.push_back("layer table: a row with fewer than three cells: " + line);
            continue;
        }
        const std::vector<std::string> folder = BackQuoted(cells[0]);
        if (folder.empty()) continue;  // the heading and its rule
        // The first row for a folder stands; a later one for the same folder is reported and
        // ignored.
        if (folder.size() != 1 || table.count(folder[0])) {
            problems.push_back("layer table: a row must name one new folder: " + line);
            continue;
        }
        const std::vector<std::string> allowed = BackQuoted(cells[2]);
        // The second cell is never read. A third cell without back-quoted names gives an empty
        // set, so that folder may include no other.
        table[folder[0]] = std::set<std::string>(allowed.begin(), allowed.end());
    }
    if (table.empty()) problems.push_back("layer table: no rows under \"## Layers\"");
    // This waits until all rows are read, because a row may allow a folder that is listed further
    // down.
    for (const auto& [folder, allowed] : table)
        for (const std::string& a : allowed)
            if (!table.count(a))
                problems.push_back("layer table: " + folder + " may include " + a +
                                   ", which has no row");
    return table;
}

// The directory iterators throw a filesystem error when sourceRoot cannot be opened.
std::vector<std::string> Check(const std::string& sourceRoot, const Table& table) {
    std::vector<std::string> findings;
    const fs::path root(sourceRoot);
    std::set<std::string> topFolders;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) topFolders.insert(entry.path().filename().string());

    std::map<std::string, std::set<std::string>> found;
    std::set<std::string> missing;
    // Matches quoted includes only, so angle-bracket headers are not checked.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the findings in the same order between runs.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        // The generic form uses forward slashes on every platform, which FolderOf relies on.
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string folder = FolderOf(relative, table);
        if (folder.empty()) continue;  // a file at the top of the tree
        if (!table.count(folder)) {
            // The set lets a folder without a row be reported once, not once per file.
            if (missing.insert(folder).second)
                findings.push_back(folder + ": a folder with sources but no row in the table");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const size_t slash = target.find('/');
            if (slash == std::string::npos || !topFolders.count(target.substr(0, slash)))
                continue;  // a file beside this one, or outside the tree
            // Include targets are read as paths from the source root, so they go through the same
            // folder lookup as the files.
            const std::string to = FolderOf(target, table);
            if (to == folder) continue;
            // Recorded before the permission test, so a forbidden include still counts towards
            // include cycles.
            found[folder].insert(to);
            const auto row = table.find(folder);
            if (!row->second.count(to))
                findings.push_back(relative + ":" + std::to_string(number) + ": " + folder +
                                   " may not include " + target);
        }
    }
    // The table is searched separately, so a cycle it permits is reported even if no include uses
    // it yet.
    FindCycles(table, "layer table", findings);
    FindCycles(found, "include", findings);
    return findings;
}

}  // namespace LayerCheck
