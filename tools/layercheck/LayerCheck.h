#pragma once
// LayerCheck: holds the includes of a source tree to its layer table. The table is the
// "## Layers" section of the architecture notes: one row per folder, naming in back-quotes the
// folder and the folders it may include. Every `#include "a/b.h"` whose first path part (or
// first two, for a folder listed that way, such as "screens/main") names a folder of the tree is
// checked against the row of the including file's folder.
// Reads files only; failures come back as findings, one line each, never as exceptions.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LayerCheck {

// Folder -> the folders it may include (its own is always allowed).
using Table = std::map<std::string, std::set<std::string>>;

// Parses the table out of the notes' text; rows that cannot be read are reported in `problems`.
Table ParseTable(const std::string& notes, std::vector<std::string>& problems);

// Every finding for the tree under `sourceRoot`: an include the table does not allow
// ("bus/BusEx.cpp:3: bus may not include online/X.h"), a folder with sources that the table
// lacks, and every cycle among the table's own rows or among the includes found.
std::vector<std::string> Check(const std::string& sourceRoot, const Table& table);

}  // namespace LayerCheck
