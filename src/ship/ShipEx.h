#pragma once
// ShipEx: one ship of the ship-mode queue: its seats (some possibly reserved), its looks and
// its sideways moves along the pier. Seats are promised when a passenger starts walking to the
// ship (PassengerOnBoardStart) and filled when it arrives (PassengerOnBoardEnd); a full ship
// tells the pier, which moves the queue on. Lives on the ship prefab; created and destroyed by
// the pier (ShipPier), which hands it its Links. Main thread. A missing hull picture or template
// child logs and is skipped; a ship without links shows no pictures and tells no one.
#include "config/ShipLevelCfg.h"
#include "platform/core/Component.h"

#include <array>
#include <functional>
#include <string>

#include <glm/glm.hpp>

class ShipSpriteBook;

class ShipEx : public Component {
public:
    static constexpr int kMaxSeats = 3;

    // What the ship needs of its level, given when it is created.
    struct Links {
        const ShipSpriteBook* sprites = nullptr;
        int shipSkin = 0;
        // The last seat has been promised to a passenger on the way.
        std::function<void()> lastSeatPromised;
        // Every seat is filled and half a second has passed: the queue moves on.
        std::function<void(bool showCupFlag)> seated;
    };

    ShipConfig config;
    int capability = 0;    // seats not yet filled
    int onboardCount = 0;  // seats not yet promised
    int hasBoardReserved = 0;
    bool initHasReserved = false;
    glm::vec3 target{0};
    glm::vec3 tempPos{0};
    bool move = false;
    std::function<void()> moveCallback;
    std::array<RoutineHandle, kMaxSeats> starHideCoroutines;

    void SetData(const ShipConfig& cfg, Links links);
    // A ship on its own (tests): no pictures, tells no one.
    void SetData(const ShipConfig& cfg);
    bool CanOnBoard(const ShipRole& role) const;
    void PassengerOnBoardStart(const ShipRole& role);
    void PassengerOnBoardEnd(const ShipRole& role, bool fromWait);
    void ShowDoorAnim();
    void MoveTo(const glm::vec3& target, std::function<void()> callback);

    // What the ship shows, for the renderer and for tests.
    bool SeatShown(int seat) const;
    bool ReservedMarkShown(int seat) const;
    bool StarShown(int seat) const;
    bool FlagShown() const;
    // "Sprite/GreenFlag" once every reserved seat is promised, else the flag's own picture.
    const std::string& FlagSprite() const { return flagSprite; }
    // The number on the flag ("Sprite/NumFont/<d>"), empty when hidden.
    const std::string& FlagNumberSprite() const { return flagNumberSprite; }
    int DoorAnimCount() const { return doorAnimCount; }
    const std::string& HullSprite() const { return hullSprite; }

    const char* TypeName() const override { return "ShipEx"; }
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine HideStarLater(int seat);
    Routine MoveQueueLater();
    void RefreshReservedFlag();
    GameObject* Child(const std::string& path) const;

    Links links;
    std::string hullSprite;
    std::string flagSprite;
    std::string flagNumberSprite;
    int doorAnimCount = 0;
};
