/*
 * Runs one ship level by wiring board, pier, flow and tap reader together and passing calls
 * between them. Awake finds the scene objects and loads the skin, then Start builds the level from
 * the stored ship level. Each frame Update advances the flow and turns a new touch into a tap.
 * ClearMap tears everything down and goes through the same LevelBuild again, so a restart and a
 * first start share one path.
 */
#include "ship/ShipGameLogic.h"

#include "common/PublicConst.h"
#include "config/ConfigCtrl.h"
#include "platform/core/MathUtil.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ViewManager.h"
#include "ship/DisableMapNodeType.h"
#include "ship/ShipRoleInstance.h"
#include "ship/ShipScreens.h"

#include <algorithm>
#include <string>

ShipGameLogic* ShipGameLogic::gameLogic = nullptr;
// A process reset forgets it too (a test that ended mid-scene).
[[maybe_unused]] const bool joinedGameLogic =
    StaticState::Join("ShipGameLogic instance", [] { ShipGameLogic::gameLogic = nullptr; });

namespace {

int StoredShipLevel() {
    return PlayerInfoCtrl::shipCurLevel();
}
int StoredShipSkin() {
    return PlayerInfoCtrl::GetShipCurUseSkinIndex();
}

// The level file of the stored ship level. A failed load keeps the record loaded before, as
// the loader does; with nothing loaded at all there is no level to build.
const ShipLevelCfg* LoadShipLevel(int index) {
    // The overall config is loaded only once; the level file is requested on every build.
    if (!ConfigCtrl::shipTotalCfg && !ConfigCtrl::LoadShipTotalConfig()) return nullptr;
    if (!ConfigCtrl::LoadShipLevelCfg(index)) {
        Log::Warning("ShipGameLogic: ship level {} could not be loaded", index);
    }
    // Points into ConfigCtrl's own record, so it is meant for use during the build and not for
    // keeping.
    return ConfigCtrl::shipLevelCfg ? &*ConfigCtrl::shipLevelCfg : nullptr;
}

}  // namespace

ShipGameLogic::ShipGameLogic()
    : board(*this, sprites),
      pier(sprites, [this] { StartRoutine(flow.Win()); }),
      flow(board, pier) {}

void ShipGameLogic::Awake() {
    if (!gameLogic) gameLogic = this;
    ViewManager::SetShipModeChecker(this);
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (!mainCamera) Log::Error("场景中缺少MainCamera请检查场景资源");
    taps.SetCamera(mainCamera.Get());
    board.SetHolders(GameObject::Find("MapParent"), GameObject::Find("RoleParent"));
    pier.SetHolder(GameObject::Find("WaitPos"));
    shipSkin = StoredShipSkin();
    // The clamp limits only this table lookup to 0 to 8; shipSkin keeps its stored value for the
    // template path and the sprites.
    boardPos = PublicConst::ShipBoardPos[std::clamp(shipSkin, 0, 8)];
    for (const std::string& path :
         {std::string("Prefab/ShipRoleModel"), "Prefab/Ship/" + std::to_string(shipSkin),
          std::string("Prefab/MapNode"), std::string("Prefab/MapDisable")}) {
        if (!Resources::Exists(path)) Log::Error("ShipGameLogic: missing template {}", path);
    }
    for (DisableMapNodeType t : AllDisableMapNodeTypes()) {
        const std::string path = "Prefab/DisableNode/" + EnumName(t);
        if (!Resources::Exists(path)) Log::Error("ShipGameLogic: missing template {}", path);
    }
    sprites.Load(shipSkin);
    if (GameObject* canvas = GameObject::Find("Canvas"))
        flow.SetWinEffect(canvas->FindChild("win"));
    ShipScreens::Get().OpenGameSceneView();
    if (StoredShipLevel() > 4) ShipScreens::Get().ShowBannerAd();
}

// Building waits for Start because it needs the holders, camera and skin that Awake sets.
void ShipGameLogic::Start() {
    LevelBuild();
}

void ShipGameLogic::OnDestroy() {
    // Another instance may own the pointer, since Awake leaves one that is already set.
    if (gameLogic == this) gameLogic = nullptr;
    ViewManager::SetShipModeChecker(nullptr);
}

void ShipGameLogic::LevelBuild() {
    const int level = StoredShipLevel();
    const ShipLevelCfg* cfg = LoadShipLevel(level);
    if (!cfg) {
        Log::Error("ShipGameLogic: no ship level to build for index {}", level);
        return;
    }
    if (GameObject* cam = mainCamera.Get()) {
        cam->transform().SetLocalPosition(cfg->cameraPreset.cameraPosition);
        cam->transform().SetLocalRotation(MathUtil::Euler(cfg->cameraPreset.cameraRotation));
        if (Camera* lens = cam->GetComponent<Camera>()) {
            // Both ends are excluded, as a view angle of 0 or 180 degrees gives no usable
            // perspective; the lens then keeps its current value.
            if (cfg->cameraPreset.cameraFov > 0 && cfg->cameraPreset.cameraFov < 180)
                lens->fieldOfView = cfg->cameraPreset.cameraFov;
            else
                Log::Warning("ShipGameLogic: level {} has camera field of view {}; kept {}",
                             cfg->id, cfg->cameraPreset.cameraFov, lens->fieldOfView);
        }
    }
    pier.BuildShips(cfg->busConfigs, shipSkin);
    // The wait line takes the scale of the finished board, so it comes after Build and is left out
    // when Build fails.
    if (board.Build(*cfg)) pier.BuildWaitLine(board.Scale());
    CollectActData::SetCurLevelRate();
}

void ShipGameLogic::Departed(Node* cell) {
    // Stored before the check, so passengers that ask for LastDeparture during it get this cell
    // and not the previous one.
    preBoardPassengerNode = cell;
    board.CheckAllPassengerCanGo();
}

void ShipGameLogic::RemovePassenger(ShipRoleInstance* role) {
    // The pier lets go of the passenger first, while its view still exists; the board then
    // destroys it.
    pier.Forget(role);
    board.RemovePassenger(role);
}

void ShipGameLogic::Update(float dt) {
    flow.Update(dt);
    // Only the first finger counts, and only in the frame it lands, so holding or dragging doesn't
    // repeat the tap.
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        TapAt(Input::GetTouch(0).position);
    }
}

void ShipGameLogic::ResetFailOpend() {
    flow.ResetFailOpend();
    pier.ResetWaitFull();
}

void ShipGameLogic::ClearMap() {
    flow.Reset();
    // Also ends a Win routine still in its wait, which would otherwise open the finish screen over
    // the rebuilt level.
    StopAllRoutines();
    board.Clear();
    pier.Clear();
    preBoardPassengerNode = nullptr;
    LevelBuild();
}
