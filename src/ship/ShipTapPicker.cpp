/*
 * Answers the level's two touch questions with the engine: a physics ray for the board and a
 * canvas hit test for the interface. The object returned is the one holding the collider, which
 * may be a child of the passenger, so ShipTapReader searches upwards from it.
 */
#include "ship/ShipTapPicker.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRaycaster.h"

namespace {

class EnginePicker : public IShipTapPicker {
public:
    GameObject* PickObject(GameObject& camera, const glm::vec2& screenPoint) override {
        const Camera* cam = camera.GetComponent<Camera>();
        if (!cam) {
            // The flag lives in the single static picker, so repeated taps do not flood the log.
            WarnOnce(noCameraWarned,
                     "ShipTapPicker: the main camera has no Camera; taps hit nothing");
            return nullptr;
        }
        const auto hit = Physics::Raycast(cam->ScreenPointToRay(screenPoint));
        return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
    }
    bool OverInterface(Canvas& canvas, const glm::vec2& screenPoint) override {
        return UiRaycaster::IsPointOverCanvas(canvas, screenPoint);
    }

private:
    static void WarnOnce(bool& warned, const char* line) {
        if (warned) return;
        warned = true;
        Log::Warning("{}", line);
    }
    bool noCameraWarned = false;
};

}  // namespace

template <>
IShipTapPicker& ShipTapPicker::Fallback() {
    static EnginePicker picker;
    return picker;
}
