/*
 * Moves one crystal in a straight line to its target and plays its landing. SetTarget must come
 * before StartMove, which fixes the path; Update then advances it each frame until Land, and
 * RemoveLater hands the crystal back to its emitter.
 */
#include "screens/ship/ShipCollectCrystalFly.h"

#include "common/GameEnums.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/ship/ShipCollectCrystalFlyParent.h"
#include "shell/AudioManager.h"

void ShipCollectCrystalFly::SetTarget(glm::vec3 target, ShipCollectCrystalFlyParent* emitter) {
    targetPos = target;
    cfp = emitter;
}

void ShipCollectCrystalFly::StartMove() {
    OriginPos = transform().Position();
    offSetV3 = targetPos - OriginPos;
    moveTime = 0;
    startMove = true;
}

// moveTime is the share of the flight done, not seconds: with kSpeed 2 a frame of 0.1 s adds 0.2,
// and the crystal lands once the sum passes 1.
void ShipCollectCrystalFly::Update(float dt) {
    if (!startMove) return;
    transform().SetPosition(transform().Position() + offSetV3 * kSpeed * dt);
    moveTime += kSpeed * dt;
    const float grow = moveTime < 0.5f ? kScaleRate * dt : -kScaleRate * dt;
    transform().SetLocalScale(transform().LocalScale() + glm::vec3(grow));
    if (moveTime > 1) Land();
}

void ShipCollectCrystalFly::Land() {
    startMove = false;
    // The last step overshoots a little, so the crystal is put exactly on the target.
    transform().SetPosition(targetPos);
    if (GameObject* ring = gameObject().FindChild("ring")) ring->SetActive(true);
    if (auto* img = gameObject().GetComponent<Image>()) img->SetEnabled(false);
    transform().SetLocalScale(glm::vec3(1));
    AudioManager::PlayClip(AudioType::CrystalFlyDone);
    AudioManager::PlayVibration(50, 10);
    if (ShipCollectCrystalFlyParent* emitter = cfp.Get())
        if (emitter->onLanded) emitter->onLanded();
    StartRoutine(RemoveLater());
}

Routine ShipCollectCrystalFly::RemoveLater() {
    co_await WaitSeconds(kRingSeconds);
    if (GameObject* ring = gameObject().FindChild("ring")) ring->SetActive(false);
    // If the emitter is already gone, the crystal destroys itself.
    if (ShipCollectCrystalFlyParent* emitter = cfp.Get())
        emitter->RemoveObj(&gameObject());
    else
        GameObject::Destroy(&gameObject());
}
