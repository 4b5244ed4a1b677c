#pragma once
// HelicopterEx: the helicopter of the DirBoard booster. Parked at the fly-in point, it takes one
// job at a time: fly over the chosen bus (FlyToBus), come down and hook it (CatchBus: the bus
// leaves the board for the VIP slot), climb, fly to the VIP slot, come down and set the bus
// there (DropBus: the bus arrives and boarding starts), climb, fly off the board and come back
// in to the parking point. It flies at 10 units/s and climbs or descends at 5 units/s, in fixed
// steps; it is free again (IsFree) only after it has flown off.
// Created once per scene from "Prefab/Helicopter" by GameLogic, which hands it the pier and the
// board's container; it lives as long as the scene. Main thread only. Without a pier it flies
// but sets no bus down.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class BusEx;
class Pier;

class HelicopterEx final : public Component {
public:
    enum class MoveBusState {
        None = -1,
        FlyToBus = 0,
        CatchBus = 1,
        DropBus = 2,
        LeaveWaitPos = 3
    };

    static constexpr float kFlySpeed = 10;
    static constexpr float kClimbSpeed = 5;
    static constexpr float kLowY = 0.8f;   // height at which the bus is hooked or set down
    static constexpr float kHighY = 3.7f;  // cruising height
    static inline const glm::vec3 kBornPos{35.3f, 3.7f, -22.0f};
    static inline const glm::vec3 kFlyOffPos{-15.0f, 3.7f, 40.0f};

    MoveBusState moveBusState = MoveBusState::None;
    bool move = false;
    bool moveDown = false;
    float moveDownDirSpeed = kClimbSpeed;  // positive: down
    std::vector<glm::vec3> posList;
    glm::vec3 tempTarget{999, 0, 0};
    glm::vec3 tempPos{0};
    float moveAngle = -1;

    // The pier whose VIP slot it serves, the container a set-down bus returns to, and where it
    // parks after each fly-in.
    void SetBoard(Pier* pier, GameObject* busParent);
    void SetFlyInPos(const glm::vec3& pos) { flyInPos = pos; }
    // Flies to the parking point, a frame from now; on arrival it turns to face the board and
    // the in-game screen's helicopter button opens.
    void StartFlyIn();
    // No job: the board is being rebuilt; a hooked bus is the board's to destroy.
    void ResetJob();
    bool IsFree() const { return !targetBusEx; }
    BusEx* TargetBus() const { return targetBusEx.Get(); }
    bool FlyInDone() const { return flyInDone; }

    // Starts a job with `bus`.
    void SetDirBoardBus(BusEx* bus);
    // Replaces the waypoints left; `end` replaces the end action only when given.
    void SetPath(std::vector<glm::vec3> path, std::function<void()> end = nullptr);
    void CatchBusToVipPos();

    const char* TypeName() const override { return "HelicopterEx"; }
    void FixedUpdate() override;

private:
    Routine FlyIn();
    void StepFlight(float dt);
    void StepVertical(float dt);
    void ReachedLow();
    void ReachedHigh();
    // The hooked bus leaves the board the way a driven one does.
    void DepartLiftedBus(BusEx& bus);

    Handle<Pier> pier;
    Handle<GameObject> busParent;
    Handle<BusEx> targetBusEx;
    std::function<void()> moveEnd;
    glm::vec3 flyInPos{6.7f, 3.7f, -11.46f};
    RoutineHandle flyInRoutine;
    bool flyInDone = false;
};
