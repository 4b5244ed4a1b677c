#pragma once
// ColourAssist: the colour-assist switch and the symbol it puts on a board piece, so a player
// who tells colours apart poorly tells the pieces apart by shape. The puzzles call Mark where a
// piece takes its colour; the settings screen calls SetOn. The switch lives in the profile
// (PlayerInfoCtrl), off by default. A change reaches every mark on a running board by the next
// frame (each mark compares the switch's generation). A colour outside 0..9 logs one error and
// hides the piece's symbol; kNoColour hides it quietly. Main thread only.
#include <glm/glm.hpp>

#include <string>

class GameObject;

// Where a piece wears its symbol, in the holder's local space.
struct AssistMarkPlace {
    glm::vec3 position{0, 1, 0};
    glm::vec3 rotation{90, 0, 0};  // Euler degrees; the default lies flat, facing up
    float size = 0.5f;             // world units, square
};

class ColourAssist {
public:
    // The child that carries the symbol.
    static constexpr const char* kMarkName = "ColourAssistMark";
    // A piece whose colour the player must not see yet (a hidden passenger) wears no symbol.
    static constexpr int kNoColour = -1;

    // "Sprite/ColourAssist/<colour>"; colour 0..9.
    static std::string SymbolPath(int colour);
    static bool IsOn();
    // Stores the switch and tells every mark to show or hide its symbol.
    static void SetOn(bool on);
    // Bumped by each SetOn; a mark that saw an older value looks again.
    static int Generation();
    static void ResetStatics();

    // Puts the symbol of `colour` on `holder` (creating its mark child once, moving it to
    // `place`) and shows it while the switch is on.
    static void Mark(GameObject& holder, int colour, const AssistMarkPlace& place);
    // The symbol the first mark in `holder`'s subtree shows now ("" when none shows).
    static std::string ShownSymbol(const GameObject& holder);
};
