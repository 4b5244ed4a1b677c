/*
 * Moves one coin in two timed legs, driven by flags that Update reads each frame. SetData stores
 * the route and clears the progress, OnEnable starts the first leg, and the Rest routine links it
 * to the second. SetData must therefore come before the coin is activated, since it starts nothing
 * itself.
 */
#include "screens/main/FinishCoinFly.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"

#include <algorithm>

void FinishCoinFly::SetData(glm::vec2 target, glm::vec2 burst, bool last,
                            std::function<void()> landedCallback) {
    flyTarget = target;
    startPos = burst;
    isLast = last;
    onLanded = std::move(landedCallback);
    moveDir = startPos - Position();
    movedTime1 = movedTime2 = 0;
    flyMove1 = flyMove2 = landed = false;
    hasData = true;
}

void FinishCoinFly::OnEnable() {
    if (hasData && !landed && !flyMove2) flyMove1 = true;
}

glm::vec2 FinishCoinFly::Position() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->AnchoredPosition() : glm::vec2(gameObject().transform().LocalPosition());
}

void FinishCoinFly::Place(glm::vec2 p) {
    if (RectTransform* rt = gameObject().GetComponent<RectTransform>()) rt->SetAnchoredPosition(p);
}

void FinishCoinFly::Update(float dt) {
    if (flyMove1) {
        movedTime1 += dt / moveTime1;
        Place(Position() + moveDir * dt / moveTime1);
        // The timer counts fractions of the leg. At 0.06 s a frame it grows by 0.3, so the fourth
        // frame reaches 1.2 and overshoots; the exact placement below removes that error.
        if (movedTime1 > 1) {
            flyMove1 = false;
            Place(startPos);
            StartRoutine(Rest());
        }
    }
    if (flyMove2) {
        movedTime2 += dt / moveTime2;
        Place(Position() + moveDir * dt / moveTime2);
        Transform& t = gameObject().transform();
        const glm::vec3 s = t.LocalScale();
        t.SetLocalScale({std::max(0.0f, s.x - dt), std::max(0.0f, s.y - dt), s.z});
        if (movedTime2 > 1) {
            flyMove2 = false;
            // Set before the callback, and it keeps a later activation from replaying the flight
            // until SetData clears it.
            landed = true;
            Place(flyTarget);
            AudioManager::PlayClip(AudioType::CoinBells);
            gameObject().SetActive(false);
            if (onLanded) onLanded();
        }
    }
}

Routine FinishCoinFly::Rest() {
    co_await WaitSeconds(restSeconds);
    // Measured from where the coin rests, because moveDir still holds the burst leg.
    moveDir = flyTarget - Position();
    flyMove2 = true;
}
