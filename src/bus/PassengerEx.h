#pragma once
// PassengerEx: one passenger of the queue, from its spawn to its seat. It walks a list of
// waypoints in fixed steps at the pier's current walking speed, turns as it walks, and when a
// walk ends runs `boardEnd` (it reached a bus) or else `moveEnd` (it reached its queue place).
// Created from "Prefab/RoleModel" by the board and handed to the pier (SetPier), which owns
// the queue order; destroyed once seated. Without a pier it walks at the ordinary speed and
// faces nothing in particular. While the passenger re-order runs it flashes: its colour really
// changes every 0.3 s, until it is given its new one or walks off to a bus with the colour it
// has then. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class BusEx;
class Pier;

class PassengerEx final : public Component {
public:
    int PassengerColor = -1;
    std::vector<glm::vec3> posList;
    // Walking. Read it, but start a walk through WalkPath or GoToBus: they also wake the steps,
    // which pause while the passenger stands still.
    bool move = false;
    glm::vec3 tempTarget{999, 0, 0};
    glm::vec3 tempPos{0};
    // Heading and facing of the stretch from tempPos to tempTarget, worked out once per stretch.
    glm::vec2 stretchDir{0};
    float stretchYaw = 0;
    float moveAngle = -1;
    std::function<void()> moveEnd;
    std::function<void()> boardEnd;
    // The animator's integer "State": 0 standing, 1 walking.
    int animState = 0;
    // Flashing during the passenger re-order (PassengerColor itself changes).
    bool randomColor = false;
    float changeTime = 0.3f;
    float changeCounting = 0;
    // Last trigger set on the animator ("Dance", "ShenLanYao", "Hello", "OnBoard").
    std::string lastTrigger;

    // The pier whose queue this passenger stands in.
    void SetPier(Pier* pier);
    // Shows colour `c` of the active mapping on the figure.
    void SetColor(int c);
    void SetFigureVisible(bool visible);
    void StartFlash();
    void StopFlash();
    bool FigureVisible() const;
    // Walks `path` from where the passenger stands (any current walk is dropped); `onEnd`
    // becomes `moveEnd`, after which the passenger stands (animator "State" 0).
    void WalkPath(std::vector<glm::vec3> path, std::function<void()> onEnd);
    // Walks to `bus`'s boarding point and takes a seat there; whoever sends it has promised
    // that seat already (BusEx::PromiseSeat).
    void GoToBus(BusEx* bus);
    void SetTrigger(const std::string& trigger) { lastTrigger = trigger; }
    // Shows face sprite k (1..8) for a second, turned to the camera.
    void ShowFace(int k);

    const char* TypeName() const override { return "PassengerEx"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void FixedUpdate() override;

private:
    Routine SeatLater(Handle<BusEx> bus);
    Routine HideFaceLater();
    void TurnFaceToCamera();
    void ApplyYaw(float yaw);
    void StepFlash(float dt);

    Handle<Pier> pier;
    std::string bodyPath = "Body";
    Handle<GameObject> bodyRendererObj;
    Handle<GameObject> face;
    Handle<BusEx> targetBus;
    RoutineHandle faceRoutine;
};
