#include "ship/ShipGameLogic.h"

#include "common/PublicConst.h"
#include "common/Utility.h"
#include "config/ConfigCtrl.h"
#include "platform/core/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ViewManager.h"
#include "ship/AStar.h"
#include "ship/ExitPathFinder.h"
#include "ship/NodeDisableEx.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipRoleInstance.h"
#include "ship/ShipRules.h"
#include "ship/ShipScreens.h"
#include "ship/ShipTapPicker.h"

#include <algorithm>

ShipGameLogic* ShipGameLogic::gameLogic = nullptr;

const std::array<float, 9> ShipGameLogic::skinOffsetX = {-7.32f, -9.27f, -9.56f, -8.03f, -7.91f,
                                                         -9.75f, -7.92f, -8.31f, -7.36f};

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
    if (!ConfigCtrl::shipTotalCfg && !ConfigCtrl::LoadShipTotalConfig()) return nullptr;
    if (!ConfigCtrl::LoadShipLevelCfg(index)) {
        Log::Warning("ShipGameLogic: ship level {} could not be loaded", index);
    }
    return ConfigCtrl::shipLevelCfg ? &*ConfigCtrl::shipLevelCfg : nullptr;
}

template <typename T>
void DestroyAll(std::vector<Handle<T>>& list) {
    for (auto& h : list) {
        if (T* c = h.Get()) {
            c->StopAllRoutines();
            GameObject::Destroy(&c->gameObject());
        }
    }
    list.clear();
}

}  // namespace

std::shared_ptr<Sprite> ShipGameLogic::GetSprite(const std::string& path) {
    if (!gameLogic) return nullptr;
    auto it = gameLogic->sprites.find(path);
    return it == gameLogic->sprites.end() ? nullptr : it->second;
}

void ShipGameLogic::ShowSprite(GameObject* object, const std::string& path) {
    if (!object) return;
    if (auto* r = object->GetComponent<SpriteRenderer>()) r->SetSprite(GetSprite(path));
}

float ShipGameLogic::BoardScaleFor(int gridX, int gridY) {
    const int k = std::clamp(std::max(gridX, gridY) - 2, 0, 8);
    return PublicConst::mapScaleRate[k];
}

glm::vec3 ShipGameLogic::CellLocalPos(int x, int y, int gridX) {
    const float half = static_cast<float>(gridX / 2);
    const float lx = gridX % 2 == 1 ? x - half : x - half + 0.5f;
    return {lx, 0, MapFirstY - y};
}

NodeExample* ShipGameLogic::GetMapNodeEx(int x, int y) const {
    if (!MapGrid.Inside(x, y)) return nullptr;
    const size_t i = static_cast<size_t>(y) * MapGrid.Width() + x;
    return i < mapEx.size() ? mapEx[i].Get() : nullptr;
}

glm::vec3 ShipGameLogic::GetMapNodePos(int x, int y) const {
    return CellLocalPos(x, y, GridX());
}

glm::vec3 ShipGameLogic::GetMapNodePathPos(int x, int y) const {
    return GetMapNodePos(x, y) * boardScale;
}

void ShipGameLogic::Awake() {
    if (!gameLogic) gameLogic = this;
    ViewManager::SetShipModeChecker(this);
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (!mainCamera) Log::Error("场景中缺少MainCamera请检查场景资源");
    mapParent = GameObject::Find("MapParent");
    waitParent = GameObject::Find("WaitPos");
    roleParent = GameObject::Find("RoleParent");
    shipSkin = StoredShipSkin();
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
    std::vector<std::string> spritePaths;
    for (int c = 0; c < 10; ++c) {
        spritePaths.push_back("ShipSkin/" + std::to_string(shipSkin) + "/" + std::to_string(c));
        spritePaths.push_back("Sprite/NumFont/" + std::to_string(c));
    }
    for (int i = 0; i < 2; ++i) spritePaths.push_back("Sprite/shenzi" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) spritePaths.push_back("Sprite/ice" + std::to_string(i));
    spritePaths.push_back("Sprite/zhadang2");
    spritePaths.push_back("Sprite/GreenFlag");
    std::string missing;
    for (const std::string& path : spritePaths) {
        sprites[path] = Resources::LoadSprite(path);
        if (!sprites[path]) missing += (missing.empty() ? "" : ", ") + path;
    }
    if (!missing.empty()) Log::Warning("ShipGameLogic: missing pictures {}", missing);
    if (GameObject* canvas = GameObject::Find("Canvas")) winEffect = canvas->FindChild("win");
    ShipScreens::Get().OpenGameSceneView();
    if (StoredShipLevel() > 4) ShipScreens::Get().ShowBannerAd();
}

