/*
 * Moves one coin through a burst, a rest and a flight to its target. SetData must come before the
 * object is enabled, since OnEnable starts the first leg only on an armed coin. Update then drives
 * whichever leg is flagged, Rest links the two, and Land hides the coin and runs the callback.
 */
#include "screens/ship/ShipFinishCoinFly.h"

#include "common/GameEnums.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"

void ShipFinishCoinFly::SetData(glm::vec2 target, glm::vec2 burst, bool last,
                                std::function<void()> onLanded) {
    flyTarget = target;
    startPos = burst;
    isLast = last;
    landed = std::move(onLanded);
    // The whole first leg as one vector; Update adds a fraction of it each frame.
    moveDir = startPos - Position();
    movedTime1 = movedTime2 = 0;
    flyMove1 = flyMove2 = done = false;
    armed = true;
}

glm::vec2 ShipFinishCoinFly::Position() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->AnchoredPosition() : flyTarget;
}

void ShipFinishCoinFly::Place(glm::vec2 p) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->SetAnchoredPosition(p);
}

void ShipFinishCoinFly::OnEnable() {
    if (armed && !done && !flyMove1 && !flyMove2) flyMove1 = true;
}

void ShipFinishCoinFly::Update(float dt) {
    if (flyMove1) {
        // Progress is a fraction of the leg, not seconds: a dt of 0.02 adds 0.1 of the 0.2 s
        // burst. The final step overshoots, hence the snap to startPos.
        movedTime1 += dt / moveTime1;
        Place(Position() + moveDir * (dt / moveTime1));
        if (movedTime1 > 1) {
            flyMove1 = false;
            Place(startPos);
            StartRoutine(Rest());
        }
    } else if (flyMove2) {
        movedTime2 += dt / moveTime2;
        Place(Position() + moveDir * (dt / moveTime2));
        glm::vec3 s = transform().LocalScale() - glm::vec3(dt);
        // Scale drops by one unit per second, so a coin at scale 1 lands at about 0.5; the clamp
        // stops a smaller one from turning negative.
        transform().SetLocalScale(glm::max(s, glm::vec3(0)));
        if (movedTime2 > 1) Land();
    }
}

Routine ShipFinishCoinFly::Rest() {
    co_await WaitSeconds(kRestSeconds);
    moveDir = flyTarget - Position();
    flyMove2 = true;
}

void ShipFinishCoinFly::Land() {
    flyMove2 = false;
    done = true;
    Place(flyTarget);
    AudioManager::PlayClip(AudioType::CoinBells);
    // Copied first, so the call doesn't depend on the member after the object is switched off.
    auto callback = landed;
    gameObject().SetActive(false);
    if (callback) callback();
}
