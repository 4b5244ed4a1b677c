// buspier-soak: kills the real game again and again while it plays, and proves the profile and
// its cloud copy keep every committed value. See SoakRun.h; --child is the game side.
#include "SoakChild.h"
#include "SoakRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace {
// Lists the parent's options only; --child and the options that fill SoakChildOptions are parsed
// below but not shown here.
const char* kUsage =
    "usage: buspier-soak [--kills N] [--seed S] [--work-dir DIR]\n"
    "  runs the game headless against a local game server, kills it N times (default 200)\n"
    "  and checks the profile and its cloud copy after each kill; exit 1 on any loss\n";

// Writes out even when it returns false, so callers must test the result before using the value.
bool Number(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    // The whole text must be digits after optional leading space and sign: "12x" stops at x and
    // fails, and "" fails because end never moves past text.
    return end && *end == '\0' && end != text;
}
}  // namespace

int main(int argc, char** argv) {
    bool child = false;
    SoakOptions soak;
    SoakChildOptions game;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if (a == "--child") {
            child = true;
        } else if (a == "--kills" && hasValue && Number(argv[i + 1], n) && n > 0) {
            soak.kills = static_cast<int>(n);
            // Steps over the value just read; otherwise "50" in "--kills 50" would be taken as an
            // option and end in exit code 2.
            ++i;
        } else if (a == "--seed" && hasValue && Number(argv[i + 1], n) && n >= 0) {
            // Set for both roles, since --child may still follow later on the command line.
            soak.seed = game.seed = static_cast<uint32_t>(n);
            ++i;
        } else if (a == "--work-dir" && hasValue) {
            soak.workDir = argv[++i];
        } else if (a == "--data-dir" && hasValue) {
            game.dataDir = argv[++i];
        } else if (a == "--resources" && hasValue) {
            game.resourcesDir = argv[++i];
        } else if (a == "--journal" && hasValue) {
            game.journalFile = argv[++i];
        } else if (a == "--signal-fd" && hasValue && Number(argv[i + 1], n) && n >= 0) {
            game.signalFd = static_cast<int>(n);
            ++i;
        } else if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "buspier-soak: unknown or incomplete option %s\n%s", a.c_str(),
                         kUsage);
            return 2;
        }
    }
    if (child) return RunSoakChild(game);

    const auto start = std::chrono::steady_clock::now();
    // The link resolves to the running binary whatever argv[0] or the current directory is;
    // read_symlink throws if it can't be read.
    const SoakSummary summary =
        RunSoak(soak, std::filesystem::read_symlink("/proc/self/exe").string());
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << summary.Text(wall);
    // Untracked changes are not part of Clean(), so they alone still exit 0.
    return summary.Clean() ? 0 : 1;
}
