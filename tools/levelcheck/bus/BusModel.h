#pragma once
// BusModel: the main-mode rules without a scene, fast enough to search. It plays a level as a
// careful player does: after each tap everything settles (the bus reaches its slot, the
// passengers who can board have boarded, full buses have left, tunnels have released and keys
// have opened their cages) before the next tap. The replay through the real "Game" scene
// (BusReplay) waits for the same moments, and a test holds the two to each other.
// Geometry is worked out in the level file's board frame (the board is turned as a whole, so
// distances and hits are the same): box colliders and the three way rays of each bus, the
// tunnels' exit rays. Sliders move in time, so the model only takes a level whose sliders
// never cross another piece's way nor have anything in front of them (Validate says so): then
// every slider bus may go at any moment and blocks no one.
// Plain value; any thread. Bad levels come back from Build as text.
#include "BusLevelFile.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BusModel {
public:
    enum class Outcome { Playing, Won, Lost };
    enum class TapResult { Sent, Blocked, NoSlot, Caged, Absent };

    struct Box {
        glm::vec2 center{0}, forward{0, 1};
        float halfLength = 1, halfWidth = 0.5f;
    };
    struct Bus {
        std::string name;
        int seats = 4, seatType = 0, color = 0;  // colour index 0..9
        int type = 0;                            // "TunnelType" of the piece (3..8 key/cage)
        int tunnel = -1, slider = -1;            // the holder it belongs to
        Box box;
    };
    struct Tunnel {
        Box body;  // position and facing; a tunnel has no collider
        std::vector<int> buses;
    };
    struct Slider {
        Box sweep;     // the area its buses ride through
        Box corridor;  // the area in front of it that its buses' rays cross
        std::vector<int> buses;
    };

    // The level as pieces; the error names the piece when a special piece cannot be modelled.
    // `openSlots`: the two slots that open for coins or keep-playing are open from the start.
    static std::optional<BusModel> Build(const BusLevelFile& file, std::string& error,
                                         bool openSlots = false);

    // Everything that changes while playing.
    struct State {
        std::vector<uint8_t> where;  // per bus: kHidden, kBoard, kSlot, kGone
        std::vector<uint8_t> caged, hasKey;
        std::vector<int> tunnelNext;      // buses released so far, per tunnel
        std::vector<uint8_t> tunnelBorn;  // a first bus came out
        std::vector<int> slotBus;    // per ordinary slot: bus or -1 (the VIP slot is never free)
        std::vector<int> arrival;    // buses at the pier in arrival order
        std::vector<int> remaining;  // per bus: seats not yet filled
        std::vector<int> keyOrder, lockOrder;  // key and cage buses still in play
        int queueHead = 0;
        Outcome outcome = Outcome::Playing;
        std::string reason;
        std::string Key() const;
    };
    static constexpr uint8_t kHidden = 0, kBoard = 1, kSlot = 2, kGone = 3;
    // Slots a bus may take without boosters; two more open for coins or keep-playing.
    static constexpr int kFreeSlots = 5, kOpenableSlots = 2;

    State Start() const;
    // Taps the bus; the state settles. Anything but Sent leaves the state as it was.
    TapResult Tap(State& s, int bus) const;
    // Buses the player could send now (on the board, not caged, way free), with a slot free.
    std::vector<int> FreeTaps(const State& s) const;
    // Buses standing on the board (any, caged and blocked ones too).
    std::vector<int> BoardBuses(const State& s) const;
    bool WayFree(const State& s, int bus) const;
    int BusNamed(const std::string& name) const;
    // The board in words, the same words as the replay's final state.
    std::string Picture(const State& s) const;

    const std::vector<Bus>& Buses() const { return buses; }
    const std::vector<int>& Passengers() const { return passengers; }
    int Colours() const;
    int Specials() const;

private:
    void Settle(State& s) const;
    bool TunnelExitClear(const State& s, int tunnel, int except) const;
    void ReleaseNext(State& s, int tunnel) const;
    void PickUpKey(State& s, int keyBus) const;
    bool LockedForGood(const State& s, int bus) const;
    bool BoardCanMove(State& s, bool& released) const;

    std::vector<Bus> buses;
    std::vector<Tunnel> tunnels;
    std::vector<Slider> sliders;
    std::vector<int> passengers;
    std::vector<int> startBoard;  // buses standing at the start
    int slotCount = kFreeSlots;
};

// The distance at which a ray enters the box, or a negative value when it misses within
// `length` (a ray that starts inside the box never hits it, as the game's physics has it).
float RayEntersBox(glm::vec2 origin, glm::vec2 direction, float length, const BusModel::Box& box);
bool BoxesOverlap(const BusModel::Box& a, const BusModel::Box& b);
// The words of a board picture, shared with the replay so that both read alike: the buses on
// the board and at the pier (each sorted by name) and the passengers still queued.
std::string PierBusWords(const std::string& name, int seatsLeft);
std::string BoardWords(std::vector<std::string> board, std::vector<std::string> pier, int queue);
