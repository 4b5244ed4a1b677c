#pragma once
// BoardBuilder: lays out a main-mode level on the "Game" scene. It picks the bus templates and
// body materials of the skin in use, shuffles the colour mapping, chooses the cup pieces, and
// creates the buses (with their tunnels and sliders) in the turned board frame and the
// passengers at the spawn, handing each piece the pier it belongs to. It keeps the buses of the
// try in creation order until each has driven away.
// Owned by GameLogic, one per scene. The colour mapping and LevelHasBusColorList are
// process-wide: they outlive the scene and are put back by ResetStatics (joined to
// StaticState). Main thread only. A missing container or template logs one error and that
// piece is left out; an unreadable level file keeps the previous level.
#include "bus/BusPiece.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

class BusEx;
class GameObject;
class Pier;

class BoardBuilder {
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
    // Reads the level of profile index `levelIndex`.
    void LoadLevel(int levelIndex);
    void CreateBusList(Pier& pier);
    void CreatePassengerLine(Pier& pier);
    void SetMapBgImage(int id);
    // The next try chooses its cup pieces afresh.
    void ForgetCups() { busCupIdx.clear(); }
    // A bus has driven away.
    void ForgetBus(const BusEx* bus);
    // Some bus of the try is still on the board or at the pier (one being destroyed does not
    // count).
    bool AnyBusLeft() const;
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
    std::vector<int> busCupIdx;
};
