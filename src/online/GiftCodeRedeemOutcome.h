#pragma once
// GiftCodeRedeemOutcome: what a gift-code redemption ended with: success, the text to show, and
// the grants in the order the reply listed them. Plain data.
#include "online/GiftCodeRewardItem.h"

#include <string>
#include <vector>

namespace Kelto {

struct GiftCodeRedeemOutcome {
    bool IsSuccess = false;
    std::string Message;
    std::vector<GiftCodeRewardItem> Rewards;
};

}  // namespace Kelto
