#include "ship/ShipRoleInstance.h"

#include "common/PublicConst.h"
#include "platform/core/MathUtil.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Animator.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipGameLogic.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kNoTarget = 999;
constexpr float kWalkSpeed = PublicConst::ShipRoleMoveSpeed;
constexpr float kOutlineWidth = PublicConst::PassengerOutLineWidth;
const glm::vec4 kBlack{0, 0, 0, 1};
}  // namespace

GameObject* ShipRoleInstance::Child(const char* name) const {
    return gameObject().FindChild(name);
}

bool ShipRoleInstance::Shown(const char* child) const {
    GameObject* o = Child(child);
    return o && o->ActiveSelf();
}

void ShipRoleInstance::SetShown(const char* child, bool shown) const {
    if (GameObject* o = Child(child)) o->SetActive(shown);
}

void ShipRoleInstance::Awake() {
    SetState(-1);
    for (const char* c : {"isSecret", "isReserved1", "chainSprite", "boxes/close", "boxes/open",
                          "bombSprite", "bombSprite/4", "bombSprite/bomb", "bombStepSprite",
                          "iceSprite", "bombFlameEff", "AngerPar"}) {
        SetShown(c, false);
    }
}

void ShipRoleInstance::SetState(int value) {
    if (stateParam == value) return;
    stateParam = value;
    if (GameObject* model = Child("Model")) {
        if (auto* anim = model->GetComponent<Animator>()) anim->SetInteger("State", value);
    }
}

void ShipRoleInstance::SetSizeState(int value) {
    sizeStateParam = value;
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->SetInteger("SizeState", value);
}

void ShipRoleInstance::PlayAnimation(const char* child) const {
    GameObject* o = Child(child);
    if (auto* anim = o ? o->GetComponent<Animation>() : nullptr) anim->Play();
}

void ShipRoleInstance::SetData(NodeExample* cell) {
    initNodeEx = cell;
    initNode = cell ? cell->data : nullptr;
    if (!initNode || !initNode->GetShipRole()) return;
    shipRole = *initNode->GetShipRole();
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    if ((shipRole.isChained || shipRole.bombTimer > 0) && logic) {
        const int x = initNode->X;
        const int y = initNode->Y;
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (Node* n = logic->MapGrid.At(x + dx, y + dy)) roundClearInfo.emplace_back(n, 0);
        }
    }
    boxState = shipRole.curtainState;
    bombStepCount = -1;
    if (shipRole.bombTimer > 0) {
        const bool neighbourHeld =
            std::any_of(roundClearInfo.begin(), roundClearInfo.end(),
                        [](auto& e) { return !e.first->shipRoleList.empty(); });
        if (neighbourHeld) bombStepCount = shipRole.bombTimer;
    }
    SetSizeState(1);
    bornMoveTime = -1;
    SetSecret();
}

void ShipRoleInstance::StartBornMove(const glm::vec3& from, const glm::vec3& cellPos) {
    bornMove = true;
    bornPos = from;
    bornMoveTar = cellPos;
    bornMoveTime = 0.5f;
    SetSizeState(2);
    transform().SetPosition(from);
}

int ShipRoleInstance::GetChainCount() {
    if (!shipRole.isChained) {
        chainCount = 0;
        return 0;
    }
    int cleared = 0;
    for (auto& [node, count] : roundClearInfo) {
        if (count >= 1 && node->IsWalkable()) ++cleared;
    }
    chainCount = std::max(0, PublicConst::InitChainCount - cleared);
    return chainCount;
}

bool ShipRoleInstance::RoundHasClearedOnce() {
    if (bombHasClearOnce) return true;
    for (auto& [node, count] : roundClearInfo) {
        if (count >= 1 && node->IsWalkable()) {
            bombHasClearOnce = true;
            return true;
        }
    }
    return false;
}

bool ShipRoleInstance::GetCanGo(int& kind) {
    kind = 0;
    if (boxState == 1) {
        kind = 1;
        return false;
    }
    if (shipRole.isFrozen && frozenCount < 5) {
        kind = 2;
        return false;
    }
    if (GetChainCount() > 0) return false;
    return animState >= 0;
}

