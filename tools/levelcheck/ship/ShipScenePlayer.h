#pragma once
// ShipScenePlayer: plays one ship level through the real "ShipGame" scene, headless: the
// level file is put as ship level 0 in a temporary resources folder beside the game's own
// scenes, templates and pictures, and taps go to the passengers the way a touch would reach
// them. Each tap is followed by enough time for everything to settle (walks, ships sailing, a
// lit bomb going off). Owns its engine; one at a time, main thread. A level that does not load
// leaves the player not ready; nothing throws.
#include "platform/loop/HeadlessDriver.h"
#include "ship/ShipScreens.h"

#include <memory>
#include <string>

class ShipScenePlayer {
public:
    // The window defaults to the tall phone the game is designed for.
    explicit ShipScenePlayer(const std::string& levelText, int screenWidth = 768,
                             int screenHeight = 1425);
    ~ShipScenePlayer();
    ShipScenePlayer(const ShipScenePlayer&) = delete;
    ShipScenePlayer& operator=(const ShipScenePlayer&) = delete;

    bool Ready() const { return ready; }
    // Taps the passenger on (x, y) and lets the board settle; false when nobody stands there.
    bool Tap(int x, int y);
    bool Won() const;
    bool Lost() const;
    // The board in the model's picture format (ShipModel::Picture).
    std::string Picture() const;

private:
    class Screens : public IShipScreens {
    public:
        void OpenGameSceneView() override {}
        void OpenFinishView() override { finished = true; }
        void OpenFailView(int) override { failed = true; }
        void ShowBannerAd() override {}
        bool finished = false;
        bool failed = false;
    };
    void Settle();

    std::string root;  // the temporary folder, removed with the player
    Screens screens;
    std::unique_ptr<ShipScreens::Installation> installed;
    std::unique_ptr<HeadlessDriver> driver;
    bool ready = false;
};
