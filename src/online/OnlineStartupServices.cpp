/*
 * Forwards the boot's start-up calls to the loading view, the bootstrap flow and the stored
 * session, holding no state beyond the flow reference.
 */
#include "online/OnlineStartupServices.h"

#include "online/GoogleSdkBootstrapFlow.h"
#include "online/JwtSession.h"
#include "online/LoadingView.h"

namespace Kelto {

bool OnlineStartupServices::OpenLoadingView() {
    return LoadingView::OpenView() != nullptr;
}

void OnlineStartupServices::SetLoadingProgress(float progress) {
    // When Instance gives null the update is dropped, not kept for a view opened later.
    if (LoadingView* v = LoadingView::Instance()) v->SetProgress(progress);
}

void OnlineStartupServices::SetLoadingStatus(const std::string& text) {
    if (LoadingView* v = LoadingView::Instance()) v->SetStatusText(text);
}

void OnlineStartupServices::CloseLoadingView() {
    LoadingView::CloseView();
}

void OnlineStartupServices::BeginBootstrap(std::function<void()> completed) {
    flow.BeginBootstrap(std::move(completed));
}

std::string OnlineStartupServices::StoredSessionUserId() {
    return JwtSession::Load().UserId;
}

}  // namespace Kelto
