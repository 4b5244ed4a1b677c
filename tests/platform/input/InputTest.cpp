#include "platform/input/Input.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

class InputTest : public EngineFixture {
protected:
    // One letter per touch of the frame: B began, M moved, S stationary, E ended, C canceled;
    // "-" for no touch.
    std::string Phases() const {
        std::string out;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            switch (Input::GetTouch(i).phase) {
                case TouchPhase::Began:
                    out += 'B';
                    break;
                case TouchPhase::Moved:
                    out += 'M';
                    break;
                case TouchPhase::Stationary:
                    out += 'S';
                    break;
                case TouchPhase::Ended:
                    out += 'E';
                    break;
                case TouchPhase::Canceled:
                    out += 'C';
                    break;
            }
        }
        return out.empty() ? "-" : out;
    }
};

// Scripted events per frame and the phase of touch 0 seen in each frame.
TEST_F(InputTest, PhasesOverFrames) {
    struct Step {
        std::vector<char> events;  // b = begin, m = move (to a new place), s = move to the same
                                   // place, e = end; all on finger 0
        const char* phases;
    };
    struct Case {
        const char* what;
        std::vector<Step> frames;
    } cases[] = {
        {"tap", {{{'b'}, "B"}, {{'e'}, "E"}, {{}, "-"}}},
        {"hold", {{{'b'}, "B"}, {{}, "S"}, {{}, "S"}, {{'e'}, "E"}}},
        {"drag", {{{'b'}, "B"}, {{'m'}, "M"}, {{}, "S"}, {{'m', 'm'}, "M"}, {{'e'}, "E"}}},
        {"a move to the same place is no move", {{{'b'}, "B"}, {{'s'}, "S"}, {{'e'}, "E"}}},
        {"press and release in one frame are seen apart",
         {{{'b', 'e'}, "B"}, {{}, "E"}, {{}, "-"}}},
        {"press, move, release in one frame keep their order",
         {{{'b', 'm', 'e'}, "B"}, {{}, "E"}, {{}, "-"}}},
        {"a quick second tap waits its turn",
         {{{'b', 'e', 'b', 'e'}, "B"}, {{}, "E"}, {{}, "B"}, {{}, "E"}, {{}, "-"}}},
        {"a lost release: the old touch is canceled, the new one begins next frame",
         {{{'b'}, "B"}, {{'b'}, "C"}, {{}, "B"}, {{'e'}, "E"}}},
        {"a release without a press and a hover are ignored", {{{'e', 'm'}, "-"}, {{}, "-"}}},
    };
    for (const Case& c : cases) {
        driver.reset();  // a fresh engine per case
        driver = std::make_unique<HeadlessDriver>(options);
        float x = 100;
        int frame = 0;
        for (const Step& step : c.frames) {
            for (char e : step.events) {
                if (e == 'b') Driver().TouchBegin({x, 200});
                if (e == 'm') Driver().TouchMove({x += 10, 200});
                if (e == 's') Driver().TouchMove({x, 200});
                if (e == 'e') Driver().TouchEnd({x, 200});
            }
            Driver().StepFrame();
            EXPECT_EQ(Phases(), step.phases) << c.what << ", frame " << frame;
            ++frame;
        }
    }
}

// Positions and deltas: a drag's delta is the sum of the frame's moves, the release position is
// kept, and the first touch position is remembered after the touch is gone.
TEST_F(InputTest, PositionsAndDeltas) {
    Driver().TouchBegin({10, 20});
    Driver().StepFrame();
    EXPECT_EQ(Input::FirstTouchPosition(), glm::vec2(10, 20));
    Driver().TouchMove({15, 20});
    Driver().TouchMove({18, 26});
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(8, 6));
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    Driver().TouchEnd({30, 40});
    Driver().StepFrame();
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));
    Driver().StepFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::FirstTouchPosition(), glm::vec2(30, 40));
}

// Two fingers are tracked apart; when the first lifts, the second becomes touch 0.
TEST_F(InputTest, TwoFingers) {
    Driver().TouchBegin({10, 10}, 0);
    Driver().TouchBegin({50, 50}, 1);
    Driver().StepFrame();
    EXPECT_EQ(Phases(), "BB");
    Driver().TouchEnd({10, 10}, 0);
    Driver().TouchMove({60, 50}, 1);
    Driver().StepFrame();
    EXPECT_EQ(Phases(), "EM");
    Driver().StepFrame();
    EXPECT_EQ(Phases(), "S");
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::FirstTouchPosition(), glm::vec2(60, 50));
}

// The safe area is the whole screen until the host sets one.
TEST_F(InputTest, ScreenAndSafeArea) {
    EXPECT_EQ(Screen::Width(), 768);
    EXPECT_EQ(Screen::Height(), 1425);
    GetEngine().GetInput().screenHeight = 1600;
    EXPECT_EQ(Screen::SafeArea().height, 1600);
    InputState& in = GetEngine().GetInput();
    in.safeArea = {0, 40, 768, 1500};
    in.safeAreaSet = true;
    EXPECT_EQ(Screen::SafeArea().y, 40);
    EXPECT_EQ(Screen::SafeArea().height, 1500);
}

// An interface layer that claims the top half of the screen.
class TopHalf : public ScreenHitTarget {
public:
    bool IsScreenPointOver(glm::vec2 p) const override { return p.y > 712; }
};

// Points over a registered hit target are claimed; after it leaves, nothing is.
TEST_F(InputTest, HitTargetsClaimScreenPoints) {
    TopHalf top;
    EXPECT_FALSE(Input::IsOverHitTarget({100, 1000}));
    Input::AddHitTarget(&top);
    Input::AddHitTarget(&top);  // twice is once
    EXPECT_TRUE(Input::IsOverHitTarget({100, 1000}));
    EXPECT_FALSE(Input::IsOverHitTarget({100, 100}));
    Input::RemoveHitTarget(&top);
    EXPECT_FALSE(Input::IsOverHitTarget({100, 1000}));
}

}  // namespace
