#pragma once
// GameLogic: the controller of the "Game" scene. It builds the level of the profile's current
// level (buses, the passenger queue, the eight slots), reads taps, and runs the pier: which
// passenger boards which bus, the leave queue, and the two ends of a try (win when no bus is
// left, loss when every slot holds a bus the head passenger cannot take).
// One per "Game" scene, reached through Instance(); it owns the pieces of its level and
// destroys them on ClearMap. The colour mapping and LevelHasBusColorList are process-wide and
// outlive the scene (ResetStatics puts them back for tests). Main thread only. A missing
// scene object or resource logs one error; the level still builds as far as it can.
#include "bus/BusPiece.h"
#include "bus/BusRules.h"
#include "platform/core/Component.h"
#include "shell/ClickedUIChecker.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

class BusEx;
class PassengerEx;
class QueueLife;
class WaitPosEx;

class GameLogic : public Component, public IClickedUIChecker {
public:
    // The active colour mapping: entry c is what the level file's colour c shows as.
    struct ColorMapping {
        std::array<glm::vec4, 10> Colors{};
        std::array<std::string, 10> FourBusColors, SixBusColors, TenBusColors;
        std::array<bool, 10> openEmissions{};
        std::array<glm::vec4, 10> skinEmissionColors{};
        std::array<float, 10> skinEmissionSmoothnesses{};
        // The real colour index behind each entry (identity before any shuffle).
        std::array<int, 10> realColor{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    };
    static ColorMapping& Mapping();
    static std::vector<int>& LevelHasBusColorList();
    static void ResetStatics();

    // Inline: passengers and buses ask for it on every step.
    static GameLogic* Instance() { return instance; }

    // Scene setting: shuffle colours per level.
    bool useRandomColor = true;

    std::vector<Handle<BusEx>> BusExList;
    std::vector<Handle<PassengerEx>> passengerExList;
    // The slots by index; empty where the scene lacks one.
    std::array<Handle<WaitPosEx>, BusRules::kSlotCount> waitPosDic;
    std::map<int, std::vector<Handle<BusEx>>> colorBoardBusDic;
    std::vector<Handle<GameObject>> MapObjList;
    std::vector<int> busCupIdx;
    std::vector<Handle<BusEx>> busWaitToLeave;
    bool busLeaving = false;
    float originPassengerCount = 0;
    int collectFlagCount = 0;
    float pMoveSpeed = 10;
    bool busColorState = false, passengerColorState = false, dirBoardItemState = false;
    Handle<GameObject> guideFinger;
    int guideBusNameIdx = 3;
    std::vector<Handle<BusEx>> guideSetedExes;
    Handle<BusEx> guidePointedBus;  // the bus the pointer stands above
    bool showRoleListFace = true;
    bool smoothBgmVolum = false;
    float tempVolum = 0;
    glm::vec3 HelicopterFlyInPos{6.7f, 3.7f, -11.46f};
    // What the passengers-left digits show now ("" for a hidden digit): units, tens, hundreds.
    std::array<std::string, 3> shownDigits;
    BusLevel level;

    GameObject* MainCamera() const { return mainCamera.Get(); }
    GameObject* BusParent() const { return busParent.Get(); }

    void CreateGameScene();
    void ClearMap();
    void SetBusSkin();
    void SetMapBgImage(int id);
    bool CheckClickedUI(Canvas& view) override;

    // Slots.
    // First free slot (its index in `slot`, -1 if none) and its position.
    glm::vec3 GetEmptyWaitPos(int& slot, bool onlyCheck);
    void SetBusInWait(BusEx* bus, int slot);
    WaitPosEx* GetWaitPos(int slot) const;
    glm::vec3 GetBoardPos(int slot) const;
    void GetWaitPosAndCorner(int slot, glm::vec3& position, glm::vec3& corner) const;
    void ShowVipWaitPos();
    void HideVipWaitPos();
    glm::vec3 GetVipWaitPos() const;
    glm::vec3 LeftPathTargetPoint() const;
    glm::vec3 LineBoardPos() const;
    glm::vec3 LineCornerPos() const;
    glm::vec3 RightPathTargetPoint() const;

    // Pier.
    void PassengerMove(bool initMove);
    bool PassengerGoOnBoard();
    void CheckPassengerOnBoard();
    void CheckLogicFail();
    void AddBusToWaitLeave(BusEx* bus);
    void BusLeave();
    void BusLeaved(BusEx* bus);
    bool CheckLevelDone();
    float GetLevelCompleteRate() const;
    void FlushPassengerLeftCount();
    bool IsFirstPassenger(const PassengerEx* passenger) const;
    // A passenger reached its queue place.
    void OnPassengerMoveEnd(PassengerEx* passenger);

    // Where a tap on a screen point lands: the bus or locked slot under it is acted on.
    void HandleTap(const glm::vec2& screenPoint);

    // True from the win until the finish screen opens / from the loss until the fail screen.
    bool WinPending() const { return winRoutine.IsRunning(); }
    bool FailPending() const { return failRoutine.IsRunning(); }
    int FinishViewsOpened() const { return finishOpened; }
    int FailViewsOpened() const { return failOpened; }
    bool WinEffectShown() const;
    GameObject* BusWaitPos() const { return busWaitPos.Get(); }

    const char* TypeName() const override { return "GameLogic"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void FindSceneObjects();
    void RandomColorGroup();
    void CreateBusList();
    void CreatePassengerLine();
    void UnlockBoostersForLevel(int levelIndex);
    void CreateGuide();
    void MoveGuideTo(BusEx* bus);

    Routine InitMoveLater();
    Routine VipWalk(std::vector<Handle<PassengerEx>> chosen, Handle<BusEx> bus);
    Routine LeaveLater(Handle<BusEx> bus);
    Routine FinishRoutine();
    Routine FailRoutine();

    Handle<GameObject> mainCamera, busParent, busPosition, roleParent, busWaitPos;
    Handle<GameObject> bornPos, cornerPos, boardPos, leftPoint, rightPoint, winEff;
    Handle<GameObject> sceneTop, building;
    std::array<Handle<GameObject>, 3> digitObjs;
    std::array<int, 3> digitSprites{-1, -1, -1};  // the digit each one's picture shows
    std::array<std::string, 3> busOrigin;
    std::array<std::array<std::string, 10>, 3> seatMats;  // FourSeatMat, SixSeatMat, TenSeatMat
    RoutineHandle winRoutine, failRoutine;
    int finishOpened = 0, failOpened = 0;
    Handle<QueueLife> life;
    // The first GameLogic awake; ResetStatics leaves it alone.
    static inline GameLogic* instance = nullptr;
};
