#include "ship/ShipTapReader.h"

#include "platform/core/GameObject.h"
#include "shell/ViewManager.h"
#include "ship/ShipRoleInstance.h"
#include "ship/ShipTapPicker.h"

void ShipTapReader::SetCamera(GameObject* mainCamera) {
    camera = mainCamera;
}

void ShipTapReader::TapAt(const glm::vec2& screenPoint) {
    tapPoint = screenPoint;
    if (ViewManager::CheckClickUI()) return;
    GameObject* cam = camera.Get();
    if (!cam) return;
    GameObject* hit = ShipTapPicker::Get().PickObject(*cam, screenPoint);
    // The collider may sit on a child of the passenger model; the passenger is the nearest
    // ShipRoleInstance above it. Only passengers bound to a cell take taps.
    ShipRoleInstance* role = hit ? hit->GetComponentInParent<ShipRoleInstance>() : nullptr;
    if (role && role->initNode && role->colliderEnabled) role->ClickShipRole();
}

bool ShipTapReader::OverInterface(Canvas& canvas) const {
    return ShipTapPicker::Get().OverInterface(canvas, tapPoint);
}
