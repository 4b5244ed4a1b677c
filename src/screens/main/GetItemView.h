#pragma once
// GetItemView: the overlay ("UI/Common/GetItemEff/GetItemView", fixed layer 190) that flies
// reward items and coins from where they were shown to the bottom of the screen, and only then
// credits them to the profile. Opened once per start scene; SetItems may be called again for
// each reward. A reward is credited once, by whichever flight lands first, with an immediate
// cloud save and a refresh of the start screen's coins. Rewards asked for while the overlay
// cannot be built are credited at once, so none is lost; an item type outside the game's logs
// one warning and is skipped. Main thread only.
#include "config/Item.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <vector>

class GameObject;

class GetItemView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/GetItemEff/GetItemView";
    static constexpr int kLayer = 190;
    static constexpr double kStartWait = 0.42;
    static constexpr float kItemFlySeconds = 0.5f;
    static constexpr float kCoinBurstSeconds = 0.3f;
    static constexpr float kCoinFlySeconds = 0.6f;
    static constexpr std::array<glm::vec3, 6> coinFlyMidTargets{
        glm::vec3{-102, 78, 0}, {38, 61, 0},   {65, -39, 0},
        {-82, -93, 0},          {-122, -4, 0}, {-19, 59, 0}};

    static void OpenView();
    static void CloseView();
    static GetItemView* Instance();
    // items[i] starts its flight at the world position of starts[i].
    static void SetItems(const std::vector<Item>& items, const std::vector<GameObject*>& starts);

    bool Flying() const { return itemStartFly || coinStartFly; }

    const char* TypeName() const override { return "GetItemView"; }
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Show(const std::vector<Item>& items, const std::vector<GameObject*>& starts);
    Routine StartFly();
    void PutCoinsBack();
    // Once per reward.
    void Credit();
    static void CreditNow(const std::vector<Item>& items);

    std::vector<Item> reward;
    std::map<int, Handle<GameObject>> itemsTran;
    std::map<int, glm::vec3> itemsMoveDir;
    glm::vec3 itemTarget{0}, coinTarget{0};
    Handle<GameObject> flyCoins;
    std::array<Handle<GameObject>, 6> coins;
    std::array<glm::vec3, 6> coinsFlyTarget{};
    bool itemStartFly = false, coinStartFly = false;
    float itemMoveTime = 0, iconMoveTime = 0;
    bool hasSetItem = true;
    RoutineHandle flyRoutine;
};
