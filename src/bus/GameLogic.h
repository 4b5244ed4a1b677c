#pragma once
// GameLogic: the controller of the "Game" scene and the one door to it from outside the board
// (the screens, tests). It holds the pieces that do the work, each owning its own state: the
// board builder (templates, colour mapping, cups, the buses of the try), the pier (slots,
// queue, boarding, the leave queue, the loss check), the level flow (digits, win and loss,
// music fade), the tutorial pointer, the tap reader, the colour boosters and the helicopter; it
// wires the pier's events to the others and carries the operations the rest of the game calls,
// the boosters' included (the screens start them; a booster asked for while any booster is in
// use is refused with false).
// One per "Game" scene, reached through Instance(); it owns the pieces of its level and
// destroys them on ClearMap. The colour mapping and LevelHasBusColorList are process-wide and
// outlive the scene (ResetStatics puts them back for tests). Main thread only. A missing
// scene object or resource logs one error; the level still builds as far as it can.
#include "bus/BoardBuilder.h"
#include "bus/ColorBoosters.h"
#include "bus/LevelFlow.h"
#include "bus/Pier.h"
#include "bus/PierEvents.h"
#include "bus/TapReader.h"
#include "bus/TutorialGuide.h"
#include "platform/core/Component.h"
#include "shell/ClickedUIChecker.h"

#include <glm/glm.hpp>

#include <vector>

class BusEx;
class HelicopterEx;
class PassengerEx;
class QueueLife;
class WaitPosEx;

class GameLogic : public Component, public IClickedUIChecker, private PierEvents {
public:
    using ColorMapping = BoardBuilder::ColorMapping;
    static ColorMapping& Mapping() { return BoardBuilder::Mapping(); }
    static std::vector<int>& LevelHasBusColorList() { return BoardBuilder::LevelHasBusColorList(); }
    static void ResetStatics() { BoardBuilder::ResetStatics(); }

    // Inline: screens ask for it often.
    static GameLogic* Instance() { return instance; }

    // Armed or running boosters.
    struct BoosterStates {
        bool busColorState = false, passengerColorState = false, dirBoardItemState = false;
        bool Any() const { return busColorState || passengerColorState || dirBoardItemState; }
    };
    // Where the helicopter parks.
    static inline const glm::vec3 HelicopterFlyInPos{6.7f, 3.7f, -11.46f};

    GameLogic();

    // Scene setting: shuffle colours per level. Read when the scene wakes.
    void SetUseRandomColor(bool on) { useRandomColor = on; }

    // What the rest of the game may read of the try.
    // Every bus on the board or on its way to or at a slot, in creation order.
    const std::vector<Handle<BusEx>>& Buses() const { return board.Buses(); }
    // The passenger queue, head first.
    const std::vector<Handle<PassengerEx>>& Queue() const { return pier.Queue(); }
    // Cups carried away this try.
    int CollectFlagCount() const { return pier.CollectFlagCount(); }
    BoosterStates Boosters() const;
    // The helicopter, from level index 1 on (null before it is created).
    HelicopterEx* Helicopter() const { return helicopterEx.Get(); }
    GameObject* MainCamera() const { return mainCamera.Get(); }
    GameObject* BusParent() const { return board.BusParent(); }
    // The board's tunnels, sliders and key and cage buses.
    BoardBuilder& Board() { return board; }

    void CreateGameScene();
    void ClearMap();
    void SetBusSkin() { board.SetBusSkin(); }
    void SetMapBgImage(int id) { board.SetMapBgImage(id); }
    bool CheckClickedUI(Canvas& view) override { return TapReader::TouchIsOver(view); }

    // Boosters. The bus shuffle, the passenger re-order, arming the helicopter: each refused
    // (false) while any booster is in use; the helicopter also on a level without one and
    // until it is back from its last job.
    bool UseBusColorItem();
    bool UsePassengerColorItem();
    bool UseDirBoardItem();
    // An armed helicopter takes `bus`: the VIP slot shows and the helicopter flies for it.
    void SetDirBoardBus(BusEx* bus);
    // Keep-playing of the fail screen: one locked slot opens (if any), then the queue re-orders.
    void KeepPlaying();
    void UnlockOneWaitPos() { pier.UnlockOneWaitPos(); }
    bool HasUnlockWaitPos() const { return pier.HasUnlockWaitPos(); }

