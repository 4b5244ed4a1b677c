#pragma once
// BoosterRules: the arithmetic of the colour boosters that needs no scene: the bus shuffle
// within each seat type, the passenger re-order (the waiting buses' colours first, then the
// front of the old queue grouped by colour, then the rest as it stood) and the draw of a
// flashing colour. ColorBoosters, BusEx and PassengerEx call these; tests call them directly.
// Pure functions, any thread; bad input (an empty pool, no other colour) gives the neutral
// answer (the colour kept), never a crash or an endless draw.
#include <functional>
#include <map>
#include <vector>

namespace BoosterRules {

// How many entries the re-order brings to the front: the waiting buses' seats, then the
// grouped front of the old queue.
constexpr int kResetPassengerColorCount = 30;

using Range = std::function<int(int, int)>;

// A bus standing in (or driving to) a slot, as the re-order sees it.
struct SlotBus {
    int color = 0;
    int onboardCount = 0;  // seats not yet promised
};

// Each colour of `colors` in the order it first occurs, repeated as often as it occurs.
std::vector<int> GroupByFirstAppearance(const std::vector<int>& colors);

// The new queue colours, head first. `slots` are the slot buses in slot order (null entries
// left out by the caller); `oldColors` the queue's colours when the booster started.
std::vector<int> ReorderPassengerColors(const std::vector<SlotBus>& slots,
                                        std::vector<int> oldColors,
                                        int limit = kResetPassengerColorCount);

// The bus shuffle: bus i (seat type seatTypes[i], colour ownColors[i]) takes a colour drawn
// uniformly from its seat type's pool, and the drawn entry leaves the pool. A bus whose pool is
// empty keeps its own colour.
std::vector<int> DrawShuffledColors(std::map<int, std::vector<int>> pools,
                                    const std::vector<int>& seatTypes,
                                    const std::vector<int>& ownColors, const Range& range);

// An entry of `candidates` other than `current`, drawn uniformly until one differs; `current`
// itself when no entry differs.
int DrawOtherColor(const std::vector<int>& candidates, int current, const Range& range);

// Yaw in degrees of the helicopter flying segment d (x and z used).
float HelicopterYaw(float dx, float dz);

}  // namespace BoosterRules
