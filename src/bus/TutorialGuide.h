#pragma once
// TutorialGuide: the pointer of the first level. It stands above bus 3 when the level starts
// and, each time the pointed bus is sent to a slot, moves down the bus list to the next bus not
// yet sent (buses sent meanwhile are noted and skipped); with none left it goes away.
// The pointer's tip stands on the line from the camera to the top of the bus, so that on the
// screen it lands on that bus and not beside it.
// Owned by GameLogic; the pointer object lives under the board's container and is destroyed
// with the board. Main thread only. Too few buses for the pointer: no pointer.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

#include <vector>

class BusEx;

class TutorialGuide {
public:
    // Creates the pointer "Effect/scene/guide" as the first child of `busParent`, above
    // buses[guideBusNameIdx].
    // `camera`: the main camera, on whose line of sight the pointer stands (null: straight
    // above the bus).
    void Create(GameObject* busParent, const std::vector<Handle<BusEx>>& buses, GameObject* camera);
    // `bus` has been given a slot.
    void BusAssigned(BusEx& bus, const std::vector<Handle<BusEx>>& buses);
    // Destroys the pointer and starts over at bus 3.
    void Clear();

private:
    bool Recorded(const BusEx* bus) const;
    void MoveTo(BusEx& bus);

    Handle<GameObject> guideFinger;
    int guideBusNameIdx = 3;
    std::vector<Handle<BusEx>> guideSetedExes;
    Handle<BusEx> guidePointedBus;  // the bus the pointer stands above
    Handle<GameObject> eye;
};
