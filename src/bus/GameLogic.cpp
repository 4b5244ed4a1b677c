#include "bus/GameLogic.h"

#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "bus/PassengerEx.h"
#include "bus/QueueLife.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/UiRaycaster.h"
#include "shell/ViewManager.h"

#include <algorithm>

namespace {
struct Statics {
    GameLogic::ColorMapping mapping;
    std::vector<int> levelHasBusColorList;
};

Statics& S() {
    static Statics s;
    return s;
}

const glm::vec3 kBoardFramePos{-1.2f, 0, -2.4f};
constexpr float kBoardFrameYaw = -45.3f;
const glm::vec3 kGuideOffset{0, 5, -3};

template <typename T>
void EraseHandle(std::vector<Handle<T>>& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Handle<T>& h) { return !h || h.Get() == item; }),
               list.end());
}
}  // namespace

GameLogic::ColorMapping& GameLogic::Mapping() {
    return S().mapping;
}
std::vector<int>& GameLogic::LevelHasBusColorList() {
    return S().levelHasBusColorList;
}
[[maybe_unused]] const bool joinedGameLogic =
    StaticState::Join("GameLogic", &GameLogic::ResetStatics);

void GameLogic::ResetStatics() {
    S() = Statics{};
}

void GameLogic::Load(TemplateFields& fields) {
    useRandomColor = fields.Bool("useRandomColor", useRandomColor);
}

void GameLogic::Awake() {
    if (!instance) instance = this;
    FindSceneObjects();
    SetBusSkin();
    RandomColorGroup();
    colorBoardBusDic.clear();
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        GameObject* slotObj =
            busWaitPos ? busWaitPos->FindChild("waitPosBg" + std::to_string(p)) : nullptr;
        WaitPosEx* slot = slotObj ? slotObj->GetComponent<WaitPosEx>() : nullptr;
        if (!slot) {
            Log::Error("GameLogic: the scene lacks the slot BusWaitPos/waitPosBg{}", p);
            continue;
        }
        slot->Reset();
        waitPosDic[p] = slot;
    }
    for (int c = 0; c < 10; ++c) colorBoardBusDic[c] = {};
    if (winEff) winEff->SetActive(false);
    life = &gameObject().AddComponent<QueueLife>();
    ViewManager::SetMainModeChecker(this);
    GameScreens::Get().OpenGameSceneView();
}

void GameLogic::FindSceneObjects() {
    mainCamera = GameObject::FindWithTag("MainCamera");
    if (!mainCamera) Log::Error("场景中缺少MainCamera请检查场景资源");
    auto find = [](const char* path) {
        GameObject* o = GameObject::Find(path);
        if (!o) Log::Error("GameLogic: the scene lacks {}", path);
        return Handle<GameObject>(o);
    };
    if (GameObject* digits = GameObject::Find("MapBg/RoleLeftCount")) {
        for (int d = 0; d < 3; ++d) digitObjs[d] = digits->FindChild(std::to_string(d));
    } else {
        Log::Error("GameLogic: the scene lacks MapBg/RoleLeftCount");
    }
    sceneTop = find("MapBg/SceneTop");
    if (sceneTop) building = sceneTop->FindChild("Building");
    busParent = find("BusParent");
    busPosition = find("BusPosition");
    roleParent = find("RoleParent");
    if (roleParent) {
        bornPos = roleParent->FindChild("LineBornPos");
        cornerPos = roleParent->FindChild("LineCornerPos");
        boardPos = roleParent->FindChild("LineBoardPos");
        if (!bornPos || !cornerPos || !boardPos)
            Log::Error("GameLogic: RoleParent lacks a queue point");
    }
    busWaitPos = find("BusWaitPos");
    leftPoint = find("LeftPathTargetPoint");
    rightPoint = find("RightPathTargetPoint");
    // The win effect starts hidden, and Find only sees active objects.
    if (GameObject* canvas = GameObject::Find("Canvas")) winEff = canvas->FindChild("win");
    if (!winEff) Log::Error("GameLogic: the scene lacks Canvas/win");
}

void GameLogic::Start() {
    // The level index is read here rather than on creation, so that a scene loaded without
    // being played (a template check) reads no level files.
    BusServices::EnsureLevelIndex();
    busCupIdx.clear();
    CreateGameScene();
}

void GameLogic::OnDestroy() {
    if (instance == this) instance = nullptr;
    ViewManager::SetMainModeChecker(nullptr);
}

