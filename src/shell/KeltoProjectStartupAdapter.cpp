/*
 * Carries the run from the boot scene into the game in three steps: prepare objects, profile,
 * tables and music; take over the session's user id; close the loading view and change scene. The
 * static handles are shared by all adapters and keep each persistent object single, while
 * runtimeInitialized belongs to one adapter and skips its whole first step on a repeat.
 */
#include "shell/KeltoProjectStartupAdapter.h"

#include "bridge/AdsPlayManager.h"
#include "config/ConfigCtrl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/loop/Engine.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/PlayerInfoTick.h"
#include "shell/AudioManager.h"
#include "shell/DialogOpenManager.h"
#include "shell/StartupServices.h"
#include "shell/VibrationManager.h"
#include "shell/ViewManager.h"

namespace Kelto {

Handle<GameObject> KeltoProjectStartupAdapter::adsPlayManager;
Handle<GameObject> KeltoProjectStartupAdapter::bgmAudioSourceObj;
Handle<GameObject> KeltoProjectStartupAdapter::playerInfoObj;
Handle<GameObject> KeltoProjectStartupAdapter::uiMgrObj;
Handle<GameObject> KeltoProjectStartupAdapter::dialogOpenManager;

namespace {
// A root object that survives every scene load, made only if its handle is empty.
GameObject* EnsurePersistent(Handle<GameObject>& slot, const char* name, bool& created) {
    // `created` tells the caller to add its component only now; adding it on each pass would put a
    // second one on an object that already exists.
    created = !slot;
    if (created) {
        GameObject* object = GameObject::Create(name);
        GameObject::DontDestroyOnLoad(object);
        slot = object;
    }
    return slot.Get();
}
}  // namespace

void KeltoProjectStartupAdapter::InitializeProjectRuntime() {
    if (runtimeInitialized) return;
    bool created = false;

    GameObject* ads = EnsurePersistent(adsPlayManager, "AdsPlayManager", created);
    if (created) ads->AddComponent<Zintra::AdsPlayManager>();

    VibrationManager::GetVibManager();

    GameObject* music = EnsurePersistent(bgmAudioSourceObj, "AudioSource", created);
    if (created) {
        music->AddComponent<AudioSource>();
        // Has to come before PlayBgm at the end of this method, which does nothing without a
        // source.
        AudioManager::SetBgmAudioSource(music);
    }

    GameObject* profile = EnsurePersistent(playerInfoObj, "PlayerInfo", created);
    if (created) profile->AddComponent<PlayerInfoTick>();

    GameObject* views = EnsurePersistent(uiMgrObj, "ViewManager", created);
    if (created) views->AddComponent<ViewManager>();

    GameObject* dialogs = EnsurePersistent(dialogOpenManager, "dialogOpenManager", created);
    if (created) dialogs->AddComponent<DialogOpenManager>();

    // Coins and language are seeded only where the profile has none, so a later run keeps the
    // player's own.
    if (!PlayerInfoCtrl::HasCoinCount()) PlayerInfoCtrl::SaveCoinCount(kFirstRunCoins);
    if (!PlayerInfoCtrl::HasLanguageType()) {
        PlayerInfoCtrl::SetLanguageType(LocalizationType::ENG);
    }
    PlayerInfoCtrl::CheckShipMainMonthId(Engine::Current().GetClock().LocalNow().month);

    ConfigCtrl::SetCollectConfig();
    ConfigCtrl::SetShipCollectConfig();
    // Needs the language settled above: on a first run that is ENG, set a few lines earlier.
    ConfigCtrl::SetLocalizationKeys(PlayerInfoCtrl::GetLanguageType());

    AudioManager::PlayBgm();
    // Set last, so an exception on the way leaves it false and the next call goes through the
    // steps again.
    runtimeInitialized = true;
}

void KeltoProjectStartupAdapter::OnOnlineBootstrapCompleted() {
    // Read only now because the stored session is settled by the online flow; the default services
    // give an empty id.
    PlayerInfoCtrl::userId = StartupServices::Get().StoredSessionUserId();
    PlayerInfoCtrl::SetRegistTime();
    PlayerInfoCtrl::CheckRegistTime();
}

void KeltoProjectStartupAdapter::EnterProject() {
    StartupServices::Get().CloseLoadingView();
    ViewManager::ClearInfo();
    SceneManager::LoadScene("Start");
}

}  // namespace Kelto