void ShipGameLogic::Start() {
    LevelBuild();
}

void ShipGameLogic::OnDestroy() {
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
            if (cfg->cameraPreset.cameraFov > 0 && cfg->cameraPreset.cameraFov < 180)
                lens->fieldOfView = cfg->cameraPreset.cameraFov;
            else
                Log::Warning("ShipGameLogic: level {} has camera field of view {}; kept {}",
                             cfg->id, cfg->cameraPreset.cameraFov, lens->fieldOfView);
        }
    }
    const float o = skinOffsetX[std::clamp(shipSkin, 0, 8)];
    const std::string shipPath = "Prefab/Ship/" + std::to_string(shipSkin);
    for (size_t i = 0; i < cfg->busConfigs.size(); ++i) {
        GameObject* obj = Resources::Instantiate(shipPath, nullptr,
                                                 {o * static_cast<float>(i + 1), 0, busPosY}, {});
        ShipEx* ship = obj ? obj->GetComponent<ShipEx>() : nullptr;
        if (!ship) {
            Log::Error("ShipGameLogic: {} has no ShipEx", shipPath);
            if (obj) GameObject::Destroy(obj);
            continue;
        }
        ship->SetData(cfg->busConfigs[i]);
        BusExList.emplace_back(ship);
    }
    ShipMove(true);
    BuildBoard(*cfg);
    CollectActData::SetCurLevelRate();
}

void ShipGameLogic::BuildBoard(const ShipLevelCfg& cfg) {
    const int gx = std::max(cfg.gridX, 0);
    const int gy = std::max(cfg.gridY, 0);
    boardScale = BoardScaleFor(gx, gy);
    for (auto* holder : {mapParent.Get(), waitParent.Get(), roleParent.Get()}) {
        if (holder) holder->transform().SetLocalScale(glm::vec3(boardScale));
    }
    MapGrid = NodeGrid(gx, gy);
    bool shortFile = false;
    for (int x = 0; x < gx; ++x) {
        for (int y = 0; y < gy; ++y) {
            TileArray tile;
            if (y < static_cast<int>(cfg.tileMatrix.size()) &&
                x < static_cast<int>(cfg.tileMatrix[y].tileArray.size())) {
                tile = cfg.tileMatrix[y].tileArray[x];
            } else {
                shortFile = true;
            }
            MapGrid.Set(x, y, std::make_unique<Node>(x, y, tile));
        }
    }
    if (shortFile)
        Log::Error("ShipGameLogic: level {} has fewer cells than {} x {}", cfg.id, gx, gy);

    mapEx.assign(static_cast<size_t>(gx) * gy, {});
    std::vector<NodeExample*> order;
    for (int x = 0; x < gx; ++x) {
        for (int y = 0; y < gy; ++y) {
            GameObject* obj =
                Resources::Instantiate("Prefab/MapNode", mapParent.Get(), GetMapNodePos(x, y), {});
            NodeExample* view = obj ? obj->GetComponent<NodeExample>() : nullptr;
            if (!view) {
                Log::Error("ShipGameLogic: Prefab/MapNode has no NodeExample");
                return;
            }
            obj->SetName("x" + std::to_string(x) + "_y" + std::to_string(y));
            view->data = MapGrid.At(x, y);
            view->ShowCell();
            mapEx[static_cast<size_t>(y) * gx + x] = view;
            order.push_back(view);
        }
    }
    BuildFrame();
    for (NodeExample* view : order) {
        if (view->data->IsTunnel()) {
            LinkTunnel(view);
            view->ReleasePassenger();
        } else if (!view->selfIsTunnelOutNodex && view->data->GetShipRole()) {
            CreateShipRole(view, nullptr);
        }
    }
    const auto passengers = shiRoleInstList;
    for (auto& p : passengers) {
        if (p) p->CheckCanGo(true);
    }
    BuildWaitLine();
}

