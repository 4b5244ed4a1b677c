#pragma once
// BusEx: one bus, from the board to its waiting slot and away. A tap (ClickBus) checks the way
// ahead with three rays; a free bus takes the first free slot, drives forward until it touches
// a wall, then follows the path round the board to its slot and grows to slot size; a blocked
// bus drives forward, crashes into the bus in its way and backs up to where it stood. At the
// slot it takes passengers seat by seat and, full, joins the pier's leave queue. The bus owns
// its seat counts: seats are promised and filled only through its own methods. While the bus
// shuffle runs the bus flashes random colours (display only) until it is given its new one.
// A bus may come out of a tunnel (it cannot be tapped while it drives out), ride a slider,
// carry a key or sit in a cage (a caged bus only vibrates when tapped). Every departure from
// the board, driven or lifted, goes through LeaveBoard.
// Created from "Prefab/Skin/<skin>/<seat type>" by the board, which hands it the pier it drives
// to (SetPier) and itself (SetBoard: tunnels, key and cage book), and destroys it when it has
// driven away or the board is rebuilt. Without a pier a tap does nothing. Movement runs in
// fixed steps. Main thread only.
#include "bus/BusPiece.h"
#include "common/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BoardBuilder;
class Pier;
class SliderEx;
class TunnelEx;

class BusEx final : public Component {
public:
    static constexpr float kRayLength = 100;

    BusPiece config;
    BusSeatType seatType = BusSeatType::FourSeat;  // template setting
    int myColor = -1;
    int waitPosIndex = -1;
    bool move = false;
    bool retreat = false;
    bool moveToWait = false;
    bool arriveWait = false;
    bool rayCheckWallResult = false;
    bool rayHitedWall = false;
    glm::vec3 hitPoint{0};
    float hitPointDistance = 0;
    glm::vec3 OriginalPos{0};
    glm::vec3 moveDir{0};
    std::vector<glm::vec3> pathPoint;
    glm::vec3 tempTarget{999, 0, 0};
    glm::vec3 tempPos{0};
    float moveAngle = -1;
    std::function<void()> moveEnd;
    bool moveToWaitScaleChange = false;
    bool ShowCupFlag = false;
    bool CupFlag = false;
    int clickedIdx = 0;
    // The animator's integer "State": -2 parked, -1 driving away.
    int animState = -2;
    // Shake steps left after a passenger sat down (four steps of 0.05).
    int shakeAnimFrame = 4;
    bool showBoardShake = false;
    // Flashing during the bus shuffle: the shown colour changes every `changeTime` seconds;
    // `myColor` does not.
    bool randomColor = false;
    float changeTime = 0.3f;
    float changeCounting = 0;
    int randomShowColor = -1;

    // Tunnel: the tunnel it came out of, and the drive out of the mouth.
    Handle<TunnelEx> tEx;
    bool bornMove = false;
    glm::vec3 bornMoveEnd{0};
    float bornMoveTime = 0;
    // Slider: the conveyor it rides, its ride from start to end.
    Handle<SliderEx> sliderEx;
    int sliderIdx = -1, totalIdx = 0;
    glm::vec3 sliderMoveStart{0}, sliderMoveEnd{0}, sliderMoveDirNormaliz{0};
    float sliderMoveTime = 0, sliderMoveCounting = 0;
    bool sliderMove = false, calledMoveNext = false;
    // Key ("KeyParent/Anim") or cage ("CageParent/Cage") of "TunnelType" 3..8.
    Handle<GameObject> keyOrCageObj;
    bool isCageLock = false;

    // The pier this bus drives to; set by the board when it creates the bus.
    void SetPier(Pier* pier);
    // The board it stands on (tunnels, keys and cages); set by the board with the pier.
    void SetBoard(BoardBuilder* board);

    int Seats() const;
    // Seats not yet filled (`capability`) and not yet promised to a walking passenger
    // (`onboardCount`).
    int Capability() const { return capability; }
    int OnboardCount() const { return onboardCount; }
    // Promises one seat to a passenger about to walk here; false when none is left to promise.
    bool PromiseSeat();
    // Set up from the piece description: seats, colour, cup marker.
    void SetData(const BusPiece& piece);
    // Shows colour `c` of the active mapping on the body, roof and seated figures.
    void SetShowColor(int c);

