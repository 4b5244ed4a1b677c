#pragma once
// ShipCollectCrystalFly: one crystal of the crystal flight. Started, it flies from where it
// stands to its target in 0.5 s, growing for the first half and shrinking after; landed, it
// shows its ring, hides its own picture, rings and vibrates, tells its emitter, and half a
// second later is removed by it. Lives on the emitter's "crystal" template and its copies;
// main thread only. A crystal without an emitter still flies and lands.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

class ShipCollectCrystalFlyParent;

class ShipCollectCrystalFly final : public Component {
public:
    static constexpr float kSpeed = 2;  // the flight takes 1 / kSpeed seconds
    static constexpr float kScaleRate = 1.4f;
    static constexpr double kRingSeconds = 0.5;

    void SetTarget(glm::vec3 targetPos, ShipCollectCrystalFlyParent* emitter);
    void StartMove();
    bool Moving() const { return startMove; }

    const char* TypeName() const override { return "ShipCollectCrystalFly"; }
    void Update(float dt) override;

private:
    void Land();
    Routine RemoveLater();

    glm::vec3 targetPos{0};
    glm::vec3 OriginPos{0};
    glm::vec3 offSetV3{0};
    bool startMove = false;
    float moveTime = 0;
    Handle<ShipCollectCrystalFlyParent> cfp;
};