void ShipGameLogic::BuildFrame() {
    const int gx = GridX();
    const int gy = GridY();
    const int b = (gx + 8) / 2;
    for (int i = 0; i <= gx + 7; ++i) {
        for (int j = 0; j <= gy + 1; ++j) {
            if (!(j >= gy || i < 4 || i >= gx + 4)) continue;
            const float lx = gx % 2 == 1 ? static_cast<float>(i - b) : i - b + 0.5f;
            GameObject* obj = Resources::Instantiate("Prefab/MapDisable", mapParent.Get(),
                                                     {lx, 0, MapFirstY - j}, {});
            NodeDisableEx* frame = obj ? obj->GetComponent<NodeDisableEx>() : nullptr;
            if (!frame) {
                Log::Error("ShipGameLogic: Prefab/MapDisable has no NodeDisableEx");
                return;
            }
            obj->SetName("disable x" + std::to_string(i) + "_y" + std::to_string(j));
            frame->SetData(i, j, gx, gy);
            frameEx.emplace_back(frame);
        }
    }
}

void ShipGameLogic::BuildWaitLine() {
    for (int a = -3; a <= 3; ++a) {
        GameObject* obj = Resources::Instantiate("Prefab/MapNode", waitParent.Get());
        NodeExample* slot = obj ? obj->GetComponent<NodeExample>() : nullptr;
        if (!slot) {
            Log::Error("ShipGameLogic: Prefab/MapNode has no NodeExample");
            return;
        }
        obj->SetName("WaitPos" + std::to_string(a));
        obj->transform().SetPosition({boardScale * a, 0, boardScale - 1});
        slot->ownedData = std::make_unique<Node>();
        slot->ownedData->waitX = a;
        slot->data = slot->ownedData.get();
        slot->ShowCell();
        WaitPosLine.emplace_back(slot);
    }
}

void ShipGameLogic::LinkTunnel(NodeExample* tunnel) {
    const Node* t = tunnel->data;
    int ox = t->X, oy = t->Y;
    switch (t->TileArray->cellOrientation) {
        case 0:
            oy -= 1;
            break;
        case 1:
            ox += 1;
            break;
        case 2:
            oy += 1;
            break;
        case 3:
            ox -= 1;
            break;
        default:
            Log::Error("ShipGameLogic: tunnel ({}, {}) has orientation {}", t->X, t->Y,
                       t->TileArray->cellOrientation);
            return;
    }
    NodeExample* out = GetMapNodeEx(ox, oy);
    if (!out || out->data->Disable || out->data->IsTunnel()) {
        Log::Error("ShipGameLogic: tunnel ({}, {}) has no usable out cell", t->X, t->Y);
        return;
    }
    tunnel->tunnelOutNodeEx = out;
    out->MyTunnelEx = tunnel;
}

ShipRoleInstance* ShipGameLogic::CreateShipRole(NodeExample* cell, NodeExample* from) {
    if (!cell || !cell->data || !cell->data->GetShipRole()) return nullptr;
    GameObject* obj = Resources::Instantiate("Prefab/ShipRoleModel", roleParent.Get());
    ShipRoleInstance* role = obj ? obj->GetComponent<ShipRoleInstance>() : nullptr;
    if (!role) {
        Log::Error("ShipGameLogic: Prefab/ShipRoleModel has no ShipRoleInstance");
        if (obj) GameObject::Destroy(obj);
        return nullptr;
    }
    const glm::vec3 cellPos = GetMapNodePathPos(cell->data->X, cell->data->Y);
    obj->transform().SetPosition(cellPos);
    role->SetData(cell);
    if (from && from->data) {
        role->StartBornMove(GetMapNodePathPos(from->data->X, from->data->Y), cellPos);
    }
    cell->shiRoleInst = role;
    shiRoleInstList.emplace_back(role);
    return role;
}

ShipEx* ShipGameLogic::GetCurBusEx() const {
    return BusExList.empty() ? nullptr : BusExList.front().Get();
}

NodeExample* ShipGameLogic::GetWaitPos() {
    for (auto& slot : WaitPosLine) {
        if (slot && slot->IsEmpty()) return slot.Get();
    }
    waitFull = true;
    waitPosDataFullTime = Utility::GetCurTimeStampMilli();
    return nullptr;
}

void ShipGameLogic::AddShipRoleToWait(ShipRoleInstance* role) {
    for (auto& slot : WaitPosLine) {
        if (slot && slot->IsEmpty()) {
            slot->ShipRoleInstance = role;
            break;
        }
    }
    waitShipRoleList.emplace_back(role);
    GetWaitPos();
}