    void ClickBus();
    // The helicopter is coming for this bus: from now on it is not the player's to send.
    void MarkLifted() { lifted = true; }
    bool Lifted() const { return lifted; }
    // Whether the bus has left the board's play: it owns a slot or the helicopter has it.
    bool OwnsSlotOrLifted() const { return waitPosIndex >= 0 || lifted; }
    // Starts flashing from the bus's own colour; StopFlash shows colour `myColor` again.
    void StartFlash();
    void StopFlash();
    // The trail behind the bus ("LeaveOffset/weiqi_zuji").
    void SetTrailShown(bool shown);
    bool RayCheckWall();
    // The one way off the board, for a bus driven off after a tap and for one lifted by the
    // helicopter alike, called once the bus has its slot: every tunnel checks its exit (with
    // this bus's collider off), a key bus shows its key pick-up (which then opens a cage), a
    // slider bus leaves its slider, and a bus that came out of a tunnel lets the tunnel release
    // the next. The trail is the caller's: shown when driven, hidden while lifted.
    void LeaveBoard();
    // Tunnel: start the 0.15 s drive 4.5 units out of the mouth.
    void SetBusBornMove();
    // Slider: bind to `slider`, standing on `start`, riding toward `end`.
    void SetSliderBusData(const glm::vec3& start, const glm::vec3& end, SliderEx* slider, int index,
                          int total);
    // Keys and cages.
    void SetKeyOrLock();
    bool HasKey() const { return keyOrCageObj && !isCageLock && keyBus; }
    void ShowGetKeyAnim();
    void UnlockCage();
    void RemoveKeyModel();
    bool TrailShown() const;
    void BusLogicInWaitPos(int slot);
    void BusHasArriveWaitPos();
    void PassengerOnBoardEnd();
    void BusLeave();
    // Driving away from the slot: the drive-away animation, seated faces turned to the camera
    // on every step until StopFaceFollow.
    void StartLeaving();
    void StopFaceFollow() { busLeaveFaceFollow = false; }
    bool FacesFollowCamera() const { return busLeaveFaceFollow; }
    // Bump animation when another bus crashes into this one.
    void PlayBump();
    bool IsSeatShown(int seat) const;
    bool IsStarShown(int seat) const;
    GameObject* RoleFace(int seat) const;
    int SeatsFilled() const { return Seats() - capability; }
    glm::vec3 ShakeScale() const;

    const char* TypeName() const override { return "BusEx"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(BoxCollider& other) override;

private:
    void StepGrow(float dt);
    Routine OpenCageLater(float seconds);
    void StepFlash(float dt);
    void StepPath(float dt);
    void ReachWall(const std::string& wallName);
    void Crash(GameObject& other);
    void SetColliderEnabled(bool on);
    Routine HideStarLater(int seat);
    Routine RemoveEffectLater(Handle<GameObject> effect);

    Handle<Pier> pier;
    Handle<BoardBuilder> board;
    // The key flying off after its pick-up (no longer under the bus).
    Handle<GameObject> flyingKey;
    bool keyBus = false;
    int capability = 0;
    int onboardCount = 0;
    bool busLeaveFaceFollow = false;
    bool lifted = false;
    std::string baseRenderPath;
    Handle<GameObject> baseRender, roof, seatsPart, trail, shakeTran, arrow, bumpAnim, cupMarker,
        keyParent, cageParent;
    Component* myCollider = nullptr;
    std::vector<Handle<GameObject>> rayTrans;
    std::vector<Handle<GameObject>> roles, stars, roleFaces;
    std::vector<RoutineHandle> starHideCoroutines;
    // The world stamps of each seated face and of the camera when the face was last turned to
    // it: while neither moved, turning it again would set the same bits.
    struct FaceTurn {
        std::uint64_t face = 0;
        std::uint64_t camera = 0;
    };
    std::vector<FaceTurn> faceTurned;
    Handle<GameObject> hitEff;
    float bumpTime = 0;
};