void GameLogic::SetBusSkin() {
    const std::string skin = "Prefab/Skin/" + std::to_string(BusServices::CurUseSkinIndex());
    for (int t = 0; t < 3; ++t) {
        busOrigin[t] = skin + "/" + std::to_string(t);
        if (!Resources::Exists(busOrigin[t]))
            Log::Error("GameLogic: bus template {} is missing", busOrigin[t]);
        for (int c = 0; c < 10; ++c) {
            seatMats[t][c] = skin + "/Color/" + std::to_string(t) + "/" + std::to_string(c);
        }
    }
}

void GameLogic::RandomColorGroup() {
    ColorMapping& map = Mapping();
    if (!useRandomColor || BusServices::CurLevel() == 0) {
        for (int c = 0; c < 10; ++c) {
            map.Colors[c] = PublicConst::Colors[c];
            map.FourBusColors[c] = seatMats[0][c];
            map.SixBusColors[c] = seatMats[1][c];
            map.TenBusColors[c] = seatMats[2][c];
            map.realColor[c] = c;
        }
        return;
    }
    const std::array<int, 10> perm =
        BusRules::DrawColorPermutation([](int lo, int hi) { return Random::Range(lo, hi); });
    for (int c = 0; c < 10; ++c) {
        const int r = perm[c];
        map.Colors[c] = PublicConst::Colors[r];
        map.FourBusColors[c] = seatMats[0][r];
        map.SixBusColors[c] = seatMats[1][r];
        map.TenBusColors[c] = seatMats[2][r];
        map.openEmissions[c] = PublicConst::openEmissions[r];
        map.skinEmissionColors[c] = PublicConst::skinEmissionColors[r];
        map.skinEmissionSmoothnesses[c] = PublicConst::skinEmissionSmoothnesses[r];
        map.realColor[c] = r;
    }
}

void GameLogic::CreateGameScene() {
    const int levelIndex = BusServices::CurLevel();
    BusLevel loaded;
    if (BusServices::LoadLevel(levelIndex, loaded)) {
        level = std::move(loaded);
    } else {
        Log::Error("GameLogic: level {} could not be read; the board keeps the previous level",
                   levelIndex);
    }
    CreateBusList();
    CreatePassengerLine();
    BusServices::NoteLevelRate();
    UnlockBoostersForLevel(levelIndex);
    if (levelIndex == 0) CreateGuide();
    SetMapBgImage(level.sceneBgId);
}

void GameLogic::UnlockBoostersForLevel(int levelIndex) {
    for (int t = 0; t < 3; ++t) {
        const ItemType type = static_cast<ItemType>(t);
        if (levelIndex + 1 >= PublicConst::ItemUnLockLevel[t] && !BusServices::ItemUnlocked(type)) {
            BusServices::SetItemUnlocked(type);
            GameScreens::Get().SetItemCount();
        }
    }
}

void GameLogic::CreateBusList() {
    if (!busPosition || !busParent) return;
    Transform& frame = busPosition->transform();
    frame.SetLocalPosition({0, 0, 0});
    frame.SetLocalRotation({1, 0, 0, 0});
    // A rebuilt board starts unscaled too, so every try is laid out alike.
    busParent->transform().SetLocalScale(glm::vec3(1));
    if (BusServices::CurLevel() > 4 && busCupIdx.empty()) {
        std::vector<bool> isTunnel;
        for (const BusPiece& p : level.pieces) isTunnel.push_back(p.IsTunnel());
        busCupIdx = BusRules::ChooseCupPieces(isTunnel, level.cupCount,
                                              [](int lo, int hi) { return Random::Range(lo, hi); });
    }
    std::vector<int>& colorsSeen = LevelHasBusColorList();
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        BusPiece piece = level.pieces[i];
        std::string path, name;
        if (piece.IsTunnel()) {
            path = "Prefab/TunnelObj";
            name = "tunnel" + std::to_string(i);
        } else if (piece.IsSlider()) {
            path = "Prefab/SliderObj";
            name = "slider" + std::to_string(i);
        } else {
            const int seat =
                piece.seatTypes.empty() ? 0 : std::clamp(piece.seatTypes.front(), 0, 2);
            path = busOrigin[seat];
            name = "bus" + std::to_string(i);
        }
        GameObject* obj = Resources::Instantiate(path, busPosition.Get());
        if (!obj) continue;
        obj->SetName(name);
        obj->transform().SetLocalPosition(piece.position);
        obj->transform().SetLocalRotation(piece.rotation);
        MapObjList.emplace_back(obj);
        if (!piece.IsBus()) continue;  // tunnels and sliders are their own pieces
        BusEx* bus = obj->GetComponent<BusEx>();
        if (!bus) {
            Log::Error("GameLogic: {} has no BusEx", path);
            continue;
        }
        piece.ShowCupFlag =
            std::find(busCupIdx.begin(), busCupIdx.end(), static_cast<int>(i)) != busCupIdx.end();
        bus->SetData(piece);
        const int color = piece.colors.empty() ? 0 : piece.colors.front();
        if (std::find(colorsSeen.begin(), colorsSeen.end(), color) == colorsSeen.end())
            colorsSeen.push_back(color);
        BusExList.emplace_back(bus);
    }
    frame.SetLocalPosition(kBoardFramePos);
    frame.SetLocalRotation(MathUtil::Euler(0, kBoardFrameYaw, 0));
    for (const Handle<GameObject>& o : MapObjList) {
        if (o) o->SetParent(busParent.Get(), true);
    }
    if (Utility::GetScreenRate() > 2) busParent->transform().SetLocalScale(glm::vec3(0.9f));
}

