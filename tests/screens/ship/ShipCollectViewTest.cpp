/*
 * Checks the island album: how entries are numbered, where the list starts, and what each entry
 * shows for the saved progress. The number and scroll rules are static functions tested with plain
 * values and no engine. The view test needs a canvas, stores the progress string, opens the album
 * and reads the entries' child objects after a few frames.
 */
#include "screens/ship/ShipCollectView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerInfoCtrl.h"
#include "screens/ship/ShipCollectViewItem.h"
#include "support/EngineFixture.h"
#include "support/TapUi.h"

#include <gtest/gtest.h>

namespace {

// Album numbers have at least three digits.
TEST(ShipCollectViewItemNumbers, ThreeDigits) {
    struct Case {
        int n;
        const char* text;
    };
    for (const Case& c :
         {Case{7, "No.007"}, Case{12, "No.012"}, Case{123, "No.123"}, Case{1234, "No.1234"}}) {
        // Padding only fills up to three digits and never cuts: 7 becomes "No.007" and 1234 stays
        // "No.1234".
        EXPECT_EQ(ShipCollectViewItem::NumberText(c.n), c.text);
    }
}

// Where the list opens: by the reached entries, or near the end for the last few.
TEST(ShipCollectViewScroll, ScrollY) {
    struct Case {
        int reached, entries, pictures;
        float grid, y;
    };
    // The values for 0, 1 and 3 fit (reached - 1) * 500, giving -500, 0 and 1000, so a count of 0
    // is not clamped. Entries 7 and 12 both give 140, so near the end the result no longer depends
    // on the entry reached.
    for (const Case& c :
         {Case{1, 12, 12, 1060, 0}, Case{3, 12, 12, 1060, 1000}, Case{7, 12, 12, 1060, 140},
          Case{12, 12, 12, 1060, 140}, Case{0, 12, 12, 1060, -500}}) {
        EXPECT_EQ(ShipCollectView::ScrollY(c.reached, c.entries, c.pictures, c.grid), c.y)
            << c.reached;
    }
}

class ShipCollectViewTest : public EngineFixture {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
};

// Pictures before the current one are uncovered, the current one shows its cover and
// percentage, the later ones are covered; the close button closes the album.
TEST_F(ShipCollectViewTest, EntriesShowTheirState) {
    // The part before the dash is the 0-based picture and the part after it the crystals it has,
    // so it has to be stored before the album opens.
    PlayerInfoCtrl::SetShipCollectIndex("2-15");  // picture 3 (needs 30) half done
    ShipCollectView* view = ShipCollectView::OpenView();
    ASSERT_NE(view, nullptr);
    Driver().StepFrames(3);
    // Fatal on a mismatch, because the loop below indexes the items directly.
    ASSERT_EQ(view->Items().size(), 12u);
    struct Expect {
        bool mask;
        bool text;
        float fill;
    };
    // Entry 2 has 15 of 30 crystals, hence a fill of 0.5 and the text. Uncovered entries expect a
    // fill of 1 on a mask that is switched off, and the later entry has a full cover without a
    // percentage.
    const Expect want[] = {
        {false, false, 1}, {false, false, 1}, {true, true, 0.5f}, {true, false, 1}};
    for (int k = 0; k < 4; ++k) {
        GameObject& item = view->Items()[k]->gameObject();
        EXPECT_EQ(item.FindChild("Offset/Mask")->ActiveSelf(), want[k].mask) << k;
        EXPECT_EQ(item.FindChild("Offset/ProgText")->ActiveSelf(), want[k].text) << k;
        // Read even where the mask is inactive, so FindChild has to find inactive children as
        // well.
        EXPECT_FLOAT_EQ(item.FindChild("Offset/Mask")->GetComponent<Image>()->FillAmount(),
                        want[k].fill)
            << k;
        // Shown numbers are 1-based: entry 0 reads "No.001".
        EXPECT_EQ(item.FindChild("Offset/NumBg/NumText")->GetComponent<Text>()->GetText(),
                  ShipCollectViewItem::NumberText(k + 1));
    }
    EXPECT_EQ(view->Items()[2]
                  ->gameObject()
                  .FindChild("Offset/ProgText")
                  ->GetComponent<Text>()
                  ->GetText(),
              "50%");
    ASSERT_TRUE(TapUi(Driver(), "Canvas/ShipCollectView/Close"));
    Driver().StepFrame();
    EXPECT_EQ(ShipCollectView::Instance(), nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

}  // namespace
