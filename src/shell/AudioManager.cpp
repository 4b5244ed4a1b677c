/*
 * Keeps one music source and a growing list of effect sources in a single state that every method
 * reaches through State(). SetBgmAudioSource has to run before PlayBgm can do anything; PlayBgm
 * loads the music clip when the source has none and records its volume. PlayClip checks the
 * setting, takes the cached effect record, then looks for an idle player and makes one if there is
 * none. Sources are held as handles and checked for null at each use.
 */
#include "shell/AudioManager.h"

#include "platform/audio/AudioClipItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/VibrationManager.h"

#include <map>
#include <optional>

namespace {
struct AudioManagerState {
    Handle<GameObject> sObj;
    Handle<AudioSource> bgmAudioSource;
    // The music record's own volume, 0 until PlayBgm has loaded it. SetBgmCurVolum does not touch
    // it, so a caller that lowers the music can still read the level to return to.
    float bgmVolume = 0;
    std::vector<Handle<AudioSource>> clipSources;
    // Effect records, read once each: a tap should not cost a file read.
    std::map<AudioType, AudioClipItem> items;
};
// Built on the first call, so code running during static initialisation cannot meet an
// unconstructed state.
AudioManagerState& State() {
    static AudioManagerState state;
    return state;
}

// The returned pointer stays good while other effects are added, because std::map does not move
// its nodes; Reset ends it.
const AudioClipItem* Item(AudioType type) {
    AudioManagerState& s = State();
    if (auto it = s.items.find(type); it != s.items.end()) return &it->second;
    std::optional<AudioClipItem> item = AudioClipItem::Load(AudioManager::GetAudioPath(type));
    if (!item) return nullptr;  // logged by the loader; tried again next time
    return &s.items.emplace(type, *item).first->second;
}
}  // namespace

void AudioManager::SetBgmAudioSource(GameObject* object) {
    AudioManagerState& s = State();
    if (s.sObj || !object) return;
    s.sObj = object;
    AudioSource* source = object->GetComponent<AudioSource>();
    if (!source) source = &object->AddComponent<AudioSource>();
    source->loop = true;
    s.bgmAudioSource = source;
}

std::string AudioManager::GetAudioPath(AudioType type) {
    return "Audio/" + EnumName(type);
}

void AudioManager::PlayBgm() {
    AudioManagerState& s = State();
    AudioSource* player = s.bgmAudioSource.Get();
    // A source that is already playing is left alone, so a repeated call does not restart the
    // track.
    if (!PlayerInfoCtrl::GetBgm() || !player || player->IsPlaying()) return;
    // The volume is set only together with the clip, so a level set later through SetBgmCurVolum
    // is not put back by another PlayBgm.
    if (!player->clip) {
        std::optional<AudioClipItem> item = AudioClipItem::Load(GetAudioPath(AudioType::Bgm));
        if (!item) return;
        player->clip = item->audioClip;
        player->SetVolume(item->volume);
        s.bgmVolume = item->volume;
    }
    player->Play();
}

void AudioManager::StopBgm() {
    if (AudioSource* player = State().bgmAudioSource.Get()) player->Stop();
}

void AudioManager::SetBgmCurVolum(float volume) {
    AudioSource* player = State().bgmAudioSource.Get();
    if (!PlayerInfoCtrl::GetBgm() || !player || !player->clip) return;
    player->SetVolume(volume);
}

float AudioManager::GetBgmCurVolume() {
    AudioSource* player = State().bgmAudioSource.Get();
    if (!PlayerInfoCtrl::GetBgm() || !player) return 0;
    return player->Volume();
}

float AudioManager::GetBgmOriginVolume() {
    return State().bgmVolume;
}

void AudioManager::PlayClip(AudioType type) {
    if (!PlayerInfoCtrl::GetSound()) return;
    const AudioClipItem* item = Item(type);
    if (!item) return;
    AudioManagerState& s = State();
    AudioSource* player = nullptr;
    // The first idle player in creation order wins: with three players and only the first busy,
    // the second is reused; a fourth is made only when none of the three is free.
    for (const Handle<AudioSource>& h : s.clipSources) {
        if (AudioSource* p = h.Get(); p && !p->IsPlaying()) {
            player = p;
            break;
        }
    }
    if (!player) {
        GameObject* object = GameObject::Create("AudioClipSource");
        GameObject::DontDestroyOnLoad(object);
        player = &object->AddComponent<AudioSource>();
        s.clipSources.emplace_back(player);
    }
    // Clip, loop and volume are all written each time, since a reused player still carries those
    // of its last effect.
    player->clip = item->audioClip;
    player->loop = false;
    player->SetVolume(item->volume);
    player->Play();
}

void AudioManager::PlayVibration(int64_t milliseconds, int32_t strength) {
    if (PlayerInfoCtrl::GetVibration()) VibrationManager::Vibrate(milliseconds, strength);
}

GameObject* AudioManager::sObj() {
    return State().sObj.Get();
}

AudioSource* AudioManager::bgmAudioSource() {
    return State().bgmAudioSource.Get();
}

std::vector<AudioSource*> AudioManager::clipSources() {
    std::vector<AudioSource*> out;
    for (const Handle<AudioSource>& h : State().clipSources) {
        if (AudioSource* p = h.Get()) out.push_back(p);
    }
    return out;
}

[[maybe_unused]] const bool joinedAudioManager =
    StaticState::Join("AudioManager", &AudioManager::Reset);

void AudioManager::Reset() {
    // Handles, cached records and the recorded volume go together, so the next SetBgmAudioSource
    // is accepted again.
    State() = AudioManagerState{};
}