void GameLogic::CreatePassengerLine() {
    if (!roleParent) return;
    const int n = static_cast<int>(level.passengers.size());
    originPassengerCount = static_cast<float>(n);
    const glm::vec3 born = bornPos ? bornPos->transform().LocalPosition() : glm::vec3(0);
    for (int i = 0; i < n; ++i) {
        GameObject* obj = Resources::Instantiate("Prefab/RoleModel", roleParent.Get(),
                                                 BusRules::SpawnPosition(i, born), {0, 0, 0});
        PassengerEx* p = obj ? obj->GetComponent<PassengerEx>() : nullptr;
        if (!p) {
            Log::Error("GameLogic: Prefab/RoleModel did not give a passenger");
            if (obj) GameObject::Destroy(obj);
            continue;
        }
        obj->SetName("pEx " + std::to_string(i));
        p->SetFigureVisible(i < BusRules::kVisibleQueue);
        passengerExList.emplace_back(p);
        p->SetColor(level.passengers[i]);
    }
    GameScreens::Get().FlushIconProg();
    FlushPassengerLeftCount();
    StartRoutine(InitMoveLater());
}

Routine GameLogic::InitMoveLater() {
    co_await WaitSeconds(0.1);
    PassengerMove(true);
}

void GameLogic::SetMapBgImage(int id) {
    const std::string stem = "Sprite/GameScene/" + std::to_string(id);
    if (sceneTop) BusServices::SetSprite(*sceneTop, stem + "/SceneTop");
    if (building) {
        BusServices::SetSprite(*building, stem + "/Building");
        if (id >= 0 && id < static_cast<int>(PublicConst::SceneBgBuildingPos.size())) {
            building->transform().SetLocalPosition(PublicConst::SceneBgBuildingPos[id]);
        }
    }
}

void GameLogic::CreateGuide() {
    if (guideBusNameIdx < 0 || guideBusNameIdx >= static_cast<int>(BusExList.size())) return;
    BusEx* bus = BusExList[guideBusNameIdx].Get();
    if (!bus || !busParent) return;
    GameObject* finger = Resources::Instantiate("Effect/scene/guide", busParent.Get());
    if (!finger) return;
    finger->SetAsFirstSibling();
    finger->transform().SetLocalRotation(MathUtil::Euler(60, 0, 0));
    finger->transform().SetLocalScale(glm::vec3(0.5f));
    guideFinger = finger;
    guideSetedExes.emplace_back(bus);
    guidePointedBus = bus;
    MoveGuideTo(bus);
    guideBusNameIdx = 2;
}

void GameLogic::MoveGuideTo(BusEx* bus) {
    if (guideFinger && bus)
        guideFinger->transform().SetPosition(bus->transform().Position() + kGuideOffset);
}

