#pragma once
// ShipFinishCoinFly: one of the six coins of the ship win screen. Shown, it bursts out to its
// point in 0.2 s, rests 0.5 s, then flies to the coin box in 0.5 s, shrinking, and rings as it
// lands; the last coin tells the win screen. Positions are anchored positions of the coin's
// RectTransform (the coins and their target share one parent). Lives on "FlyCoin<n>"; main
// thread only. A coin without a RectTransform lands at once.
#include "platform/core/Component.h"

#include <functional>

#include <glm/glm.hpp>

class ShipFinishCoinFly final : public Component {
public:
    static constexpr float moveTime1 = 0.2f;
    static constexpr float moveTime2 = 0.5f;
    static constexpr double kRestSeconds = 0.5;

    // The flight to make once shown; `landed` runs when the coin lands (the last coin's ends
    // the screen).
    void SetData(glm::vec2 flyTarget, glm::vec2 startPos, bool isLast,
                 std::function<void()> landed);
    bool IsLast() const { return isLast; }
    bool Landed() const { return done; }

    const char* TypeName() const override { return "ShipFinishCoinFly"; }
    void OnEnable() override;
    void Update(float dt) override;

private:
    Routine Rest();
    glm::vec2 Position() const;
    void Place(glm::vec2 p);
    void Land();

    glm::vec2 flyTarget{0};
    glm::vec2 startPos{0};
    glm::vec2 moveDir{0};
    bool isLast = false;
    bool armed = false;
    bool flyMove1 = false;
    bool flyMove2 = false;
    bool done = false;
    float movedTime1 = 0;
    float movedTime2 = 0;
    std::function<void()> landed;
};