void ShipRoleInstance::CheckCanGo(bool initCheck) {
    if (move || isInWait || leaveInitNode || !initNode) return;
    ShipGameLogic* logic = ShipGameLogic::gameLogic;

    // A departure beside a chained or bomb passenger counts for that side.
    if ((chainCount > 0 || shipRole.bombTimer > 0) && logic && logic->preBoardPassengerNode) {
        for (auto& [node, count] : roundClearInfo) {
            if (node == logic->preBoardPassengerNode) count += 1;
        }
    }

    if (shipRole.curtainState > 0) {
        if (boxState != 0 && !initCheck) boxState = boxState == 1 ? 2 : 1;
        ShowCurtain();
    }

    const int chains = GetChainCount();
    if (chains == 0) {
        SetShown("chainSprite", false);
        chainSprite.clear();
    } else {
        SetShown("chainSprite", true);
        chainSprite = "Sprite/shenzi" + std::to_string(2 - chains);
        ShipGameLogic::ShowSprite(Child("chainSprite"), chainSprite);
    }

    if (bombStepCount >= 0) {
        SetShown("bombSprite", true);
        if (!RoundHasClearedOnce()) {
            SetShown("bombStepSprite", false);
            bombNumberSprite.clear();
        } else {
            PlayAnimation("bombSprite");  // the pulse
            if (preBombFlame) bombStepCount = std::max(0, bombStepCount - 1);
            preBombFlame = true;
            if (bombStepCount <= 2 && !warningPlaying) {
                warningPlaying = true;
                SetShown("bombSprite/4", true);
                PlayAnimation("bombSprite/4");
            }
            SetShown("bombStepSprite", true);
            bombNumberSprite = "Sprite/NumFont/" + std::to_string(bombStepCount);
            ShipGameLogic::ShowSprite(Child("bombStepSprite"), bombNumberSprite);
            bombSprite = "Sprite/zhadang2";
            ShipGameLogic::ShowSprite(Child("bombSprite"), bombSprite);
            if (GameObject* b = Child("bombSprite")) {
                b->transform().SetLocalPosition({-0.015f, -0.049f, 0.02f});
            }
            SetShown("bombFlameEff", true);
            if (bombStepCount == 0 && !bombRoutine.IsRunning()) {
                SetShown("bombSprite/bomb", true);
                bombRoutine = StartRoutine(BombExplode());
            }
        }
    }

    if (animState != -1) {
        CrackStep();
        look.outlineWidth = kOutlineWidth;
        look.outlineColor = kBlack;
        ApplyLook();
        return;
    }

    bool able = true;
    if (initNode->Y != 0) {
        able = chains == 0 && logic && logic->CanReachExit(initNode);
    }
    if (!able) {
        SetSecret();
        if (shipRole.isFrozen) SetShown("iceSprite", true);
        return;
    }
    animState = 0;
    SetState(0);
    look.outlineWidth = kOutlineWidth;
    SetSecret();
    CrackStep();
}

Routine ShipRoleInstance::BombExplode() {
    co_await WaitSeconds(1.0);
    if (ShipGameLogic* logic = ShipGameLogic::gameLogic) logic->GameFail(1);
    bombStepCount = -1;
    SetShown("bombSprite", false);
}

void ShipRoleInstance::ShowCurtain() {
    SetShown("boxes/close", boxState == 1);
    SetShown("boxes/open", boxState == 2);
    SetShown("Model/Body", boxState != 1);
}

void ShipRoleInstance::SetSecret() {
    if (shipRole.isSecret && animState == -1) {
        SetShown("isSecret", true);
        look.tint = PublicConst::GrayColor;
        look.outlineColor = PublicConst::GrayColor;
        SetShown("isReserved1", false);
        ApplyLook();
        return;
    }
    shipRole.isSecret = false;
    SetShown("isSecret", false);
    const int c = shipRole.color;
    const bool known = c >= 0 && c < 10;
    look.tint = known ? PublicConst::ShipRoleColors[c] : PublicConst::GrayColor;
    if (animState == -1) {
        look.outlineWidth = 0.45f;
        look.outlineColor = known ? PublicConst::ShipRoleOutLineColors[c] : PublicConst::GrayColor;
    } else {
        look.outlineWidth = kOutlineWidth;
        look.outlineColor = kBlack;
    }
    look.emission = known && PublicConst::shipRoleOpenEmissions[c];
    if (look.emission) {
        look.emissionColor = PublicConst::shipRoleSkinEmissionColors[c];
        look.glossiness = PublicConst::shipRoleSkinEmissionSmoothnesses[c];
    }
    SetShown("isReserved1", shipRole.isReserved);
    ApplyLook();
}