void GameLogic::ClearMap() {
    collectFlagCount = 0;
    failRoutine.Stop();
    for (const Handle<PassengerEx>& p : passengerExList) {
        if (p) GameObject::Destroy(&p->gameObject());
    }
    // Passengers already walking to a bus have left the queue list but are still on the pier.
    if (roleParent) {
        for (PassengerEx* p : roleParent->GetComponentsInChildren<PassengerEx>(true)) {
            GameObject::Destroy(&p->gameObject());
        }
    }
    for (const Handle<BusEx>& b : BusExList) {
        if (b) GameObject::Destroy(&b->gameObject());
    }
    for (const Handle<GameObject>& o : MapObjList) {
        if (o) GameObject::Destroy(o.Get());
    }
    if (GameObject* finger = guideFinger.Get()) GameObject::Destroy(finger);
    guideFinger.Reset();
    guideSetedExes.clear();
    guidePointedBus.Reset();
    guideBusNameIdx = 3;
    passengerExList.clear();
    BusExList.clear();
    busWaitToLeave.clear();
    busLeaving = false;
    for (const Handle<WaitPosEx>& slot : waitPosDic) {
        if (slot) slot->Reset();
    }
    for (auto& [c, list] : colorBoardBusDic) list.clear();
    MapObjList.clear();
    CreateGameScene();
}

bool GameLogic::CheckClickedUI(Canvas& view) {
    if (Input::TouchCount() < 1) return false;
    return UiRaycaster::IsPointOverCanvas(view, Input::GetTouch(0).position);
}

void GameLogic::Update(float dt) {
    if (smoothBgmVolum) {
        tempVolum = std::max(0.0f, tempVolum - 0.5f * dt);
        BusServices::SetBgmCurVolum(tempVolum);
        if (tempVolum <= 0) smoothBgmVolum = false;
    }
    if (Input::TouchCount() < 1) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Began) return;
    if (ViewManager::CheckClickUI()) return;
    HandleTap(touch.position);
}

void GameLogic::HandleTap(const glm::vec2& screenPoint) {
    if (!mainCamera) return;
    BusServices::RayHit hit;
    if (!BusServices::ScreenRaycast(*mainCamera, screenPoint, hit) || !hit.object) return;
    if (BusEx* bus = hit.object->GetComponent<BusEx>()) {
        bus->ClickBus();
        return;
    }
    WaitPosEx* slot = hit.object->GetComponentInParent<WaitPosEx>();
    if (slot && !slot->isUnlock) slot->OnClickUnlock();
}

// ---- Slots ----

glm::vec3 GameLogic::GetEmptyWaitPos(int& slot, bool onlyCheck) {
    slot = -1;
    glm::vec3 position{0};
    int freeCount = 0;
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        WaitPosEx* w = GetWaitPos(p);
        if (!w || w->HasBus() || !w->isUnlock) continue;
        if (slot < 0) {
            slot = p;
            position = w->transform().Position();
        }
        ++freeCount;
    }
    // After this bus takes one, a single slot is left.
    if (freeCount == 2 && !onlyCheck) GameScreens::Get().FloatingText("onlyOneWaitLeft");
    return position;
}

WaitPosEx* GameLogic::GetWaitPos(int slot) const {
    return slot >= 0 && slot < BusRules::kSlotCount ? waitPosDic[slot].Get() : nullptr;
}

void GameLogic::SetBusInWait(BusEx* bus, int slot) {
    WaitPosEx* w = GetWaitPos(slot);
    if (w && !w->HasBus()) w->busEx = bus;
    if (!guideFinger || !bus) return;
    auto recorded = [&](const BusEx* b) {
        return std::any_of(guideSetedExes.begin(), guideSetedExes.end(),
                           [&](const Handle<BusEx>& h) { return h.Get() == b; });
    };
    if (!recorded(bus)) {
        guideSetedExes.emplace_back(bus);
        return;
    }
    if (guidePointedBus.Get() != bus) return;
    for (int index = guideBusNameIdx; index >= 0; --index) {
        if (index >= static_cast<int>(BusExList.size())) continue;
        BusEx* next = BusExList[index].Get();
        if (!next || recorded(next)) continue;
        guideSetedExes.emplace_back(next);
        guideBusNameIdx = index;
        guidePointedBus = next;
        MoveGuideTo(next);
        return;
    }
    GameObject::Destroy(guideFinger.Get());
    guideFinger.Reset();
}

glm::vec3 GameLogic::GetBoardPos(int slot) const {
    WaitPosEx* w = GetWaitPos(slot);
    return w ? w->BoardPosition() : glm::vec3(0);
}

void GameLogic::GetWaitPosAndCorner(int slot, glm::vec3& position, glm::vec3& corner) const {
    WaitPosEx* w = GetWaitPos(slot);
    position = w ? w->transform().Position() : glm::vec3(0);
    corner = w ? w->CornerPosition() : glm::vec3(0);
}

void GameLogic::ShowVipWaitPos() {
    if (WaitPosEx* w = GetWaitPos(BusRules::kVipSlot)) w->gameObject().SetActive(true);
}