void ShipGameLogic::CheckAllPassengerCanGo() {
    const auto passengers = shiRoleInstList;
    for (auto& p : passengers) {
        if (p) p->CheckCanGo(false);
    }
}

void ShipGameLogic::CheckFail() {
    if (!waitFull) {
        CheckLogicFail();
        return;
    }
    if (curBusDataFullTime > 0 && curBusDataFullTime < waitPosDataFullTime) {
        if (BusExList.size() < 2 || !BusExList[1]) return;
        if (CheckWaitPassenger(BusExList[1].Get(), true)) return;
    }
    if (!failOpen) {
        failOpen = true;
        GameFail(0);
    }
}

void ShipGameLogic::CheckLogicFail() {
    if (won) return;
    if (shiRoleInstList.size() <= waitShipRoleList.size()) return;
    std::vector<ShipRoleInstance*> board;
    for (auto& h : shiRoleInstList) {
        if (h && std::find(waitShipRoleList.begin(), waitShipRoleList.end(), h) ==
                     waitShipRoleList.end())
            board.push_back(h.Get());
    }
    const ShipRules::StuckVerdict verdict = ShipRules::StuckCheck(board.size(), [&](size_t i) {
        ShipRules::CanGo s;
        s.able = board[i]->GetCanGo(s.kind);
        return s;
    });
    if (verdict.kind == ShipRules::StuckVerdict::Kind::Rescue) {
        board[verdict.rescued]->ResetBoxOrIce();
    } else if (verdict.kind == ShipRules::StuckVerdict::Kind::Lose) {
        GameFail(0);
    }
}

void ShipGameLogic::RemovePassenger(ShipRoleInstance* role) {
    Handle<ShipRoleInstance> h(role);
    shiRoleInstList.erase(std::remove(shiRoleInstList.begin(), shiRoleInstList.end(), h),
                          shiRoleInstList.end());
    waitShipRoleList.erase(std::remove(waitShipRoleList.begin(), waitShipRoleList.end(), h),
                           waitShipRoleList.end());
    if (role) GameObject::Destroy(&role->gameObject());
}

std::vector<Node*> ShipGameLogic::GetEndPosList() const {
    std::vector<Node*> exits;
    for (int x = 0; x < GridX(); ++x) {
        Node* n = MapGrid.At(x, 0);
        if (n && n->IsWalkable()) exits.push_back(n);
    }
    return exits;
}

std::optional<std::vector<Node*>> ShipGameLogic::FindPath(Node* start, Node* end) {
    MapGrid.ClearParents();
    return AStar::FindPath(MapGrid, start, end);
}

std::optional<std::vector<Node*>> ShipGameLogic::FindExitPath(Node* start) {
    if (!start) return std::nullopt;
    const PathGrid grid = MapGrid.Walkability();
    auto points = ExitPathFinder::ShortestExitPath(grid, {start->X, start->Y},
                                                   ExitPathFinder::ExitCells(grid));
    if (!points) return std::nullopt;
    std::vector<Node*> path;
    for (const GridPoint& p : *points) path.push_back(MapGrid.At(p.x, p.y));
    return path;
}

bool ShipGameLogic::CanReachExit(Node* start) {
    if (!start) return false;
    const PathGrid grid = MapGrid.Walkability();
    return ExitPathFinder::CanReachAnyExit(grid, {start->X, start->Y},
                                           ExitPathFinder::ExitCells(grid));
}

void ShipGameLogic::GameFail(int result) {
    ShipFeedback::ReportFailedGame();
    ShipScreens::Get().OpenFailView(result);
}

void ShipGameLogic::ShipMove(bool init) {
    const float o = skinOffsetX[std::clamp(shipSkin, 0, 8)];
    if (init) {
        for (size_t i = 0; i < BusExList.size(); ++i) {
            if (ShipEx* ship = BusExList[i].Get()) {
                glm::vec3 t = ship->transform().Position();
                t.x = o * static_cast<float>(i);
                ship->MoveTo(t, nullptr);
            }
        }
        ShipFeedback::PlayClip(AudioType::CarDiDi);
        return;
    }
    if (BusExList.empty()) return;
    if (ShipEx* pier = BusExList[0].Get()) {
        glm::vec3 t = pier->transform().Position();
        t.x = ShipLeaveX;
        Handle<ShipEx> h(pier);
        pier->MoveTo(t, [this, h] { OnShipLeft(h.Get()); });
    }
    for (size_t i = 1; i < BusExList.size(); ++i) {
        if (ShipEx* ship = BusExList[i].Get()) {
            glm::vec3 t = ship->transform().Position();
            t.x = o * static_cast<float>(i - 1);
            ship->MoveTo(t, nullptr);
        }
    }
    if (BusExList.size() > 1) ShipFeedback::PlayClip(AudioType::CarGo);
}