void ShipRoleInstance::CrackStep() {
    if (!shipRole.isFrozen) return;
    SetShown("iceSprite", true);
    if (frozenCount < 4) {
        iceSprite = "Sprite/ice" + std::to_string(frozenCount + 1);
        ShipGameLogic::ShowSprite(Child("iceSprite"), iceSprite);
        if (GameObject* ice = Child("iceSprite")) {
            ice->transform().SetLocalPosition(
                {0, PublicConst::IcePosY[frozenCount], PublicConst::IcePosZ[frozenCount]});
        }
    } else {
        iceSprite.clear();
        SetShown("iceSprite", false);
    }
    frozenCount += 1;
}

void ShipRoleInstance::ResetBoxOrIce() {
    if (boxState == 1) {
        boxState = 0;
        SetShown("boxes/close", false);
        SetShown("boxes/open", false);
        SetShown("Model/Body", true);
    }
    if (shipRole.isFrozen && frozenCount < 5) {
        frozenCount = 5;
        CrackStep();
    }
}

void ShipRoleInstance::ClickShipRole() {
    ShipFeedback::PlayVibration(120, 20);
    if (move || bornMoveTime > 0 || isInWait || leaveInitNode || !initNode) return;
    if (boxState == 1 || (shipRole.isFrozen && frozenCount < 5)) return Refuse();
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    if (!logic) return;
    std::vector<Node*> path;
    if (initNode->Y != 0) {
        if (GetChainCount() > 0) return Refuse();
        auto walk = logic->FindExitPath(initNode);
        if (!walk) return Refuse();
        path = std::move(*walk);
    }
    ShipFeedback::PlayClip(AudioType::ClickCanGo);
    GoOnBoard(path);
}

void ShipRoleInstance::Refuse() {
    ++refusals;
    if (angerFace.IsRunning()) return;
    SetShown("AngerPar", true);
    ShipFeedback::PlayClip(AudioType::ClickCanNotGo);
    angerFace = StartRoutine(AngerFace());
}

Routine ShipRoleInstance::AngerFace() {
    co_await WaitSeconds(0.6);
    SetShown("AngerPar", false);
}

void ShipRoleInstance::GoOnBoard(const std::vector<Node*>& path) {
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    posList.clear();
    for (Node* n : path) posList.push_back(logic->GetMapNodePathPos(n->X, n->Y));
    ShipEx* ship = logic->GetCurBusEx();
    if (ship && ship->CanOnBoard(shipRole)) {
        GoToBus(ship, false);
        return;
    }
    NodeExample* slot = logic->GetWaitPos();
    if (!slot) return;  // the line is full; the level has noted it
    isInWait = true;
    ClearBoardStates();
    posList.push_back(slot->transform().Position());
    logic->AddShipRoleToWait(this);
    TakeOffCell();
    moveEnd = [this] {
        SetState(0);
        SetShown("isReserved1", shipRole.isReserved && !shipRole.isSecret);
        if (ShipGameLogic::gameLogic) ShipGameLogic::gameLogic->CheckFail();
    };
    logic->preBoardPassengerNode = initNode;
    logic->CheckAllPassengerCanGo();
    move = true;
}

void ShipRoleInstance::GoToBus(ShipEx* ship, bool fromWaitLine) {
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    ClearBoardStates();
    fromWait = fromWaitLine;
    const glm::vec3 boardPoint = logic ? logic->boardPos : glm::vec3(0, 0, 1);
    posList.push_back(boardPoint);
    ship->PassengerOnBoardStart(shipRole);
    Handle<ShipEx> shipHandle(ship);
    bool doorPlayed = false;
    curBusPlayDoorAnim = [this, shipHandle, boardPoint, doorPlayed]() mutable {
        if (doorPlayed || tempTarget != boardPoint) return;
        if (glm::distance(transform().Position(), boardPoint) > 0.5f) return;
        doorPlayed = true;
        if (shipHandle) shipHandle->ShowDoorAnim();
    };
    moveEnd = [this, shipHandle, fromWaitLine] {
        ShipFeedback::PlayClip(AudioType::OnBoard);
        SetSizeState(3);
        SetState(0);
        StartRoutine(BoardLater(shipHandle, fromWaitLine));
    };
    if (!leaveInitNode) TakeOffCell();
    if (!fromWaitLine && logic) {
        logic->preBoardPassengerNode = initNode;
        logic->CheckAllPassengerCanGo();
    }
    move = true;
}

