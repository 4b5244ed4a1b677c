#pragma once
// ShipCameraPreset: a camera placement that shows a whole ship board, its frame, the pier ship
// and the seven wait places on both a tall phone window and a wide one: the camera looks down
// at the pier from behind the board and backs off until the widest of those fits the narrower
// of the two windows. Pure function, any thread.
#include "config/ShipLevelCfg.h"

CameraPreset ShipCameraPresetFor(int gridX, int gridY);
