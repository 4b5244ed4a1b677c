#pragma once
// SoakBot: plays the game as a player might, through taps on the screen, one action at a time:
// plays the next main level (BusBot's careful moves; sometimes a booster bought with coins
// first, sometimes given up part way), buys or wears a bus skin, flips a setting or picks a
// language; a reward the game offers is claimed. Every change it makes to the profile is bracketed by SoakGame with the outcomes it
// may leave. Main thread.
#include <cstdint>
#include <random>
#include <string>

class SoakGame;

class SoakBot {
public:
    SoakBot(SoakGame& game, uint32_t seed) : game(game), rng(seed) {}
    // One action from wherever the game stands; false when its screens cannot be found.
    bool Act();

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    bool InStart() const;
    bool BackToStart();
    bool Tap(const std::string& path);
    bool PlayLevel();
    void MaybeBuyBooster();
    bool FinishWin();
    bool ClaimReward();
    bool GiveUpAfterLoss();
    bool GiveUp();
    bool Skins();
    bool Settings();

    SoakGame& game;
    std::mt19937 rng;
};
