// Ship taps as QA writes them: "x:y" cells, comma separated.
#include "ship/ShipTapList.h"

#include <gtest/gtest.h>

namespace {

TEST(ShipTapListTest, ReadsCellsAndNamesTheBadEntry) {
    // Each case: the text, the cells read (x*10+y) or the error.
    struct Case {
        const char* text;
        std::vector<int> cells;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"2:1,0:3", {21, 3}, ""},
        {"10:0", {100}, ""},
        {"", {}, ""},
        {"2:1,,0:3", {}, "taps: entry 2 \"\" is not x:y"},
        {"2-1", {}, "taps: entry 1 \"2-1\" is not x:y"},
        {"bus3", {}, "taps: entry 1 \"bus3\" is not x:y"},
        {"1:2x", {}, "taps: entry 1 \"1:2x\" is not x:y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ShipTapParse p = ParseShipTaps(c.text);
        EXPECT_EQ(p.error, c.error);
        std::vector<int> cells;
        for (const ShipTap& t : p.taps) cells.push_back(t.x * 10 + t.y);
        EXPECT_EQ(cells, c.cells);
    }
    EXPECT_EQ(FormatShipTap({4, 2}), "4:2");
}

}  // namespace
