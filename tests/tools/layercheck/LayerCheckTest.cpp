// The layer checker: the real tree keeps to the real table, and small trees show each kind of
// finding.
#include "LayerCheck.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no error, so the caller has to
// notice the missing text itself.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// For notes that should parse without complaint. A problem fails the test but the table is still
// returned, and front() is evaluated only when the expectation fails, so it never touches an empty
// vector.
LayerCheck::Table Parse(const std::string& notes) {
    std::vector<std::string> problems;
    LayerCheck::Table table = LayerCheck::ParseTable(notes, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return table;
}

TEST(LayerCheckTest, TheGameKeepsToItsOwnTable) {
    // Every include under src/ is one the architecture notes allow, and the notes have no cycle.
    const LayerCheck::Table table =
        Parse(ReadFile(std::string(BUSPIER_SOURCE_DIR) + "/ARCHITECTURE.md"));
    // Missing notes or an unread layer section would leave these rows out; stopping here keeps
    // that from showing up as findings about the source tree.
    ASSERT_TRUE(table.count("platform"));
    ASSERT_TRUE(table.count("screens/main"));
    const std::vector<std::string> findings =
        LayerCheck::Check(std::string(BUSPIER_SOURCE_DIR) + "/src", table);
    for (const std::string& f : findings) ADD_FAILURE() << f;
}

// Tables before and after the layer section act as decoys. The screens/b row leaves out mid
// although screens/a lists it, which the case on listed folders relies on.
const char* kNotes = R"(# Notes
| folder | what | may include |
|---|---|---|
| `other` | not the layer section | `anything` |

## Layers

| folder | what it holds | may include |
|---|---|---|
| `low` | the floor | |
| `mid` | the middle | `low` |
| `screens/a` | screens | `mid` `low` |
| `screens/b` | more screens | `screens/a` `low` |

## After
| `late` | also not a layer | |
)";

TEST(LayerCheckTest, FindingsOnSmallTrees) {
    // Each tree holds low/base.h plus the files of the case; the findings must be exactly these.
    struct Case {
        const char* scenario;
        std::vector<std::pair<std::string, std::string>> files;
        // Compared whole and in order, so a case must list include findings ahead of the cycle
        // they cause.
        std::vector<std::string> findings;
    };
    // Included files need not exist: the first case never writes mid/m.h or screens/a/w.h. In the
    // second, mid/m.h makes an allowed include of low, yet that closes the circle low -> mid ->
    // low.
    const std::vector<Case> cases = {
        {"includes down the table, beside the file and of the system pass",
         {{"mid/m.cpp",
           "#include \"mid/m.h\"\n#include \"low/base.h\"\n#include \"m2.h\"\n"
           "#include <vector>\n#include \"glm/glm.hpp\"\n"},
          {"screens/b/v.cpp", "#include \"screens/a/w.h\"\n  #  include \"low/base.h\"\n"}},
         {}},
        {"an include up the table names the file, the line and the target",
         {{"low/bad.cpp", "// first\n#include \"mid/m.h\"\n"},
          {"mid/m.h", "#include \"low/base.h\"\n"}},
         {"low/bad.cpp:2: low may not include mid/m.h", "include cycle: low -> mid -> low"}},
        {"a row allows only what it lists, not what its listed folders may include",
         {{"screens/b/v.cpp", "#include \"mid/m.h\"\n"}, {"mid/m.h", ""}},
         {"screens/b/v.cpp:1: screens/b may not include mid/m.h"}},
        {"two-part folders are told apart",
         {{"screens/a/w.cpp", "#include \"screens/b/v.h\"\n"},
          {"screens/b/v.h", "#include \"screens/a/w.h\"\n"}},
         {"screens/a/w.cpp:1: screens/a may not include screens/b/v.h",
          "include cycle: screens/a -> screens/b -> screens/a"}},
        {"a folder without a row is reported once",
         {{"extra/x.cpp", "#include \"low/base.h\"\n"}, {"extra/y.h", ""}},
         {"extra: a folder with sources but no row in the table"}},
    };
    const LayerCheck::Table table = Parse(kNotes);
    // Only rows between the layer heading and the next heading count.
    EXPECT_FALSE(table.count("other"));
    EXPECT_FALSE(table.count("late"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // A new directory for each case keeps one tree's files out of the next one's findings.
        TempDir dir;
        std::vector<std::pair<std::string, std::string>> files = c.files;
        files.emplace_back("low/base.h", "#pragma once\n");
        for (const auto& [path, text] : files) {
            const fs::path file = fs::path(dir.Path()) / path;
            // An ofstream does not create missing folders.
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the check reads it.
            std::ofstream(file) << text;
        }
        EXPECT_EQ(LayerCheck::Check(dir.Path(), table), c.findings);
    }
}

TEST(LayerCheckTest, ATableThatAllowsACircleIsRejected) {
    // Even with no file including anything, a table row pair that allows each other is a cycle;
    // a row naming a folder without its own row is a problem of the table.
    std::vector<std::string> problems;
    // The repeated row for a is dropped, not merged: had its empty list replaced the first, a
    // would no longer allow b and the cycle expected below would vanish.
    const LayerCheck::Table table = LayerCheck::ParseTable(
        "## Layers\n| `a` | x | `b` |\n| `b` | y | `a` `c` |\n| `a` | again | |\n", problems);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "layer table: a row must name one new folder: | `a` | again | |",
                            "layer table: b may include c, which has no row"}));
    TempDir dir;
    // An empty folder a is the whole tree, so the cycle can come only from the table.
    fs::create_directories(fs::path(dir.Path()) / "a");
    EXPECT_EQ(LayerCheck::Check(dir.Path(), table),
              (std::vector<std::string>{"layer table cycle: a -> b -> a"}));
}

}  // namespace