Routine ShipRoleInstance::BoardLater(Handle<ShipEx> ship, bool fromWaitLine) {
    co_await WaitSeconds(1.0 / 6.0);
    ShipGameLogic* logic = ShipGameLogic::gameLogic;
    const ShipRole role = shipRole;
    // The view is destroyed at the end of this frame; this routine still finishes its step.
    if (logic) logic->RemovePassenger(this);
    if (ship) ship->PassengerOnBoardEnd(role, fromWaitLine);
    if (logic) logic->CheckLogicFail();
}

void ShipRoleInstance::ClearBoardStates() {
    colliderEnabled = false;
    // The tap target: once off, rays pass this passenger by.
    if (auto* collider = gameObject().GetComponent<BoxCollider>()) collider->SetEnabled(false);
    boxState = 0;
    SetShown("boxes/close", false);
    SetShown("boxes/open", false);
    SetShown("Model/Body", true);
    bombStepCount = -1;
    bombRoutine.Stop();
    SetShown("bombSprite", false);
}

void ShipRoleInstance::TakeOffCell() {
    if (leaveInitNode) return;
    leaveInitNode = true;
    if (!initNode) return;
    initNode->MinusShipRole();
    if (NodeExample* cell = initNodeEx.Get()) cell->SendPassenger();
}

void ShipRoleInstance::FixedUpdate() {
    const float dt = Time::DeltaTime();
    if (bornMove) {
        glm::vec3 p = transform().Position() + (bornMoveTar - bornPos) * 2.0f * dt;
        transform().SetPosition(p);
        bornMoveTime -= dt;
        if (bornMoveTime < 0) {
            transform().SetPosition(bornMoveTar);
            bornMove = false;
        }
    }
    if (!move) return;
    if (tempTarget.x == kNoTarget) {
        if (posList.empty()) {
            move = false;
            auto end = std::move(moveEnd);
            moveEnd = nullptr;
            if (end) end();
            return;
        }
        tempTarget = posList.front();
        posList.erase(posList.begin());
        tempPos = transform().Position();
    }
    glm::vec3 pos = transform().Position();
    glm::vec3 to{tempTarget.x - pos.x, 0, tempTarget.z - pos.z};
    const float len = glm::length(to);
    if (len > 0) pos += to / len * kWalkSpeed * dt;
    transform().SetPosition(pos);

    const float dx = tempTarget.x - tempPos.x;
    const float dz = tempTarget.z - tempPos.z;
    GameObject* model = Child("Model");
    if (std::abs(dz) > std::abs(dx)) {
        animState = 1;
        // The arcsine is used as degrees as it stands: that is the turn the walk has always had.
        if (model) model->transform().SetLocalRotation(MathUtil::Euler(15, std::asin(dx / dz), 0));
    } else {
        animState = 3;
        const float leg = std::sqrt(dx * dx + dz * dz);
        float b = leg > 0 ? 90.0f - glm::degrees(std::acos(std::abs(dx) / leg)) : 0.0f;
        if (dx <= 0) b = -b;
        if (model) model->transform().SetLocalRotation(MathUtil::Euler(15, b, 0));
    }
    SetShown("isReserved1", shipRole.isReserved && !shipRole.isSecret);
    SetState(animState);

    const glm::vec3 flat{tempTarget.x - pos.x, 0, tempTarget.z - pos.z};
    const bool arrived = glm::length(flat) <= 2.0f * kWalkSpeed * dt;
    if (arrived) transform().SetPosition({tempTarget.x, pos.y, tempTarget.z});
    // Tested before the target is let go, so a step that lands on the boarding point still
    // opens the door.
    if (curBusPlayDoorAnim) curBusPlayDoorAnim();
    if (arrived) {
        tempTarget = {kNoTarget, 0, 0};
        if (posList.empty() && model)
            model->transform().SetLocalRotation(MathUtil::Euler(15, 0, 0));
    }
}

void ShipRoleInstance::ApplyLook() {
    GameObject* body = Child("Model/Body");
    MeshRenderer* r = body ? body->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    if (!r) return;
    Material& m = r->GetMaterial();
    m.SetColor(Material::kColor, look.tint);
    m.SetColor(Material::kOutlineColor, look.outlineColor);
    m.SetFloat(Material::kWidth, look.outlineWidth);
    if (look.emission) {
        m.SetColor(Material::kEmissionColor, look.emissionColor);
        m.SetFloat(Material::kGlossiness, look.glossiness);
    }
}

void ShipRoleInstance::OnDestroy() {
    if (ShipGameLogic::gameLogic && initNodeEx && initNodeEx->shiRoleInst == this) {
        initNodeEx->shiRoleInst.Reset();
    }
}
