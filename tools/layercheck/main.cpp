// buspier-layercheck SRC_DIR NOTES_FILE: checks the includes under SRC_DIR against the layer
// table of NOTES_FILE. Prints one line per finding; exits 0 when there is none, 1 when there are
// findings, 2 when it cannot read its input.
#include "LayerCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: buspier-layercheck SRC_DIR NOTES_FILE\n";
        return 2;
    }
    std::ifstream notesFile(argv[2]);
    if (!notesFile) {
        std::cerr << "buspier-layercheck: cannot read " << argv[2] << "\n";
        return 2;
    }
    std::stringstream notes;
    notes << notesFile.rdbuf();
    std::vector<std::string> problems;
    const LayerCheck::Table table = LayerCheck::ParseTable(notes.str(), problems);
    for (const std::string& p : problems) std::cout << p << "\n";
    if (!problems.empty()) return 2;
    const std::vector<std::string> findings = LayerCheck::Check(argv[1], table);
    for (const std::string& f : findings) std::cout << f << "\n";
    if (findings.empty()) std::cout << "layers: every include keeps to the table\n";
    return findings.empty() ? 0 : 1;
}
