/*
 * Sends out copies of a template crystal for as long as it is switched on. SetShowFlyCrystal
 * starts or stops the Emit loop, which places each copy, lists it and starts its flight; the
 * crystal calls onLanded itself and later comes back through RemoveObj. The target must be set
 * before switching on, since each copy takes it as it is sent.
 */
#include "screens/ship/ShipCollectCrystalFlyParent.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/ui/TemplateSource.h"
#include "screens/ship/ShipCollectCrystalFly.h"

#include <algorithm>

void ShipCollectCrystalFlyParent::Awake() {
    baseCrystal = gameObject().FindChild("crystal");
    if (!baseCrystal)
        Log::Error("ShipCollectCrystalFlyParent: {} has no crystal", gameObject().Path());
    if (GameObject* b = baseCrystal.Get()) b->SetActive(false);
}

void ShipCollectCrystalFlyParent::SetTarget(glm::vec3 target) {
    targetPos = target;
}

void ShipCollectCrystalFlyParent::SetShowFlyCrystal(bool on) {
    show = on;
    // Any earlier loop is stopped first, so switching on twice does not send crystals at double
    // the rate.
    showCoroutine.Stop();
    if (on) showCoroutine = StartRoutine(Emit());
}

Routine ShipCollectCrystalFlyParent::Emit() {
    while (show) {
        GameObject* base = baseCrystal.Get();
        if (!base) co_return;
        GameObject* copy = TemplateSource::Copy(*base, &gameObject());
        if (!copy) co_return;
        if (onEmitted) onEmitted();
        copy->SetActive(true);
        crystalObjList.emplace_back(copy);
        const float r = Random::Range(bornXMin, bornXMax);
        // Placed before StartMove, which measures the path from where the crystal stands at that
        // moment.
        copy->transform().SetLocalPosition({r, 0, 0});
        if (auto* fly = copy->GetComponent<ShipCollectCrystalFly>()) {
            fly->SetTarget(targetPos, this);
            fly->StartMove();
        }
        co_await WaitSeconds(kEmitSeconds);
    }
}

// A crystal that is not in the list is left alone, so a second call for the same one does nothing.
void ShipCollectCrystalFlyParent::RemoveObj(GameObject* crystal) {
    auto it = std::find_if(crystalObjList.begin(), crystalObjList.end(),
                           [crystal](const Handle<GameObject>& h) { return h.Get() == crystal; });
    if (it == crystalObjList.end()) return;
    crystalObjList.erase(it);
    GameObject::Destroy(crystal);
}

// Landed crystals still count until RemoveObj takes them out; handles whose object is gone do not.
int ShipCollectCrystalFlyParent::InFlight() const {
    return static_cast<int>(std::count_if(crystalObjList.begin(), crystalObjList.end(),
                                          [](const Handle<GameObject>& h) { return h.Get(); }));
}

void ShipCollectCrystalFlyParent::OnDisable() {
    // Switched off with its screen: nothing of it is needed any more.
    if (!gameObject().IsDestroying()) GameObject::Destroy(&gameObject());
}
