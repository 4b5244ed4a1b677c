// The desktop executable as a player or a script starts it.
#include "support/EngineFixture.h"

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    // The GL driver keeps a few bytes past its unloading, which a sanitizer build would report
    // as the game's leak; the game's own code is leak-checked by the unit tests.
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
        std::string(BUSPIER_BINARY_DIR) + "/buspier " + args + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(Launcher, BadOptionsPrintUsageAndExitTwo) {
    // A typo on the command line is reported with the usage text, never ignored.
    for (const char* args : {"--bogus", "--window 12", "--window axb", "--frames -3", "--scene",
                             "--events", "--fps", "--fps -1", "--fps fast", "--fps 5000",
                             "--cycle-languages 0", "--cycle-languages"}) {
        const RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("usage: buspier"), std::string::npos) << args;
    }
    EXPECT_EQ(RunGame("--help").exitCode, 0);
}

TEST(Launcher, WritesAScreenshotOfTheChosenFrameWithoutADisplay) {
    // Scripts and CI take pictures of the game through the offscreen video driver.
    TempDir dir;
    const std::string shot = dir.File("shot.png");
    const RunResult r = RunGame("--data-dir " + dir.Path() + " --window 200x300 --screenshot " +
                                shot + " --after-frames 3");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    EXPECT_TRUE(std::filesystem::exists(dir.File("prefs.db")));  // the profile lives there
}

TEST(Launcher, TheEventsOptionOpensItsJournalAndWithoutItNothingIsWritten) {
    // QA's event journal is created (appended to) only when asked for.
    TempDir dir;
    const std::string events = dir.File("events.jsonl");
    RunResult r = RunGame("--data-dir " + dir.Path() + " --window 200x300 --frames 3");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(events));
    r = RunGame("--data-dir " + dir.Path() + " --window 200x300 --frames 3 --events " + events);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(events));
    r = RunGame("--data-dir " + dir.Path() + " --frames 3 --events " + dir.File("no/such/dir"));
    EXPECT_NE(r.output.find("main: cannot write the events to"), std::string::npos) << r.output;
}

TEST(Launcher, AnUnknownSceneFailsClearly) {
    // Starting in a scene that does not exist says so and exits with an error.
    TempDir dir;
    const RunResult r = RunGame("--data-dir " + dir.Path() + " --scene NoSuchScene --frames 2");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Scene/NoSuchScene not found"), std::string::npos) << r.output;
}

TEST(Launcher, TheFrameRateIsCappedAndTheCapCanBeChangedOrLifted) {
    // An idle game must not spin at hundreds of frames a second: N frames at a cap of F take at
    // least (N - 1) / F seconds of the loop's own time (the game logs it), whatever the speed.
    const struct {
        const char* args;
        double atLeastSeconds;
    } cases[] = {{"--fps 20 --frames 21", 0.95}, {"--frames 31", 0.45}, {"--fps 0 --frames 5", 0}};
    for (const auto& c : cases) {
        TempDir dir;
        const RunResult r = RunGame("--data-dir " + dir.Path() + " --window 200x300 --log " +
                                    dir.File("log.txt") + " " + c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.output;
        std::ifstream log(dir.File("log.txt"));
        const std::string text((std::istreambuf_iterator<char>(log)),
                               std::istreambuf_iterator<char>());
        const size_t at = text.find(" frames in ");
        ASSERT_NE(at, std::string::npos) << c.args << "\n" << text;
        const double seconds = std::stod(text.substr(at + 11));
        EXPECT_GE(seconds, c.atLeastSeconds) << c.args;
    }
}
TEST(Launcher, CyclingLanguagesGoesThroughAllElevenInOrder) {
    // Every third frame the next language is chosen, from a new profile's English round to it
    // again and one on; each switch is logged, and nothing else switches.
    TempDir dir;
    const RunResult r = RunGame("--data-dir " + dir.Path() + " --window 200x300 --fps 0 --log " +
                                dir.File("log.txt") + " --cycle-languages 3 --frames 36");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream log(dir.File("log.txt"));
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    size_t at = 0;
    for (const char* code :
         {"zh", "ja", "ko", "id", "es", "fr", "ar", "pt", "de", "it", "en", "zh"}) {
        at = text.find(std::string("main: language ") + code + "\n", at);
        ASSERT_NE(at, std::string::npos) << code << "\n" << text;
    }
    EXPECT_EQ(text.find("main: language", at + 1), std::string::npos) << text;
}

TEST(Launcher, EscapeOpensTheReturnConfirmationInGameAndClosesItAgain) {
    // A new profile boots into the first level; Escape there opens the return confirmation,
    // the next Escape closes that dialog (the top one), and the game is still running.
    TempDir dir;
    const RunResult r =
        RunGame("--data-dir " + dir.Path() + " --window 200x300 --fps 0 --log " +
                dir.File("log.txt") + " --press-escape 150 --press-escape 170 --frames 200");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream log(dir.File("log.txt"));
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    const size_t opened = text.find("BackKey: GameSceneView took the back key");
    ASSERT_NE(opened, std::string::npos) << text;
    EXPECT_NE(text.find("BackKey: ReturnConfirmView took the back key", opened), std::string::npos)
        << text;
    EXPECT_NE(text.find(" frames in "), std::string::npos) << text;
}
}  // namespace