void GameLogic::HideVipWaitPos() {
    if (WaitPosEx* w = GetWaitPos(BusRules::kVipSlot)) w->gameObject().SetActive(false);
}

glm::vec3 GameLogic::GetVipWaitPos() const {
    WaitPosEx* w = GetWaitPos(BusRules::kVipSlot);
    return w ? w->transform().Position() : glm::vec3(0);
}

glm::vec3 GameLogic::LeftPathTargetPoint() const {
    return leftPoint ? leftPoint->transform().Position() : glm::vec3(0);
}
glm::vec3 GameLogic::RightPathTargetPoint() const {
    return rightPoint ? rightPoint->transform().Position() : glm::vec3(0);
}
glm::vec3 GameLogic::LineBoardPos() const {
    return boardPos ? boardPos->transform().Position() : glm::vec3(0);
}
glm::vec3 GameLogic::LineCornerPos() const {
    return cornerPos ? cornerPos->transform().Position() : glm::vec3(0);
}
bool GameLogic::WinEffectShown() const {
    return winEff && winEff->ActiveSelf();
}

// ---- Pier ----

void GameLogic::PassengerMove(bool initMove) {
    pMoveSpeed = initMove ? PublicConst::RoleInitMoveSpeed : PublicConst::RoleMoveSpeed;
    const glm::vec3 board = LineBoardPos();
    const glm::vec3 corner = LineCornerPos();
    const int count = std::min(static_cast<int>(passengerExList.size()), BusRules::kVisibleQueue);
    for (int i = 0; i < count; ++i) {
        PassengerEx* p = passengerExList[i].Get();
        if (!p) continue;
        p->SetFigureVisible(true);
        p->moveEnd = [this, p] { OnPassengerMoveEnd(p); };
        p->WalkPath(BusRules::QueuePlacePath(i, initMove, board, corner));
    }
    if (initMove && life) life->StartLater();
}

void GameLogic::OnPassengerMoveEnd(PassengerEx* passenger) {
    if (IsFirstPassenger(passenger) && !PassengerGoOnBoard()) CheckLogicFail();
    passenger->animState = 0;
}

bool GameLogic::IsFirstPassenger(const PassengerEx* passenger) const {
    return !passengerExList.empty() && passengerExList.front().Get() == passenger;
}

bool GameLogic::PassengerGoOnBoard() {
    if (passengerExList.empty()) return false;
    PassengerEx* head = passengerExList.front().Get();
    if (!head) {
        passengerExList.erase(passengerExList.begin());
        return false;
    }
    const int c = head->PassengerColor;
    for (const Handle<BusEx>& h : colorBoardBusDic[c]) {
        BusEx* bus = h.Get();
        if (!bus || bus->config.IsTunnel() || bus->myColor != c || bus->onboardCount <= 0) continue;
        head->GoToBus(bus);
        passengerExList.erase(passengerExList.begin());
        GameScreens::Get().FlushIconProg();
        FlushPassengerLeftCount();
        PassengerMove(false);
        return true;
    }
    return false;
}

void GameLogic::CheckPassengerOnBoard() {
    WaitPosEx* vip = GetWaitPos(BusRules::kVipSlot);
    BusEx* vipBus = vip ? vip->busEx.Get() : nullptr;
    if (vipBus && vipBus->arriveWait) {
        const int k = vipBus->onboardCount;
        std::vector<Handle<PassengerEx>> chosen;
        for (const Handle<PassengerEx>& h : passengerExList) {
            if (static_cast<int>(chosen.size()) >= k || vipBus->onboardCount <= 0) break;
            if (h && h->PassengerColor == vipBus->myColor) {
                --vipBus->onboardCount;
                chosen.push_back(h);
            }
        }
        if (!chosen.empty()) {
            for (const Handle<PassengerEx>& h : chosen) EraseHandle(passengerExList, h.Get());
            StartRoutine(VipWalk(chosen, vipBus));
            GameScreens::Get().FlushIconProg();
            FlushPassengerLeftCount();
            PassengerMove(false);
        }
    }
    if (!passengerExList.empty()) {
        PassengerEx* head = passengerExList.front().Get();
        if (head && !head->move && !PassengerGoOnBoard()) CheckLogicFail();
    }
}

Routine GameLogic::VipWalk(std::vector<Handle<PassengerEx>> chosen, Handle<BusEx> bus) {
    while (!chosen.empty()) {
        co_await WaitSeconds(0.2);
        PassengerEx* p = chosen.front().Get();
        chosen.erase(chosen.begin());
        if (!p || !bus) continue;
        p->GoToBus(bus.Get(), false);
        p->SetFigureVisible(true);
    }
}

