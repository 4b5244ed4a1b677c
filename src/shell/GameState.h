#pragma once
// Puts every static controller of the game back to its fresh-start state. Tests call it before
// each case; nothing in the game itself does.
void ResetGameState();
