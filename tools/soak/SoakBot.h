#pragma once
// SoakBot: plays the game as a player might, through taps on the screen, one action at a time:
// plays the next main level (BusBot's careful moves; sometimes the skin it offers or a booster
// bought with coins first; a lost board played on for a video or for coins; sometimes given up), buys or wears a
// bus skin, flips a setting or picks a language, and claims a reward the game offers. Every
// change it makes to the profile is bracketed by SoakGame with the outcomes it may leave.
// Main thread.
#include <cstdint>
#include <random>
#include <string>

class SoakGame;

class SoakBot {
public:
    SoakBot(SoakGame& game, uint32_t seed) : game(game), rng(seed) {}
    // One action from wherever the game stands; false when not even the start screen can be
    // reached. A tap that missed is reported on stderr and the action dropped.
    bool Act();

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    bool InStart() const;
    bool BackToStart();
    // Loads the start screen afresh (after a tap that missed).
    bool Recover();
    bool Tap(const std::string& path);
    bool PlayLevel();
    void OfferedSkin();
    void MaybeBuyBooster();
    bool KeepPlaying();
    bool FinishWin();
    bool ClaimReward();
    bool GiveUpAfterLoss();
    bool GiveUp();
    bool Skins();
    bool Settings();

    SoakGame& game;
    std::mt19937 rng;
};
