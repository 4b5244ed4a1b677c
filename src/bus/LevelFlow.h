#pragma once
// LevelFlow: the two ends of a main-mode try and what the player sees of its progress: the
// passengers-left digits, the boosters the level unlocks, the win (effect, sound, music fade,
// finish screen 1.5 s later) and the loss (fail screen 2 s later), each started once.
// Owned by GameLogic, one per scene; its timed routines run on GameLogic's component and the
// music fade on GameLogic's frames. Main thread only. Missing digits or win effect log one
// error and are left out.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

#include <array>

class Component;
class GameObject;

class LevelFlow {
public:
    explicit LevelFlow(Component& host);

    // Finds the digits and the win effect (hidden until a win).
    void Bind();
    // Marks the boosters that level `levelIndex` opens and refreshes their counts.
    void UnlockBoostersForLevel(int levelIndex);
    // Shows `count` on the passengers-left digits.
    void FlushPassengerLeftCount(int count);
    // Starts the win unless it has started already.
    void Win();
    // Starts the loss unless it is pending already.
    void Fail();
    // Another try: a pending loss is forgotten.
    void StopFail();
    // Fades the music after a win.
    void Update(float dt);

    // True from the win until the finish screen opens / from the loss until the fail screen.
    bool WinPending() const { return winRoutine.IsRunning(); }
    bool FailPending() const { return failRoutine.IsRunning(); }
    int FinishViewsOpened() const { return finishOpened; }
    int FailViewsOpened() const { return failOpened; }
    bool WinEffectShown() const;

private:
    Routine FinishRoutine();
    Routine FailRoutine();

    Component& host;
    Handle<GameObject> winEff;
    std::array<Handle<GameObject>, 3> digitObjs;
    std::array<int, 3> digitSprites{-1, -1, -1};  // the digit each one's picture shows
    RoutineHandle winRoutine, failRoutine;
    int finishOpened = 0, failOpened = 0;
    bool smoothBgmVolum = false;
    float tempVolum = 0;
};
