/*
 * Ties the template names "GameSdk" and "AdsPlayManager" to their Zintra classes through one call
 * on ComponentRegistry for each.
 */
#include "bridge/BridgeComponents.h"

#include "bridge/AdsPlayManager.h"
#include "bridge/GameSdk.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterBridgeComponents() {
    ComponentRegistry::Register<Zintra::GameSdk>("GameSdk");
    ComponentRegistry::Register<Zintra::AdsPlayManager>("AdsPlayManager");
}
