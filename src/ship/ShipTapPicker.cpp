#include "ship/ShipTapPicker.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRaycaster.h"

// The collision layer arrives on its own; until it is part of the build the default picker's
// rays hit nothing, and it says so once.
#if __has_include("platform/physics/Physics.h") && __has_include("platform/render/Camera.h")
#define SHIP_TAPS_HAVE_PHYSICS 1
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#endif

namespace {

class EnginePicker : public IShipTapPicker {
public:
    GameObject* PickObject(GameObject& camera, const glm::vec2& screenPoint) override {
#ifdef SHIP_TAPS_HAVE_PHYSICS
        const Camera* cam = camera.GetComponent<Camera>();
        if (!cam) {
            WarnOnce(noCameraWarned,
                     "ShipTapPicker: the main camera has no Camera; taps hit nothing");
            return nullptr;
        }
        const auto hit = Physics::Raycast(cam->ScreenPointToRay(screenPoint));
        return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
#else
        (void)camera;
        (void)screenPoint;
        WarnOnce(noPhysicsWarned, "ShipTapPicker: no ray casts available; taps hit nothing");
        return nullptr;
#endif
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
    bool noPhysicsWarned = false;
};

EnginePicker fallback;
IShipTapPicker* installed = nullptr;

}  // namespace

void ShipTapPicker::Install(IShipTapPicker* picker) {
    installed = picker;
}

IShipTapPicker& ShipTapPicker::Get() {
    return installed ? *installed : fallback;
}

IShipTapPicker& ShipTapPicker::Default() {
    return fallback;
}
