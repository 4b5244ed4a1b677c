#pragma once
// ShipCollectCrystalFlyParent: the crystal emitter of the crystal screen ("UI/Common/Ship/
// ShipCrystalStart"). While it is switched on it sends one crystal (a copy of its child
// "crystal") every 0.08 s from a random point of its width toward the target, telling the
// crystal screen of each one sent and each one landed. Switched off, it sends no more; those
// in flight still land. Made by the crystal screen and destroyed when it is disabled. Main
// thread only. A template without its "crystal" logs one line and sends nothing.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <functional>
#include <vector>

#include <glm/glm.hpp>

class GameObject;

class ShipCollectCrystalFlyParent final : public Component {
public:
    static constexpr float bornXMin = -68;
    static constexpr float bornXMax = 76;
    static constexpr double kEmitSeconds = 0.08;

    // Who hears of each crystal sent and landed (the crystal screen).
    std::function<void()> onEmitted;
    std::function<void()> onLanded;

    void SetTarget(glm::vec3 targetPos);
    void SetShowFlyCrystal(bool show);
    void RemoveObj(GameObject* crystal);
    bool Showing() const { return show; }
    int InFlight() const;

    const char* TypeName() const override { return "ShipCollectCrystalFlyParent"; }
    void Awake() override;
    void OnDisable() override;

private:
    Routine Emit();

    Handle<GameObject> baseCrystal;
    glm::vec3 targetPos{0};
    bool show = false;
    RoutineHandle showCoroutine;
    std::vector<Handle<GameObject>> crystalObjList;
};
