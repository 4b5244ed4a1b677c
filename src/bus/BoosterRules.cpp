/*
 * Works out new colour orders from plain lists, and the helicopter's yaw. ReorderPassengerColors
 * fills the head of the queue from the slot buses and sends the next stretch through
 * GroupByFirstAppearance. The two draws take their random source as a parameter and cope with
 * numbers outside the range they asked for.
 */
#include "bus/BoosterRules.h"

#include <algorithm>
#include <cmath>

namespace BoosterRules {

// {2, 5, 2, 1, 5} gives the order {2, 5, 1} and the result {2, 2, 5, 5, 1}.
std::vector<int> GroupByFirstAppearance(const std::vector<int>& colors) {
    std::vector<int> order;
    for (int c : colors) {
        if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
    std::vector<int> grouped;
    grouped.reserve(colors.size());
    for (int c : order) {
        grouped.insert(grouped.end(), std::count(colors.begin(), colors.end(), c), c);
    }
    return grouped;
}

// With one bus of colour 0 and two free seats, old queue {1, 0, 2, 1} and limit 4, the seats give
// {0, 0}, {1, 2} follows as the grouped front and {1} is the rest. The result is one longer than
// the old queue, because the second seat found no passenger to take out.
std::vector<int> ReorderPassengerColors(const std::vector<SlotBus>& slots,
                                        std::vector<int> oldColors, int limit) {
    std::vector<int> list;
    const auto full = [&] { return static_cast<int>(list.size()) >= limit; };
    // The waiting buses' free seats come first, each taking one passenger of its colour out of
    // the old queue where there is one.
    for (const SlotBus& bus : slots) {
        for (int k = 0; k < bus.onboardCount && !full(); ++k) {
            list.push_back(bus.color);
            auto it = std::find(oldColors.begin(), oldColors.end(), bus.color);
            if (it != oldColors.end()) oldColors.erase(it);
        }
        if (full()) break;
    }
    if (!full()) {
        // The subtraction cannot wrap, since a list that is not full is shorter than limit.
        const size_t m = std::min(oldColors.size(), static_cast<size_t>(limit) - list.size());
        const std::vector<int> front(oldColors.begin(), oldColors.begin() + m);
        oldColors.erase(oldColors.begin(), oldColors.begin() + m);
        const std::vector<int> grouped = GroupByFirstAppearance(front);
        list.insert(list.end(), grouped.begin(), grouped.end());
    }
    list.insert(list.end(), oldColors.begin(), oldColors.end());
    return list;
}

// The pools come by value because each draw removes an entry. A seat type without a pool gets an
// empty one and its bus keeps its colour.
std::vector<int> DrawShuffledColors(std::map<int, std::vector<int>> pools,
                                    const std::vector<int>& seatTypes,
                                    const std::vector<int>& ownColors, const Range& range) {
    std::vector<int> colors;
    for (size_t i = 0; i < seatTypes.size(); ++i) {
        const int own = i < ownColors.size() ? ownColors[i] : 0;
        std::vector<int>& pool = pools[seatTypes[i]];
        if (pool.empty()) {
            colors.push_back(own);
            continue;
        }
        const int n = static_cast<int>(pool.size());
        // A source that returns n itself is pulled back to the last entry.
        const int k = std::clamp(range(0, n), 0, n - 1);
        colors.push_back(pool[k]);
        pool.erase(pool.begin() + k);
    }
    return colors;
}

int DrawOtherColor(const std::vector<int>& candidates, int current, const Range& range) {
    const auto other =
        std::find_if(candidates.begin(), candidates.end(), [&](int c) { return c != current; });
    if (other == candidates.end()) return current;
    const int n = static_cast<int>(candidates.size());
    // A scripted source could keep naming `current`; after many misses take the first other.
    for (int misses = 0; misses < 1000; ++misses) {
        const int k = range(0, n);
        if (k >= 0 && k < n && candidates[k] != current) return candidates[k];
    }
    return *other;
}

// The signs of dx and dz do not matter: (3, 4) gives acos(0.6) - 90, about -36.9, and (1, 0) gives
// -90. The clamp keeps rounding from pushing acos out of its domain.
float HelicopterYaw(float dx, float dz) {
    const float len = std::sqrt(dx * dx + dz * dz);
    if (len <= 0) return 0;
    if (dx == 0) return 180;
    constexpr float kDegrees = 57.29577951308232f;
    return std::acos(std::clamp(std::abs(dx) / len, 0.0f, 1.0f)) * kDegrees - 90.0f;
}

}  // namespace BoosterRules
