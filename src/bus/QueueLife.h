#pragma once
// QueueLife: the small life of the pier, for show only. Five seconds after the queue first
// walks in, passengers and seated figures take turns pulling a face (every 3-5 s) and queued
// passengers dance (every 1-2.5 s). Nothing here changes a rule of the board.
// Added by GameLogic to its own object and handed the pier whose queue and slots it reads;
// without one it does nothing. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class BusEx;
class Pier;

class QueueLife : public Component {
public:
    void SetPier(Pier* pier);
    // Starts the cycles 5 s from now, once per scene.
    void StartLater();
    bool Started() const { return started; }

private:
    Routine StartLifeLater();
    Routine FaceCycle();
    Routine DanceCycle();
    Routine HideLater(Handle<GameObject> object, double seconds);
    void ShowPassengerFace();
    void ShowSeatedFace(BusEx* bus);

    Handle<Pier> pier;
    bool started = false;
    // Whose turn the next face is: a queued passenger's (true) or a seated figure's.
    bool showRoleListFace = true;
};
