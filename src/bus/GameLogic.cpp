#include "bus/GameLogic.h"

#include "bus/BusEx.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "bus/PassengerEx.h"
#include "bus/QueueLife.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"
#include "shell/ViewManager.h"

GameLogic::GameLogic() : pier(*this, *this), flow(*this) {}

void GameLogic::Load(TemplateFields& fields) {
    useRandomColor = fields.Bool("useRandomColor", useRandomColor);
}

void GameLogic::Awake() {
    if (!instance) instance = this;
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (!mainCamera) Log::Error("场景中缺少MainCamera请检查场景资源");
    flow.Bind();
    board.Bind();
    // Sliders wait while the helicopter booster is armed.
    board.SetSlidersHeld([this] { return boosters.dirBoardItemState; });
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
    if (levelIndex == 0) guide.Create(board.BusParent(), board.Buses());
    board.SetMapBgImage(board.Level().sceneBgId);
}

void GameLogic::CreatePassengerLine() {
    board.CreatePassengerLine(pier);
    GameScreens::Get().FlushIconProg();
    FlushPassengerLeftCount();
    pier.WalkInLater();
}

void GameLogic::ClearMap() {
    flow.StopFail();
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

void GameLogic::BusGone(BusEx& bus) {
    board.ForgetBus(&bus);
    GameObject::Destroy(&bus.gameObject());
}
