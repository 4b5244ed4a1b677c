#pragma once
// FinishCoinFly: one coin of the finish screen's coin flight, in the anchored space of its
// parent. From the moment it is shown it bursts to its burst point (0.2 s), rests 0.5 s, then
// flies to the target while it shrinks (0.5 s), rings, hides, and runs its landing callback
// (the last coin's tells the screen the flight is over). A coin shown before SetData stays put.
// Lives on the coin; main thread only.
#include "platform/core/Component.h"

#include <glm/vec2.hpp>

#include <functional>

class FinishCoinFly final : public Component {
public:
    static constexpr float moveTime1 = 0.2f;
    static constexpr float moveTime2 = 0.5f;
    static constexpr double restSeconds = 0.5;

    void SetData(glm::vec2 flyTarget, glm::vec2 startPos, bool isLast,
                 std::function<void()> onLanded);

    bool isLast = false;
    bool Landed() const { return landed; }

    const char* TypeName() const override { return "FinishCoinFly"; }
    void OnEnable() override;
    void Update(float dt) override;

private:
    Routine Rest();
    glm::vec2 Position() const;
    void Place(glm::vec2 p);

    glm::vec2 flyTarget{0}, startPos{0}, moveDir{0};
    float movedTime1 = 0, movedTime2 = 0;
    bool hasData = false, flyMove1 = false, flyMove2 = false, landed = false;
    std::function<void()> onLanded;
};
