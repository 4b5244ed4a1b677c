#pragma once
// BackKey: what Escape on the desktop and the back key on Android do. The topmost open view
// that has a component implementing IBackHandler gets the press; a dialog closes itself, the
// in-game screen asks whether to give up the level. A press that no view takes does nothing.
// Main thread.

class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    // True when the press was used; false lets the view below have it.
    virtual bool OnBack() = 0;
};

namespace BackKey {
// Hands one press to the topmost view that takes it. True when one did.
bool Press();
}  // namespace BackKey
