/*
 * Runs the boot sequence and gives BeginBootstrap the action that ends it. The adapter and that
 * action are static, so they outlast this component, and the action looks up startupAdapter only
 * when it runs.
 */
#include "shell/GameStart.h"

#include "config/ConfigCtrl.h"
#include "platform/core/StaticState.h"
#include "shell/KeltoProjectStartupAdapter.h"
#include "shell/StartupServices.h"

#include <functional>

std::unique_ptr<Kelto::IProjectStartupAdapter> GameStart::startupAdapter;

namespace {
// Made once and cached, so a flow that keeps it (a retry) calls the same action.
std::function<void()>& CompletionAction() {
    static std::function<void()> action;
    return action;
}
}  // namespace

void GameStart::Start() {
    // An adapter set beforehand, or left from an earlier Start, is kept.
    if (!startupAdapter) startupAdapter = std::make_unique<Kelto::KeltoProjectStartupAdapter>();
    startupAdapter->InitializeProjectRuntime();

    IStartupServices& services = StartupServices::Get();
    if (services.OpenLoadingView()) {
        services.SetLoadingProgress(0.08f);
        services.SetLoadingStatus(ConfigCtrl::GetStringByKey("loadingStatusInitializing"));
    }
    std::function<void()>& completed = CompletionAction();
    if (!completed) {
        completed = [] {
            startupAdapter->OnOnlineBootstrapCompleted();
            startupAdapter->EnterProject();
        };
    }
    // The default services call the action before returning, so the whole hand-over, including
    // EnterProject, can happen inside this Start.
    services.BeginBootstrap(completed);
}

[[maybe_unused]] const bool joinedGameStart = StaticState::Join("GameStart", &GameStart::Reset);

void GameStart::Reset() {
    startupAdapter.reset();
    CompletionAction() = nullptr;
}
