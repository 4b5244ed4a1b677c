#pragma once
// KeltoProjectStartupAdapter: creates the objects that live for the whole run (advertisement
// player, music source, profile tick, view manager, pop-up queue), seeds a first run's profile
// (800 coins, English), loads the always-needed tables and texts, starts the music, and finally
// enters the "Start" scene. The persistent objects are held statically and made at most once
// per run; a second InitializeProjectRuntime on the same adapter does nothing.
#include "platform/core/Handle.h"
#include "shell/IProjectStartupAdapter.h"

class GameObject;

namespace Kelto {

class KeltoProjectStartupAdapter : public IProjectStartupAdapter {
public:
    static constexpr int kFirstRunCoins = 800;

    void InitializeProjectRuntime() override;
    void OnOnlineBootstrapCompleted() override;
    void EnterProject() override;

    bool RuntimeInitialized() const { return runtimeInitialized; }

    static Handle<GameObject> adsPlayManager;
    static Handle<GameObject> bgmAudioSourceObj;
    static Handle<GameObject> playerInfoObj;
    static Handle<GameObject> uiMgrObj;
    static Handle<GameObject> dialogOpenManager;

private:
    bool runtimeInitialized = false;
};

}  // namespace Kelto
