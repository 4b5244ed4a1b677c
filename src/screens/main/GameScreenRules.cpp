/*
 * Computes the percentages, the picture height and the skin offer for the level screens from the
 * arguments and fixed constants alone.
 */
#include "screens/main/GameScreenRules.h"

#include "common/PublicConst.h"

#include <algorithm>
#include <cmath>

namespace GameScreenRules {

namespace {
constexpr float kPictureHeightRate = 0.21894737f;
}

int FloorPercent(float rate) {
    // Written as a negation so that NaN also gives 0 and never reaches the cast to int.
    if (!(rate > 0)) return 0;
    // The rate arrives as a float: 0.29f x 100 must still read 29, not 28.
    const double scaled = static_cast<double>(rate) * 100.0;
    // 0.29f times 100 is about 28.9999992; the small addend lifts it past 29 before the floor,
    // while 99.9 still gives 99.
    return std::clamp(static_cast<int>(std::floor(scaled + 1e-6)), 0, 100);
}

int GiveUpPercent(float rate) {
    if (!(rate > 0)) return 0;
    const int p = static_cast<int>(std::nearbyint(static_cast<double>(rate) * 100.0));
    return std::clamp(p, 0, 99);
}

float PictureHeight(float canvasHeight) {
    return canvasHeight * kPictureHeightRate;
}

int SkinToOffer(int curLevel, int coins, const std::array<bool, 6>& unlocked) {
    const auto& levels = PublicConst::OpenBuySkinTipLevel;
    if (std::find(levels.begin(), levels.end(), curLevel + 1) == levels.end()) return -1;
    // Runs from the highest skin down, so the first match is the one to offer.
    for (int i = PublicConst::SkinMax - 1; i >= 0; --i) {
        if (!unlocked[i] && PublicConst::CarPrice[i] <= coins) return i;
    }
    return -1;
}

}  // namespace GameScreenRules
