/*
 * Registers the online component classes with ComponentRegistry, each under a fixed name.
 */
#include "online/OnlineComponents.h"

#include "online/GiftCodeEntryButton.h"
#include "online/GiftCodeView.h"
#include "online/GoogleSdkBootstrapFlow.h"
#include "online/LoadingView.h"
#include "online/LoginGateway.h"
#include "platform/templates/ComponentRegistry.h"

// The names are plain strings, separate from the classes: renaming a class leaves its registered
// name as it was.
void RegisterOnlineComponents() {
    ComponentRegistry::Register<Kelto::GoogleSdkBootstrapFlow>("GoogleSdkBootstrapFlow");
    ComponentRegistry::Register<Kelto::LoadingView>("LoadingView");
    ComponentRegistry::Register<Kelto::LoginGateway>("LoginGateway");
    ComponentRegistry::Register<Kelto::GiftCodeView>("GiftCodeView");
    ComponentRegistry::Register<Kelto::GiftCodeEntryButton>("GiftCodeEntryButton");
}
