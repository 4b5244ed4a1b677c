#pragma once
// ShipRules: the special states of ship-mode passengers as plain decisions: which neighbour
// cells a chain or bomb watches, how a curtain flips, how many chains are left, how a bomb
// counts down, how ice cracks, how a hidden colour shows, when a passenger is able to go, what
// a tap does, and what the stuck check rescues. ShipRoleInstance and ShipGameLogic apply the
// answers to the scene; tests call these directly. Pure functions, any thread; out-of-range
// input (an unknown colour, a count past its end) gives a neutral answer, never a crash.
#include "config/ShipLevelCfg.h"
#include "ship/PathGrid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ShipRules {

// Ice cracks after which a frozen passenger takes taps.
constexpr int kThawCracks = 5;
// Blocking kinds of the able-to-go summary; 0 covers chains and passengers that are not blocked.
constexpr int kNotBlocked = 0;
constexpr int kBlockedByCurtain = 1;
constexpr int kBlockedByIce = 2;

// The neighbour cells a chained or bomb passenger watches: left, right, up, down, those inside
// the grid, in that order.
std::vector<GridPoint> NeighbourCells(GridPoint cell, int gridX, int gridY);

// One watched neighbour as an evaluation sees it.
struct Side {
    int departures = 0;        // departures seen from that cell
    bool walkableNow = false;  // a refilled cell does not count while it is occupied
};

// Whether some side has seen a departure and is free now.
bool AnySideCleared(const std::vector<Side>& sides);

// Moves left on the bomb when the passenger is bound to its cell: the timer when some neighbour
// holds a passenger at that moment, else -1 (no bomb).
int InitialBombSteps(int bombTimer, bool neighbourHeld);

// Whether a departure beside this passenger is counted for its side.
bool CountsDepartures(int chainCount, int bombTimer);

// Curtain: 0 (none or removed) stays; 1 (closed) and 2 (open) flip unless this is the start.
int NextCurtainState(int boxState, bool initCheck);
struct CurtainLook {
    bool closedShown = false;
    bool openShown = false;
    bool bodyShown = true;
};
CurtainLook CurtainLookFor(int boxState);

// Chains left: 0 when not chained, else 2 minus the cleared sides, not below 0.
int ChainCount(bool chained, const std::vector<Side>& sides);
// The chain picture for that count, empty when the chain is gone.
std::string ChainPicture(int chainCount);

struct Bomb {
    int steps = -1;          // moves left; -1 no live bomb
    bool lit = false;        // a neighbour has cleared once
    bool litBefore = false;  // already lit at an earlier evaluation
};
struct BombTurn {
    Bomb bomb;
    bool shown = false;     // the bomb picture is shown
    bool counting = false;  // lit: pulse, number, flame
    bool warning = false;   // two moves or fewer left
    bool explodes = false;  // the count has reached 0
};
// One evaluation of the bomb; `sideCleared` is AnySideCleared for its neighbours now.
BombTurn EvaluateBomb(const Bomb& bomb, bool sideCleared);

struct Crack {
    int frozenCount = 0;  // after the step
    bool iceShown = false;
    int picture = 0;  // "Sprite/ice" + picture, 1..4; 0 when the ice is gone
};
// One crack step; none for a passenger that is not frozen.
std::optional<Crack> CrackStep(bool frozen, int frozenCount);
// Whether the ice still refuses taps.
bool IceHolds(bool frozen, int frozenCount);

// What the stuck check does to a blocked passenger: a closed curtain goes for good, ice that
// still holds melts (count 5, then one crack step, which hides it).
struct Rescue {
    int boxState = 0;
    int frozenCount = 0;
    bool curtainRemoved = false;
    bool thawed = false;
};
Rescue StuckRescue(int boxState, bool frozen, int frozenCount);

struct CanGo {
    bool able = false;
    int kind = kNotBlocked;
};
// The able-to-go summary the stuck check reads.
CanGo CanGoSummary(int boxState, bool frozen, int frozenCount, int chainCount, int animState);

// Able to go at an evaluation: row 0 always; elsewhere no chain and a walk to some exit
// (asked only then).
bool AbleToGo(int row, int chainCount, const std::function<bool()>& exitReachable);

enum class TapAnswer { Ignore, Refuse, Go };
struct TapFacts {
    bool busy = false;  // walking, gliding out of a tunnel, or already off its cell
    int boxState = 0;
    bool frozen = false;
    int frozenCount = 0;
    int row = 0;
    int chainCount = 0;
};
// What a tap does; the walk is searched only when the rest allows it.
TapAnswer AnswerTap(const TapFacts& facts, const std::function<bool()>& walkExists);

// What the stuck check decides once nobody on the board can move: rescue the last passenger
// behind a closed curtain, else the first behind ice, else lose.
struct StuckVerdict {
    enum class Kind { GoesOn, Rescue, Lose };
    Kind kind = Kind::GoesOn;
    size_t rescued = 0;  // index of the passenger to rescue
};
// Asks the summaries in order and stops at the first passenger able to go.
StuckVerdict StuckCheck(size_t passengers, const std::function<CanGo(size_t)>& summaryOf);

// What a passenger's materials show.
struct Look {
    glm::vec4 tint{1};
    glm::vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 0.45f;
    bool emission = false;
    glm::vec4 emissionColor{0};
    float glossiness = 0;
};
struct ColourDisplay {
    Look look;
    bool questionShown = false;
    bool reservedShown = false;
    bool revealed = false;  // the hidden colour is known for good
};
// The colour display: a hidden passenger not yet able to go shows grey with a question mark;
// anyone else shows its colour, with the thin coloured outline while not able and the wide
// black one once able.
ColourDisplay ColourDisplayFor(const Look& current, const ShipRole& role, int animState);
// The wide black outline of a passenger able to go.
Look AbleOutline(Look look);

}  // namespace ShipRules
