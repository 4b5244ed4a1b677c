#include "ship/ShipFeedback.h"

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
// The analytics bridge has no ship-mode events yet; losing a level reports nothing until then.
void ShipFeedback::ReportFailedGame() {}
