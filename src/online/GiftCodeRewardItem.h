#pragma once
// GiftCodeRewardItem: one understood grant of a gift code: a catalog item id and an amount
// above 0. Plain data.
#include <cstdint>

namespace Kelto {

struct GiftCodeRewardItem {
    int32_t ItemId = 0;
    int32_t Amount = 0;
    bool operator==(const GiftCodeRewardItem&) const = default;
};

}  // namespace Kelto
