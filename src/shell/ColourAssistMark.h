#pragma once
// ColourAssistMark: the symbol of one piece's colour, on the SpriteRenderer of its own object
// (the child ColourAssist::Mark makes). Shows the symbol while colour assist is on, nothing
// while it is off, and follows the switch within a frame. Main thread only.
#include "platform/core/Component.h"

#include <string>

class ColourAssistMark : public Component {
public:
    // Shows `colour`'s symbol (0..9) or, outside that, none.
    void SetColour(int colour);
    int Colour() const { return colour; }
    // The sprite path drawn now; "" when hidden.
    const std::string& Shown() const { return shown; }

    const char* TypeName() const override { return "ColourAssistMark"; }
    void Update(float dt) override;

private:
    void Apply();

    int colour = -1;
    int seenGeneration = -1;
    std::string shown;
};
