#pragma once
// ShipLevelFlow: how a ship-mode level ends: the wait-line check when a passenger arrives in a
// slot, the stuck check after a boarding (which rescues a curtain or ice before it loses), the
// loss with its screen, and the win: effect, sound, music fade and the win screen 1.5 s after
// the last ship has sailed. Owned by ShipGameLogic, which runs its routine and its per-frame
// fade; reads the board and the pier it is given. Main thread. No failure modes of its own.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

class GameObject;
class ShipBoard;
class ShipPier;

class ShipLevelFlow {
public:
    ShipLevelFlow(ShipBoard& board, ShipPier& pier);

    // The "win" child of the scene's "Canvas", shown between the last sailing and the screen.
    void SetWinEffect(GameObject* effect);
    GameObject* WinEffect() const { return winEffect.Get(); }

    // A passenger has arrived in a wait slot.
    void CheckFail();
    // A passenger has sat down in a ship, or the line is not full at an arrival.
    void CheckLogicFail();
    // Lost: 0 the board is stuck or the wait line is full, 1 a bomb went off.
    void GameFail(int result);
    // The routine of the win, to run on the level's component.
    Routine Win();
    bool IsWon() const { return won; }
    // The music fade after a win, once per frame.
    void Update(float dt);

    // The loss screen's "try again" forgets that the wait-line loss was shown.
    void ResetFailOpend() { failOpen = false; }
    // Back to a level being played (the restart).
    void Reset();

private:
    ShipBoard& board;
    ShipPier& pier;
    Handle<GameObject> winEffect;
    bool failOpen = false;
    bool won = false;
    bool smoothBgmVolum = false;
    float tempVolum = 0;
};
