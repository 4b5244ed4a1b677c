#include "screens/ship/ShipCollectGet.h"

#include "platform/core/StaticState.h"
#include "screens/ship/ShipViewParts.h"

namespace {
Handle<ShipCollectGet>& Slot() {
    static Handle<ShipCollectGet> slot;
    return slot;
}
[[maybe_unused]] const bool joined = StaticState::Join("ShipCollectGet", [] { Slot().Reset(); });
}  // namespace

ShipCollectGet* ShipCollectGet::Instance() {
    ShipCollectGet* v = Slot().Get();
    return v && !ShipViewParts::Closing(*v) ? v : nullptr;
}

GameObject* ShipCollectGet::myView() {
    ShipCollectGet* v = Instance();
    return v ? &v->gameObject() : nullptr;
}

ShipCollectGet* ShipCollectGet::OpenView() {
    return ShipViewParts::OpenOnce(Slot(), kPath);
}

void ShipCollectGet::CloseView() {
    ShipViewParts::CloseOnce(Slot());
}

void ShipCollectGet::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}
