#pragma once
// GameScreenRules: the arithmetic of the in-game and result screens as pure functions, so that
// the screens only show what these give. No state; any thread.
#include <array>

namespace GameScreenRules {

// The in-game level picture: floor(rate x 100), within 0..100 (0.999 shows 99).
int FloorPercent(float rate);
// The fail screen's level picture: rate x 100 rounded half to even, and 99 where that gives 100
// (a level that is lost is never shown complete).
int GiveUpPercent(float rate);
// The height above the canvas's bottom edge where the in-game level picture sits.
float PictureHeight(float canvasHeight);
// The skin the offer at the start of level index `curLevel` proposes: on a level listed for
// offers, the highest skin that is locked and whose price is within `coins`; -1 for none.
// `unlocked[i]` tells whether skin i is the player's.
int SkinToOffer(int curLevel, int coins, const std::array<bool, 6>& unlocked);

}  // namespace GameScreenRules
