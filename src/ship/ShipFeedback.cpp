/*
 * Passes the ship mode's sound, vibration and music volume calls straight to AudioManager and
 * reports a lost level to the analytics SDK; it keeps no state and changes no values on the way.
 */
#include "ship/ShipFeedback.h"

#include "bridge/GameEvents.h"
#include "bridge/GameSdk.h"
#include "shell/AudioManager.h"

void ShipFeedback::PlayClip(AudioType type) {
    AudioManager::PlayClip(type);
}
void ShipFeedback::PlayVibration(int milliseconds, int strength) {
    AudioManager::PlayVibration(milliseconds, strength);
}
float ShipFeedback::BgmVolume() {
    return AudioManager::GetBgmCurVolume();
}
void ShipFeedback::SetBgmCurVolum(float volume) {
    AudioManager::SetBgmCurVolum(volume);
}
void ShipFeedback::ReportFailedGame() {
    Zintra::GameSdk::Behaviour(Zintra::GameEvents::Of(Zintra::GameDailyEvent::FailedGame));
}
