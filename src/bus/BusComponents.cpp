/*
 * Makes the bus components known to the registry by name, so RegisterBusComponents has to run
 * before anything looks one of them up, and each string must match the name used there.
 */
#include "bus/BusComponents.h"

#include "bus/BusEx.h"
#include "bus/GameLogic.h"
#include "bus/HelicopterEx.h"
#include "bus/PassengerEx.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "bus/WaitPosEx.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBusComponents() {
    ComponentRegistry::Register<GameLogic>("GameLogic");
    ComponentRegistry::Register<BusEx>("BusEx");
    ComponentRegistry::Register<PassengerEx>("PassengerEx");
    ComponentRegistry::Register<WaitPosEx>("WaitPosEx");
    ComponentRegistry::Register<TunnelEx>("TunnelEx");
    ComponentRegistry::Register<SliderEx>("SliderEx");
    ComponentRegistry::Register<HelicopterEx>("HelicopterEx");
}
