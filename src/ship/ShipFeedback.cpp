#include "ship/ShipFeedback.h"

void ShipFeedback::PlayClip(AudioType) {}
void ShipFeedback::PlayVibration(int, int) {}
float ShipFeedback::BgmVolume() {
    return 1.0f;
}
void ShipFeedback::SetBgmCurVolum(float) {}
void ShipFeedback::ReportFailedGame() {}
