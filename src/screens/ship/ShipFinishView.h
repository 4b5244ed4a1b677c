#pragma once
// ShipFinishView ("UI/GameScene/Ship/ShipFinishView"): the ship win screen. When first shown it
// books the day as won, adds the level's crystals to the island and shows the level's coins and
// crystals. An arrow runs over a multiplier bar (1.5, 2, 3); the video button pays the coins
// times the multiplier under the arrow at the tap, rounded up, the plain button pays them once.
// Six coins fly to the coin box; 0.8 s after the last lands the "Start" scene loads, which
// reopens the ship menu and its crystal flight. One instance while open; continue works once.
// Main thread only. Missing children are skipped; without a level record the day is booked but
// nothing is shown or paid and the buttons do nothing.
#include "config/ShipTotalConfigData.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <array>
#include <optional>

#include <glm/glm.hpp>

class GameObject;
class RectTransform;
class FinishCoinFly;

class ShipFinishView final : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/GameScene/Ship/ShipFinishView";
    static constexpr int kFlyCoins = 6;
    static constexpr double kCoinGapSeconds = 0.08;
    static constexpr double kLeaveAfterSeconds = 0.8;
    static constexpr std::array<glm::vec2, kFlyCoins> flyStartPos = {
        glm::vec2{28, -294}, {104, -273}, {140, -330}, {109, -402}, {0, -363}, {59, -388}};

    // Where the arrow is after one frame, and what lies under it.
    struct ArrowState {
        float x = 0;
        float stepX = 20;
        float localSpeed = 30;
        float rewardRate = 1.5f;
    };
    static ArrowState StepArrow(ArrowState s, float dt);
    // Multiplier and arrow speed of the zone the arrow is in.
    static ArrowState Zone(float x, ArrowState s);
    // ceil(coin * rate).
    static int Pay(int coin, float rate);

    static ShipFinishView* OpenView();
    static void CloseView();
    static ShipFinishView* Instance();

    void OnClickContinue();
    void OnClickRewardContinue();
    // The last coin has landed.
    void IconFlyDone();

    float RewardRate() const { return arrow.rewardRate; }
    bool ArrowMoving() const { return arrowMove; }
    bool Clicked() const { return clicked; }
    int CurLevel() const { return curLevel; }

    const char* TypeName() const override { return "ShipFinishView"; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void PayCoins(float rate);
    void ShowCoinCount();
    Routine ReleaseCoins();
    Routine LeaveLater();

    Handle<GameObject> btnCoinText;
    Handle<GameObject> coinText;
    Handle<GameObject> crystalText;
    Handle<GameObject> coinCount;
    Handle<RectTransform> arrowRect;
    std::array<Handle<FinishCoinFly>, kFlyCoins> flyCoins;
    glm::vec2 flyTarget{0};
    std::optional<ShipTotalConfigData::LevelData> LevelData;
    int FlyCoinIdx = 0;
    int curLevel = 0;
    bool clicked = false;
    bool arrowMove = false;
    ArrowState arrow;
};
