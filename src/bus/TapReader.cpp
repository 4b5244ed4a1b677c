/*
 * Turns the start of the first touch into one action on the board: a ray from the bound camera
 * finds an object, which is tried as a bus first and as a waiting slot second.
 */
#include "bus/TapReader.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/WaitPosEx.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRaycaster.h"
#include "shell/ViewManager.h"

void TapReader::Update() {
    if (Input::TouchCount() < 1) return;
    const Touch& touch = Input::GetTouch(0);
    // Later phases of the same touch are dropped, so a held or dragged finger taps once.
    if (touch.phase != TouchPhase::Began) return;
    if (ViewManager::CheckClickUI()) return;
    HandleTap(touch.position);
}

void TapReader::HandleTap(const glm::vec2& screenPoint) {
    if (!mainCamera) return;
    BusServices::RayHit hit;
    if (!BusServices::ScreenRaycast(*mainCamera, screenPoint, hit) || !hit.object) return;
    if (BusEx* bus = hit.object->GetComponent<BusEx>()) {
        bus->ClickBus();
        return;
    }
    // The collider may sit on a child of the slot, hence the search through the parents.
    WaitPosEx* slot = hit.object->GetComponentInParent<WaitPosEx>();
    if (slot && !slot->isUnlock) slot->OnClickUnlock();
}

bool TapReader::TouchIsOver(Canvas& view) {
    if (Input::TouchCount() < 1) return false;
    return UiRaycaster::IsPointOverCanvas(view, Input::GetTouch(0).position);
}
