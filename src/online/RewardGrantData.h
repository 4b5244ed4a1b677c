#pragma once
// RewardGrantData: the total of each catalog item id a server reward grants. Adding an amount
// of 0 or less does nothing; totals saturate at the largest count instead of overflowing.
// Plain data.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace Kelto {

struct RewardGrantData {
    std::map<int32_t, int32_t> ItemCounts;

    void Add(int32_t itemId, int64_t amount) {
        if (amount <= 0) return;
        const int64_t total = static_cast<int64_t>(ItemCounts[itemId]) + amount;
        ItemCounts[itemId] =
            static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    }
    bool Empty() const { return ItemCounts.empty(); }
};

}  // namespace Kelto