void ShipGameLogic::OnShipLeft(ShipEx* ship) {
    auto it = std::find(BusExList.begin(), BusExList.end(), Handle<ShipEx>(ship));
    if (!ship || it == BusExList.end()) return;
    BusExList.erase(it);
    GameObject::Destroy(&ship->gameObject());
    if (BusExList.empty()) {
        StartRoutine(WinLater());
    } else if (ShipEx* next = BusExList.front().Get()) {
        CheckWaitPassenger(next, false);
    }
}

bool ShipGameLogic::CheckWaitPassenger(ShipEx* ship, bool justCheck) {
    if (!ship) return false;
    if (!justCheck) curBusDataFullTime = -1;
    bool canGo = false;
    for (auto& slot : WaitPosLine) {
        if (!slot || !slot->ShipRoleInstance) continue;
        ShipRoleInstance* p = slot->ShipRoleInstance.Get();
        if (!ship->CanOnBoard(p->shipRole)) continue;
        canGo = true;
        if (justCheck) continue;
        p->GoToBus(ship, true);
        slot->ShipRoleInstance.Reset();
        Handle<ShipRoleInstance> h(p);
        waitShipRoleList.erase(std::remove(waitShipRoleList.begin(), waitShipRoleList.end(), h),
                               waitShipRoleList.end());
        waitPosDataFullTime = -1;
        waitFull = false;
    }
    return canGo;
}

Routine ShipGameLogic::WinLater() {
    won = true;
    if (GameObject* win = winEffect.Get()) win->SetActive(true);
    ShipFeedback::PlayClip(AudioType::Win);
    tempVolum = ShipFeedback::BgmVolume();
    smoothBgmVolum = true;
    co_await WaitSeconds(PublicConst::FinishEffWait);
    if (GameObject* win = winEffect.Get()) win->SetActive(false);
    ShipScreens::Get().OpenFinishView();
}

void ShipGameLogic::Update(float dt) {
    if (smoothBgmVolum) {
        tempVolum -= 0.5f * dt;
        if (tempVolum <= 0) {
            tempVolum = 0;
            smoothBgmVolum = false;
        }
        ShipFeedback::SetBgmCurVolum(tempVolum);
    }
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        TapAt(Input::GetTouch(0).position);
    }
}

void ShipGameLogic::TapAt(const glm::vec2& screenPoint) {
    tapPoint = screenPoint;
    if (ViewManager::CheckClickUI()) return;
    GameObject* camera = mainCamera.Get();
    if (!camera) return;
    GameObject* hit = ShipTapPicker::Get().PickObject(*camera, screenPoint);
    // The collider may sit on a child of the passenger model; the passenger is the nearest
    // ShipRoleInstance above it. Only passengers bound to a cell take taps.
    ShipRoleInstance* role = hit ? hit->GetComponentInParent<ShipRoleInstance>() : nullptr;
    if (role && role->initNode && role->colliderEnabled) role->ClickShipRole();
}

bool ShipGameLogic::CheckClickedUI(Canvas& canvas) {
    return ShipTapPicker::Get().OverInterface(canvas, tapPoint);
}

void ShipGameLogic::ResetFailOpend() {
    failOpen = false;
    waitFull = false;
}

void ShipGameLogic::ClearMap() {
    collectFlagCount = 0;
    failOpen = false;
    waitFull = false;
    won = false;
    smoothBgmVolum = false;
    StopAllRoutines();
    DestroyAll(mapEx);
    DestroyAll(frameEx);
    DestroyAll(shiRoleInstList);
    DestroyAll(BusExList);
    DestroyAll(WaitPosLine);
    waitShipRoleList.clear();
    preBoardPassengerNode = nullptr;
    LevelBuild();
}
