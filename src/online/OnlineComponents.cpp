#include "online/OnlineComponents.h"

#include "online/GoogleSdkBootstrapFlow.h"
#include "online/LoadingView.h"
#include "online/LoginGateway.h"
#include "platform/templates/ComponentRegistry.h"

void RegisterOnlineComponents() {
    ComponentRegistry::Register<Kelto::GoogleSdkBootstrapFlow>("GoogleSdkBootstrapFlow");
    ComponentRegistry::Register<Kelto::LoadingView>("LoadingView");
    ComponentRegistry::Register<Kelto::LoginGateway>("LoginGateway");
}
