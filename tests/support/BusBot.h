#pragma once
// BusBot: plays a main-mode level as a careful player does, through taps on the screen. Each
// move it looks at the buses it could send (no slot yet, not caged, not coming out of a tunnel,
// way free) and, while a slot is free, taps the one whose colour the queue asks for soonest
// (seats already waiting in slots counted off); with no such bus it taps any it can send.
// Shared by the play-tests and the level benchmark; needs nothing of the test framework.
// Main thread only; the level and the driver outlive the bot.
#include <glm/glm.hpp>

class BusEx;
class GameLogic;
class HeadlessDriver;

class BusBot {
public:
    BusBot(HeadlessDriver& driver, GameLogic& logic) : driver(driver), logic(logic) {}

    // One move: a tap on the chosen bus (one frame), or one frame when there is none to send.
    void Move();
    // The bus the next move would tap, or null.
    BusEx* Choose();
    int Taps() const { return taps; }

private:
    HeadlessDriver& driver;
    GameLogic& logic;
    int taps = 0;
};
