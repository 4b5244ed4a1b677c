// buspier-levelgen: writes new levels that the level checker has proven winnable.
//   buspier-levelgen --mode main|ship --seed S --count N --out DIR [--first K] [--index FILE]
// Level k (K <= k < K + N) is written to DIR/Level<k>.json; the same seed writes the same files.
// With --index, FILE becomes the level index of levels 0 .. K + N - 1 in that order.
// Exit status 1 when some level could not be made, 2 on a bad command line.
#include "LevelMode.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {
int Usage() {
    std::cerr << "usage: buspier-levelgen --mode NAME --seed S --count N --out DIR [--first K] "
                 "[--index FILE]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string modeName, out, index;
    long seed = -1, count = -1, first = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        try {
            if (a == "--mode")
                modeName = v;
            else if (a == "--seed")
                seed = std::stol(v);
            else if (a == "--count")
                count = std::stol(v);
            else if (a == "--first")
                first = std::stol(v);
            else if (a == "--out")
                out = v;
            else if (a == "--index")
                index = v;
            else
                return Usage();
        } catch (...) {
            return Usage();
        }
    }
    if (argc % 2 == 0 || modeName.empty() || seed < 0 || count <= 0 || out.empty() || first < 0)
        return Usage();
    const LevelMode* mode = nullptr;
    for (const LevelMode& m : LevelModes())
        if (m.name == modeName) mode = &m;
    if (!mode || !mode->generate) {
        std::cerr << "buspier-levelgen: no mode \"" << modeName << "\"\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    const int total = static_cast<int>(first + count);
    auto difficulty = [&](int k) {
        return mode->difficultyAt ? mode->difficultyAt(k, total)
                                  : 1 + 9 * k / std::max(1, total - 1);
    };
    int failed = 0;
    for (int k = static_cast<int>(first); k < total; ++k) {
        GenerateRequest request;
        request.seed = static_cast<std::uint32_t>(seed);
        request.index = k;
        request.difficulty = difficulty(k);
        const std::optional<std::string> text = mode->generate(request);
        const fs::path file = fs::path(out) / ("Level" + std::to_string(k) + ".json");
        if (!text) {
            std::cerr << "buspier-levelgen: level " << k << " could not be made\n";
            ++failed;
            continue;
        }
        std::ofstream(file, std::ios::binary) << *text;
        std::cout << file.string() << " (difficulty " << request.difficulty << ")\n";
    }
    if (!index.empty()) {
        std::ofstream idx(index, std::ios::binary);
        idx << "{\n \"TotalConfig\": [\n";
        for (int k = 0; k < total; ++k) {
            GenerateRequest request;
            request.seed = static_cast<std::uint32_t>(seed);
            request.index = k;
            request.difficulty = difficulty(k);
            const std::string name = "Level" + std::to_string(k);
            idx << "  "
                << (mode->indexEntry ? mode->indexEntry(request, name)
                                     : "{\"name\": \"" + name + "\"}")
                << (k + 1 < total ? ",\n" : "\n");
        }
        idx << " ]\n}\n";
    }
    return failed ? 1 : 0;
}
