#pragma once
// PieceRules: the arithmetic of the special board pieces and of a board that can no longer
// move, with no scene: the count digits of tunnels and sliders, the slider's ride, which cage
// a departing key opens, which pieces of a level file can be played, and how a stuck board
// ends. TunnelEx, SliderEx, KeyCageBook, the pier and the level reader call these; tests call
// them directly. Pure functions, any thread; bad input gives a neutral answer, never a crash.
#include "bus/BusPiece.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace PieceRules {

// Template of the key or cage of "TunnelType" 3..8 ("Prefab/KeyAndCage/GoldKey" ...); empty
// for any other type.
std::string KeyOrCagePath(int tunnelType);
// Key types are odd (3, 5, 7), cage types even (4, 6, 8).
bool IsKeyType(int tunnelType);
bool IsCageType(int tunnelType);

struct CountDigits {
    int units = 0;
    bool showTens = false;
    int tens = 0;
    // Whether the units digit moves to the middle (the tens digit is hidden).
    bool centreUnits = false;
};
// A tunnel's count of buses inside: the units move to the middle when there is no tens digit.
CountDigits TunnelCount(int count);
// A slider's count of buses on it: the same digits, the units staying where they are.
CountDigits SliderCount(int count);

// Seconds a bus takes from the slider's start to its end at 2.5 units a second.
float SliderRideSeconds(const glm::vec3& start, const glm::vec3& end);
// Unit direction of the ride; zero for a slider of no length.
glm::vec3 SliderDirection(const glm::vec3& start, const glm::vec3& end);

// What a key of `keyType` does when its bus has left, given the types of the cage buses still
// locked (in creation order): the index of the cage it opens (-1: none), and whether the other
// keys of its metal lose their key (the last cage of the metal is now open or there was none).
struct KeyOutcome {
    int openCage = -1;
    bool dropOtherKeys = false;
};
KeyOutcome KeyDeparts(int keyType, const std::vector<int>& lockedCageTypes);

// One line's worth of a level file that cannot be played as written.
struct PieceProblem {
    int piece = -1;       // index in the file's "Buses"
    std::string what;     // what is wrong, for the error line
    bool dropped = true;  // the piece is left out; false: only its cage is
};
// Sorts out the pieces of a level as read from the file: a piece whose "TunnelType"
// (`fileTunnelTypes[i]`) is unknown, a tunnel or slider with no buses, and a piece whose
// "SeatType" and "Color" lists differ in length or are empty, are left out; a cage with no key
// of its metal on the board loses its cage and plays as an ordinary bus. `pieces` keeps what
// can be played, in file order; the answer lists what was changed.
std::vector<PieceProblem> SortOutPieces(std::vector<BusPiece>& pieces,
                                        const std::vector<int>& fileTunnelTypes);

// How a board on which nothing can move any more ends.
enum class BoardEnd {
    Playing,  // something can still happen: a bus to tap, a passenger walking, a bus arriving
    Lost,     // passengers wait and no bus in a slot can ever take the head
    SendOff,  // nobody is left to board: the buses in slots drive off as they are
};
struct StuckBoard {
    bool boardCanMove = false;  // a bus on the board that can be sent, or a tunnel still full
    int queueLength = 0;
    bool headWalking = false;       // the head is still walking to its place
    bool slotBusDrivingIn = false;  // a bus has a slot but has not arrived yet
    bool slotBusWaiting = false;    // an arrived bus in a slot still has seats to promise
    bool slotBusTakesHead = false;  // one of them has the head's colour
};
BoardEnd JudgeStuckBoard(const StuckBoard& board);

}  // namespace PieceRules
