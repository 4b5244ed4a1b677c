/*
 * Sets up a level and links its parts. Awake binds the scene objects and installs the callbacks,
 * Start builds the first level through CreateGameScene, and ClearMap empties the board and goes
 * through CreateGameScene again for another try. In between, Update drives the level flow and the
 * taps, while events from the pier arrive in the private overrides and are passed on to the other
 * pieces. The armed-helicopter flag kept here holds the sliders and blocks the other boosters.
 */
#include "bus/GameLogic.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "bus/HelicopterEx.h"
#include "bus/PassengerEx.h"
#include "bus/QueueLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "shell/ViewManager.h"

const bool GameLogic::joinedInstance =
    StaticState::Join("GameLogic instance", &GameLogic::ForgetInstance);

GameLogic::GameLogic() : pier(*this, *this), flow(*this), colorBoosters(*this, board, pier) {}

void GameLogic::Load(TemplateFields& fields) {
    useRandomColor = fields.Bool("useRandomColor", useRandomColor);
}

void GameLogic::Awake() {
    // With two controllers awake, the first stays the one Instance() returns; OnDestroy clears the
    // pointer only for that one.
    if (!instance) instance = this;
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (!mainCamera) Log::Error("场景中缺少MainCamera请检查场景资源");
    flow.Bind();
    board.Bind();
    // Sliders wait while the helicopter booster is armed.
    board.SetSlidersHeld([this] { return dirBoardItemState; });
    pier.Bind(mainCamera.Get());
    taps.Bind(mainCamera.Get());
    board.SetBusSkin();
    board.RandomColorGroup(useRandomColor);
    QueueLife& queueLife = gameObject().AddComponent<QueueLife>();
    queueLife.SetPier(&pier);
    life = &queueLife;
    ViewManager::SetMainModeChecker(this);
    GameScreens::Get().OpenGameSceneView();
}

void GameLogic::Start() {
    // The level index is read here rather than on creation, so that a scene loaded without
    // being played (a template check) reads no level files.
    BusServices::EnsureLevelIndex();
    board.ForgetCups();
    CreateGameScene();
}

void GameLogic::OnDestroy() {
    if (instance == this) instance = nullptr;
    ViewManager::SetMainModeChecker(nullptr);
}

void GameLogic::CreateGameScene() {
    const int levelIndex = BusServices::CurLevel();
    // A failed load alone does not end the try: if the board still holds the pieces of a level
    // read before, the build goes on with those.
    if (!board.LoadLevel(levelIndex) && board.Level().pieces.empty()) {
        // Nothing to play and no earlier level to fall back on: the fail screen lets the
        // player leave.
        flow.Fail();
        return;
    }
    board.CreateBusList(pier);
    CreatePassengerLine();
    BusServices::NoteLevelRate();
    flow.UnlockBoostersForLevel(levelIndex);
    if (levelIndex == 0) guide.Create(board.BusParent(), board.Buses(), mainCamera.Get());
    board.SetMapBgImage(board.Level().sceneBgId);
    if (levelIndex > 0) CreateHelicopter();
}

void GameLogic::CreateHelicopter() {
    // ClearMap leaves the helicopter alive, so a new try reuses it and only resets its job.
    if (!helicopter) {
        GameObject* obj =
            Resources::Instantiate("Prefab/Helicopter", nullptr, HelicopterEx::kBornPos, {0, 0, 0});
        HelicopterEx* ex = obj ? obj->GetComponent<HelicopterEx>() : nullptr;
        if (!ex) {
            Log::Error("GameLogic: Prefab/Helicopter gave no HelicopterEx; no helicopter");
            // Both handles stay empty after this, so UseDirBoardItem refuses and the next try
            // attempts the creation again.
            if (obj) GameObject::Destroy(obj);
            return;
        }
        helicopter = obj;
        helicopterEx = ex;
    } else {
        helicopterEx->ResetJob();
    }
    helicopterEx->SetBoard(&pier, board.BusParent());
    helicopterEx->SetFlyInPos(HelicopterFlyInPos);
    helicopterEx->StartFlyIn();
}

GameLogic::BoosterStates GameLogic::Boosters() const {
    return {colorBoosters.BusColorRunning(), colorBoosters.PassengerColorRunning(),
            dirBoardItemState};
}

// ColorBoosters refuses only a second run of the same booster; the Any() test here also keeps
// different boosters from overlapping.
bool GameLogic::UseBusColorItem() {
    return !Boosters().Any() && colorBoosters.UseBusColorItem();
}

bool GameLogic::UsePassengerColorItem() {
    return !Boosters().Any() && colorBoosters.UsePassengerColorItem();
}

bool GameLogic::UseDirBoardItem() {
    // Armed while the helicopter is still away, the booster would go to an ordinary tap.
    if (Boosters().Any() || !helicopterEx || !helicopterEx->IsFree()) return false;
    dirBoardItemState = true;
    return true;
}

void GameLogic::SetDirBoardBus(BusEx* bus) {
    if (!bus || !helicopterEx) return;
    pier.ShowVipWaitPos();
    helicopterEx->SetDirBoardBus(bus);
}

// Returns true when the tap was spent on the helicopter. The flag is not cleared here: sliders
// stay held and other boosters are refused until BusArrived or ClearMap resets it.
bool GameLogic::LiftOnTap(BusEx& bus) {
    if (!dirBoardItemState || !helicopterEx || !helicopterEx->IsFree()) return false;
    SetDirBoardBus(&bus);
    GameScreens::Get().HideDirBoardTip();
    return true;
}

// Asks colorBoosters directly, past the check in UsePassengerColorItem, so a running bus shuffle
// or an armed helicopter does not hold the re-order back.
void GameLogic::KeepPlaying() {
    pier.UnlockOneWaitPos();
    // A re-order already running ends with the same boarding check.
    colorBoosters.UsePassengerColorItem();
}

void GameLogic::CreatePassengerLine() {
    board.CreatePassengerLine(pier);
    GameScreens::Get().FlushIconProg();
    FlushPassengerLeftCount();
    pier.WalkInLater();
}

// The boosters are cleared before the pier and the board, because ending the flashing needs the
// queue and the buses still in place.
void GameLogic::ClearMap() {
    flow.StopFail();
    colorBoosters.Clear();
    dirBoardItemState = false;
    pier.Clear();
    board.Clear();
    guide.Clear();
    CreateGameScene();
}

void GameLogic::Update(float dt) {
    flow.Update(dt);
    taps.Update();
}

bool GameLogic::CheckLevelDone() {
    // Buses destroyed this frame still count as gone.
    if (board.AnyBusLeft()) return false;
    flow.Win();
    return true;
}

void GameLogic::FlushPassengerLeftCount() {
    flow.FlushPassengerLeftCount(static_cast<int>(pier.Queue().size()));
}

void GameLogic::QueueChanged() {
    GameScreens::Get().FlushIconProg();
    FlushPassengerLeftCount();
}

void GameLogic::QueueWalkedIn() {
    if (life) life->StartLater();
}

void GameLogic::BusAssigned(BusEx& bus) {
    guide.BusAssigned(bus, board.Buses());
}

// The board forgets the bus first, so its list no longer names one that is being destroyed.
void GameLogic::BusGone(BusEx& bus) {
    board.ForgetBus(&bus);
    GameObject::Destroy(&bus.gameObject());
}
