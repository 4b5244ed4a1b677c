#pragma once
// ShipCollectView ("UI/Common/Ship/ShipCollectView"): the island album: every island picture of
// the album table in order, the ones reached uncovered, the one being built with its cover and
// percentage, the later ones covered; the list opens scrolled to where the player is. Opened
// from the crystal screen and the ship menu; one instance; the back key closes it. Main thread
// only. Missing parts log one line and are skipped.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <vector>

class GameObject;
class ShipCollectViewItem;

class ShipCollectView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/Common/Ship/ShipCollectView";
    static constexpr float kRowHeight = 200;
    static constexpr float kReachedStep = 500;

    // Where the list content starts: r entries reached of n, `pictures` in the album, the grid
    // `gridHeight` high.
    static float ScrollY(int reached, int entries, int pictures, float gridHeight);

    static ShipCollectView* OpenView();
    static void CloseView();
    static ShipCollectView* Instance();

    const std::vector<Handle<ShipCollectViewItem>>& Items() const { return items; }
    void OnClickClose();
    bool OnBack() override;

    const char* TypeName() const override { return "ShipCollectView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine PlaceContentLater(float y);

    Handle<GameObject> contentRect;
    Handle<GameObject> gridRect;
    Handle<GameObject> baseItem;
    std::vector<Handle<ShipCollectViewItem>> items;
};