void GameLogic::CheckLogicFail() {
    for (int p = 0; p < BusRules::kSlotCount; ++p) {
        WaitPosEx* w = GetWaitPos(p);
        BusEx* bus = w ? w->busEx.Get() : nullptr;
        if (bus && (!bus->arriveWait || bus->onboardCount <= 0)) return;
    }
    int slot = -1;
    GetEmptyWaitPos(slot, true);
    if (slot >= 0) return;
    // One pending fail screen is enough; the screen itself ignores a second open.
    if (!failRoutine.IsRunning()) failRoutine = StartRoutine(FailRoutine());
}

Routine GameLogic::FailRoutine() {
    co_await WaitSeconds(2.0);
    ++failOpened;
    GameScreens::Get().OpenFailView();
}

void GameLogic::AddBusToWaitLeave(BusEx* bus) {
    busWaitToLeave.emplace_back(bus);
    EraseHandle(colorBoardBusDic[bus->myColor], bus);
    if (!busLeaving) {
        busLeaving = true;
        BusLeave();
    }
}

void GameLogic::BusLeave() {
    while (!busWaitToLeave.empty() && !busWaitToLeave.front())
        busWaitToLeave.erase(busWaitToLeave.begin());
    if (busWaitToLeave.empty()) {
        busLeaving = false;
        return;
    }
    BusEx* bus = busWaitToLeave.front().Get();
    busWaitToLeave.erase(busWaitToLeave.begin());
    bus->animState = -1;
    bus->busLeaveFaceFollow = true;
    if (WaitPosEx* w = GetWaitPos(bus->waitPosIndex); w && w->busEx.Get() == bus) {
        w->busEx.Reset();
        if (bus->waitPosIndex == BusRules::kVipSlot) HideVipWaitPos();
    }
    StartRoutine(LeaveLater(bus));
}

Routine GameLogic::LeaveLater(Handle<BusEx> bus) {
    co_await WaitSeconds(1.0);
    if (BusEx* b = bus.Get()) b->busLeaveFaceFollow = false;
    BusLeaved(bus.Get());
}

void GameLogic::BusLeaved(BusEx* bus) {
    if (bus) {
        EraseHandle(BusExList, bus);
        GameObject::Destroy(&bus->gameObject());
    }
    if (!busWaitToLeave.empty()) {
        BusLeave();
    } else {
        busLeaving = false;
        CheckLevelDone();
    }
}

bool GameLogic::CheckLevelDone() {
    // Buses destroyed this frame still count as gone.
    const bool anyLeft =
        std::any_of(BusExList.begin(), BusExList.end(),
                    [](const Handle<BusEx>& h) { return h && !h->gameObject().IsDestroying(); });
    if (anyLeft) return false;
    if (!winRoutine.IsRunning()) winRoutine = StartRoutine(FinishRoutine());
    return true;
}

Routine GameLogic::FinishRoutine() {
    if (winEff) winEff->SetActive(true);
    BusServices::PlayClip(AudioType::Win);
    tempVolum = BusServices::BgmVolume();
    smoothBgmVolum = true;
    co_await WaitSeconds(PublicConst::FinishEffWait);
    if (winEff) winEff->SetActive(false);
    ++finishOpened;
    GameScreens::Get().OpenFinishView();
}

float GameLogic::GetLevelCompleteRate() const {
    if (originPassengerCount <= 0) return 1;
    return (originPassengerCount - static_cast<float>(passengerExList.size())) /
           originPassengerCount;
}

void GameLogic::FlushPassengerLeftCount() {
    const BusRules::LeftCountDigits d =
        BusRules::PassengersLeftDigits(static_cast<int>(passengerExList.size()));
    const std::array<bool, 3> shown{true, d.showTens, d.showHundreds};
    const std::array<int, 3> digit{d.units, d.tens, d.hundreds};
    for (int k = 0; k < 3; ++k) {
        shownDigits[k] = shown[k] ? std::to_string(digit[k]) : "";
        GameObject* o = digitObjs[k].Get();
        if (!o) continue;
        o->SetActive(shown[k]);
        // Only this sets the digits' pictures: one that already shows its digit keeps it.
        if (shown[k] && digitSprites[k] != digit[k]) {
            BusServices::SetSprite(*o, "Sprite/NumFont/" + std::to_string(digit[k]));
            digitSprites[k] = digit[k];
        }
    }
}
