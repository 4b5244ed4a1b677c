#pragma once
// FinishView ("UI/GameScene/FinishView"): the win screen of a main-mode level. It books the win
// as soon as it is shown (next level stored, the level's crystals and the cups of the weekly
// activity added, cloud save now), so leaving the game here keeps the level won. Continue pays
// the level's coins once with the coin flight and, when the last coin lands, goes back to the
// "Start" scene. A level without a reward record pays nothing (one warning). A template missing
// a required part logs one error naming the paths; its continue then pays and leaves without
// the flight. The back key continues. One instance while open; main thread only.
#include "config/LevelData.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"
#include "shell/BackKey.h"

#include <glm/vec2.hpp>

#include <array>
#include <optional>

class FinishCoinFly;

class FinishView final : public UiBehaviour, public IBackHandler {
public:
    static constexpr const char* kPath = "UI/GameScene/FinishView";
    static constexpr double kReleaseStep = 0.08;
    static constexpr double kLeaveWait = 0.8;
    static constexpr std::array<glm::vec2, 6> flyStartPos{
        glm::vec2{28, -294}, {104, -273}, {140, -330}, {109, -402}, {0, -363}, {59, -388}};

    FinishView();
    static void OpenView();
    static void CloseView();
    static FinishView* Instance();

    void OnClickContinue();
    void OnClickRewardContinue() { OnClickContinue(); }
    void IconFlyDone();
    bool OnBack() override;

    int curLevel = 0;
    float rewardRate = 1;
    bool Clicked() const { return clicked; }
    // The coins this level pays.
    int Reward() const;

    const char* TypeName() const override { return "FinishView"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ReleaseCoins();
    Routine LeaveLater();
    void ShowCoins();

    std::optional<LevelData> levelData;
    bool complete = false;
    bool clicked = false;
    int FlyCoinIdx = 0;
    glm::vec2 flyTarget{0};
    Handle<GameObject> continueAnim, continueCoinText, coinText, coinCount, midBg;
    std::array<Handle<FinishCoinFly>, 6> flyCoins;
};