    // Slots.
    // First free slot (its index in `slot`, -1 if none) and its position.
    glm::vec3 GetEmptyWaitPos(int& slot, bool onlyCheck) {
        return pier.GetEmptyWaitPos(slot, onlyCheck);
    }
    void SetBusInWait(BusEx* bus, int slot) { pier.SetBusInWait(bus, slot); }
    WaitPosEx* GetWaitPos(int slot) const { return pier.GetWaitPos(slot); }
    glm::vec3 GetBoardPos(int slot) const { return pier.GetBoardPos(slot); }
    void GetWaitPosAndCorner(int slot, glm::vec3& position, glm::vec3& corner) const {
        pier.GetWaitPosAndCorner(slot, position, corner);
    }
    void ShowVipWaitPos() { pier.ShowVipWaitPos(); }
    void HideVipWaitPos() { pier.HideVipWaitPos(); }
    glm::vec3 GetVipWaitPos() const { return pier.GetVipWaitPos(); }
    glm::vec3 LeftPathTargetPoint() const { return pier.LeftPathTargetPoint(); }
    glm::vec3 RightPathTargetPoint() const { return pier.RightPathTargetPoint(); }
    glm::vec3 LineBoardPos() const { return pier.LineBoardPos(); }
    glm::vec3 LineCornerPos() const { return pier.LineCornerPos(); }

    // Pier.
    void PassengerMove(bool initMove) { pier.PassengerMove(initMove); }
    bool PassengerGoOnBoard() { return pier.PassengerGoOnBoard(); }
    void CheckPassengerOnBoard() { pier.CheckPassengerOnBoard(); }
    void CheckLogicFail() { pier.CheckLogicFail(); }
    void AddBusToWaitLeave(BusEx* bus) { pier.AddBusToWaitLeave(bus); }
    void BusLeave() { pier.BusLeave(); }
    void BusLeaved(BusEx* bus) { pier.BusLeaved(bus); }
    bool CheckLevelDone();
    float GetLevelCompleteRate() const { return pier.GetLevelCompleteRate(); }
    void FlushPassengerLeftCount();
    bool IsFirstPassenger(const PassengerEx* passenger) const {
        return pier.IsFirstPassenger(passenger);
    }

    // True from the win until the finish screen opens / from the loss until the fail screen.
    bool WinPending() const { return flow.WinPending(); }
    bool FailPending() const { return flow.FailPending(); }
    int FinishViewsOpened() const { return flow.FinishViewsOpened(); }
    int FailViewsOpened() const { return flow.FailViewsOpened(); }

    const char* TypeName() const override { return "GameLogic"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void CreatePassengerLine();
    void CreateHelicopter();

    // What the pier's events do to the rest of the level.
    void QueueChanged() override;
    void QueueWalkedIn() override;
    void BusAssigned(BusEx& bus) override;
    void BusArrived() override { dirBoardItemState = false; }
    bool LiftOnTap(BusEx& bus) override;
    void BusGone(BusEx& bus) override;
    void LeaveQueueEmpty() override { CheckLevelDone(); }
    void SlotsBlocked() override { flow.Fail(); }
    bool BoardCanMove() override { return board.BoardCanMove(); }

    bool useRandomColor = true;
    Handle<GameObject> mainCamera;
    BoardBuilder board;
    Pier pier;
    LevelFlow flow;
    TutorialGuide guide;
    TapReader taps;
    ColorBoosters colorBoosters;
    bool dirBoardItemState = false;
    Handle<GameObject> helicopter;
    Handle<HelicopterEx> helicopterEx;
    Handle<QueueLife> life;
    // The first GameLogic awake.
    static inline GameLogic* instance = nullptr;
    // A process reset forgets it too (a test that ended mid-scene).
    static void ForgetInstance() { instance = nullptr; }
    static const bool joinedInstance;
};
