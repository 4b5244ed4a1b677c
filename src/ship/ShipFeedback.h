#pragma once
// ShipFeedback: the sounds, vibrations, music volume and analytics events the ship mode sends
// out. None of them returns anything the puzzle's rules depend on; each forwards to the shell's
// audio manager or the analytics bridge where those exist, and does nothing otherwise.
// Main thread.
#include "common/GameEnums.h"

class ShipFeedback {
public:
    static void PlayClip(AudioType type);
    static void PlayVibration(int milliseconds, int strength);
    // The music volume the win fade starts from, and the volume it sets each frame.
    static float BgmVolume();
    static void SetBgmCurVolum(float volume);
    // Analytics: a ship-mode level was lost (FailedGame).
    static void ReportFailedGame();
};
