#pragma once
// BusRules: the arithmetic of the main-mode board that needs no scene: queue places, facing
// angles, the drive around the board after a wall, the passengers-left digits, the colour
// shuffle and the cup choice. GameLogic, BusEx and PassengerEx call these; tests call them
// directly. Pure functions, any thread; bad input (an empty list, a negative count) gives an
// empty or neutral answer, never a crash.
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace BusRules {

// Number of passengers that stand visibly in the queue; the rest wait hidden at the spawn.
constexpr int kVisibleQueue = 18;
// Places 0..11 stand in the row beside the slots, 12..17 in the column after the corner.
constexpr int kRowPlaces = 12;
constexpr int kSlotCount = 8;
constexpr int kVipSlot = 0;
constexpr float kNoTarget = 999;  // x of a waypoint slot that holds no waypoint

// The waypoints of queue place `index` (0 = head). On the first walk the row places go round
// the corner first.
std::vector<glm::vec3> QueuePlacePath(int index, bool initMove, const glm::vec3& boardPos,
                                      const glm::vec3& cornerPos);

// Spawn position of passenger `index` of a new queue (local to the passenger container).
glm::vec3 SpawnPosition(int index, const glm::vec3& bornPos);

// Yaw in degrees of a bus following a segment d (x and z used): 0 faces +z, 90 faces +x.
float BusYaw(const glm::vec3& d);
// Yaw in degrees of a walking passenger on segment d.
float PassengerYaw(const glm::vec3& d);

// Outside the board limits, where a bus that has its path stops driving straight.
bool IsOutsideBoard(const glm::vec3& position);

enum class WallSide { None, Left, Right, Top, Bottom };
// Which wall an object name stands for: it must contain "Wall"; the ending picks the side.
// A "Wall" without a known ending counts as the top wall (no side point).
WallSide WallSideOf(std::string_view objectName);

// Path from the wall to the slot: side point(s) by wall side, then the slot's corner and the
// slot itself.
std::vector<glm::vec3> WallPath(WallSide side, float busX, const glm::vec3& leftPoint,
                                const glm::vec3& rightPoint, const glm::vec3& corner,
                                const glm::vec3& slot);

struct LeftCountDigits {
    int units = 0;
    bool showTens = false;
    int tens = 0;
    bool showHundreds = false;
    int hundreds = 0;
};
// The three digits of the passengers-left counter (at most 999 shown).
LeftCountDigits PassengersLeftDigits(int count);

// A permutation of 0..9 drawn by repeated uniform draws in [0, 10), keeping unseen values.
std::array<int, 10> DrawColorPermutation(const std::function<int(int, int)>& range);

// Pieces that carry a cup: `cupCount` distinct piece numbers, never a tunnel. Stops early when
// every piece that may carry one is chosen; none when no piece may.
std::vector<int> ChooseCupPieces(const std::vector<bool>& isTunnel, int cupCount,
                                 const std::function<int(int, int)>& range);

}  // namespace BusRules
