#include "ship/ShipTapPicker.h"

#include "platform/log/Log.h"

namespace {

class NoHitPicker : public IShipTapPicker {
public:
    GameObject* PickObject(GameObject&, const glm::vec2&) override {
        if (!warned) {
            warned = true;
            Log::Warning("ShipTapPicker: no ray casts available; taps on the board hit nothing");
        }
        return nullptr;
    }
    bool OverInterface(Canvas&, const glm::vec2&) override { return false; }

private:
    bool warned = false;
};

NoHitPicker fallback;
IShipTapPicker* installed = nullptr;

}  // namespace

void ShipTapPicker::Install(IShipTapPicker* picker) {
    installed = picker;
}

IShipTapPicker& ShipTapPicker::Get() {
    return installed ? *installed : fallback;
}
