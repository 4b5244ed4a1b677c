#pragma once
// BoardBuilder: lays out a main-mode level on the "Game" scene. It picks the bus templates and
// body materials of the skin in use, shuffles the colour mapping, chooses the cup pieces, and
// creates the buses, tunnels and sliders in the turned board frame and the passengers at the
// spawn, handing each piece the pier it belongs to and itself. It keeps the buses of the try in
// creation order until each has driven away (buses let out by tunnels and carried by sliders
// join them), the tunnels and sliders, and the book of key and cage buses.
// Owned by GameLogic, one per scene. The colour mapping and LevelHasBusColorList are
// process-wide: they outlive the scene and are put back by ResetStatics (joined to
// StaticState). Main thread only. A missing container or template logs one error and that
// piece is left out; an unreadable level file keeps the previous level.
#include "bus/BusPiece.h"
#include "bus/KeyCageBook.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

class BusEx;
class GameObject;
class Pier;
class SliderEx;
class TunnelEx;

class BoardBuilder final : public Tracked {
public:
    // The active colour mapping: entry c is what the level file's colour c shows as.
    struct ColorMapping {
        std::array<glm::vec4, 10> Colors{};
        std::array<std::string, 10> FourBusColors, SixBusColors, TenBusColors;
        std::array<bool, 10> openEmissions{};
        std::array<glm::vec4, 10> skinEmissionColors{};
        std::array<float, 10> skinEmissionSmoothnesses{};
        // The real colour index behind each entry (identity before any shuffle).
        std::array<int, 10> realColor{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    };
    static ColorMapping& Mapping();
    // Every ordinary bus colour any level of this run has shown; never emptied.
    static std::vector<int>& LevelHasBusColorList();
    static void ResetStatics();

    // Finds the board's containers and the background pictures in the scene.
    void Bind();
    // Bus templates and the three body-material lists of the skin in use.
    void SetBusSkin();
    // Builds the colour mapping: the file's colours as they stand on level 0 or unshuffled,
    // else a fresh permutation of the real colours.
    void RandomColorGroup(bool useRandomColor);
    // Reads the level of profile index `levelIndex`; false (the board keeps the previous
    // level) when it cannot be read or played.
    bool LoadLevel(int levelIndex);
    void CreateBusList(Pier& pier);
    void CreatePassengerLine(Pier& pier);
    void SetMapBgImage(int id);
    // The next try chooses its cup pieces afresh.
    void ForgetCups() { busCupIdx.clear(); }
    // A bus has driven away.
    void ForgetBus(const BusEx* bus);
    // Some bus of the try is still on the board, at the pier or inside a tunnel (one being
    // destroyed, or locked for good, does not count).
    bool AnyBusLeft() const;
    // A caged bus whose metal has no key left in play: it can never move.
    bool LockedForGood(const BusEx& bus) const;
    // Something on the board can still be sent to a slot: a bus with no slot that is not
    // locked for good (a cage whose metal has no key left), or a tunnel still holding buses.
    // A tunnel that has not let a bus out yet is asked to check its exit now, and one whose
    // bus is gone without its departure reaching it releases the next.
    bool BoardCanMove();

    // Special pieces.
    // A bus of seat type `seat` from the skin's template, under `parent`; null (logged) when
    // the template is missing.
    GameObject* InstantiateBus(int seat, GameObject* parent);
    // A bus let out by a tunnel or carried by a slider joins the try: set up from `config`.
    BusEx* AddBusToGameLogic(GameObject& object, const BusPiece& config);
    // Every tunnel checks its exit, in creation order.
    void CheckTunnels();
    // An object of the try that is no longer under a piece (a key flying off): destroyed with
    // the board.
    void AdoptObject(GameObject& object);
    KeyCageBook& Keys() { return keys; }
    const std::vector<Handle<TunnelEx>>& Tunnels() const { return tunnelsList; }
    const std::vector<Handle<SliderEx>>& Sliders() const { return slidersList; }
    // Whether sliders stay paused after their pause is over (the helicopter booster is armed).
    void SetSlidersHeld(std::function<bool()> held) { slidersHeld = std::move(held); }
    bool SlidersHeld() const { return slidersHeld && slidersHeld(); }
    // Destroys every piece of the board; the cup choice stays.
    void Clear();

    const BusLevel& Level() const { return level; }
    const std::vector<Handle<BusEx>>& Buses() const { return BusExList; }
    GameObject* BusParent() const { return busParent.Get(); }

private:
    Handle<GameObject> busParent, busPosition, roleParent, bornPos, sceneTop, building;
    std::array<std::string, 3> busOrigin;
    std::array<std::array<std::string, 10>, 3> seatMats;  // FourSeatMat, SixSeatMat, TenSeatMat
    BusLevel level;
    std::vector<Handle<BusEx>> BusExList;
    std::vector<Handle<GameObject>> MapObjList;
    std::vector<Handle<TunnelEx>> tunnelsList;
    std::vector<Handle<SliderEx>> slidersList;
    KeyCageBook keys;
    Handle<Pier> pier;
    std::function<bool()> slidersHeld;
    std::vector<int> busCupIdx;
};
