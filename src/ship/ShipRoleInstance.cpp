/*
 * Drives one passenger from its cell to a seat. Until it leaves the cell, each evaluation updates
 * curtain, chain, bomb and ice through ShipRules and shows the result on the template's children.
 * An accepted tap queues the walk's points in posList and stores in moveEnd what follows;
 * FixedUpdate then walks the points one by one and runs moveEnd once the queue is empty. A
 * passenger in the wait line is later sent on by GoToBus, which adds the boarding point and
 * replaces moveEnd. SetData must come before the rest, as it supplies the node, the role and the
 * level.
 */
#include "ship/ShipRoleInstance.h"

#include "common/PublicConst.h"
#include "platform/core/MathUtil.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Animator.h"
#include "shell/ColourAssist.h"
#include "ship/NodeExample.h"
#include "ship/NodeGrid.h"
#include "ship/ShipEx.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipPassengerHost.h"
#include "ship/ShipSpriteBook.h"

#include <algorithm>
#include <cmath>

namespace {
// In the x of tempTarget this value means that no target is set, matching the header's initial
// value; no real path point may have that x.
constexpr float kNoTarget = 999;
constexpr float kWalkSpeed = PublicConst::ShipRoleMoveSpeed;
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
    // FixedUpdate calls this on each walking step; an unchanged value stops here, before the child
    // and its animator are looked up.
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

void ShipRoleInstance::SetData(NodeExample* cell, IShipPassengerHost* host) {
    level = host;
    initNodeEx = cell;
    initNode = cell ? cell->data : nullptr;
    if (!initNode || !initNode->GetShipRole()) return;
    shipRole = *initNode->GetShipRole();
    // Neighbours are recorded just for a chained or bomb passenger; for others roundClearInfo
    // stays empty and Sides() returns nothing. Entries are appended, so this is meant to run once
    // per passenger.
    if ((shipRole.isChained || shipRole.bombTimer > 0) && level) {
        const NodeGrid& grid = level->Grid();
        for (GridPoint p :
             ShipRules::NeighbourCells({initNode->X, initNode->Y}, grid.Width(), grid.Height())) {
            roundClearInfo.emplace_back(grid.At(p.x, p.y), 0);
        }
    }
    boxState = shipRole.curtainState;
    const bool neighbourHeld = std::any_of(roundClearInfo.begin(), roundClearInfo.end(),
                                           [](auto& e) { return !e.first->shipRoleList.empty(); });
    bombStepCount = ShipRules::InitialBombSteps(shipRole.bombTimer, neighbourHeld);
    SetSizeState(1);
    bornMoveTime = -1;
    SetSecret();
}

void ShipRoleInstance::StartBornMove(const glm::vec3& from, const glm::vec3& cellPos) {
    bornMove = true;
    bornPos = from;
    bornMoveTar = cellPos;
    // The glide lasts half a second: FixedUpdate moves by distance * 2 * dt, so one unit at a dt
    // of 0.02 is 0.04 per step, or 25 steps. Call this after SetData, which sets the time to -1
    // and would end the glide on its first step. While the time is positive, taps are ignored.
    bornMoveTime = 0.5f;
    SetSizeState(2);
    transform().SetPosition(from);
}

std::vector<ShipRules::Side> ShipRoleInstance::Sides() const {
    std::vector<ShipRules::Side> sides;
    sides.reserve(roundClearInfo.size());
    for (const auto& [node, count] : roundClearInfo) sides.push_back({count, node->IsWalkable()});
    return sides;
}

int ShipRoleInstance::GetChainCount() {
    // Besides returning the count this stores it, and CheckCanGo reads the stored value at its
    // next run to decide whether departures still count.
    chainCount = ShipRules::ChainCount(shipRole.isChained, Sides());
    return chainCount;
}

bool ShipRoleInstance::GetCanGo(int& kind) {
    const ShipRules::CanGo s = ShipRules::CanGoSummary(boxState, shipRole.isFrozen, frozenCount,
                                                       GetChainCount(), animState);
    kind = s.kind;
    return s.able;
}

void ShipRoleInstance::CheckCanGo(bool initCheck) {
    // A passenger that is walking, waiting or off its cell is no longer evaluated, which also
    // covers the one whose own departure set off this round.
    if (move || isInWait || leaveInitNode || !initNode) return;
    const Node* departed = level ? level->LastDeparture() : nullptr;
    // chainCount is still the value of the previous evaluation here, or 2 before the first. Each
    // call counts the last departure again when it was next door, so there must be one evaluation
    // per departure.
    if (ShipRules::CountsDepartures(chainCount, shipRole.bombTimer) && departed) {
        for (auto& [node, count] : roundClearInfo) {
            if (node == departed) count += 1;
        }
    }

    if (shipRole.curtainState > 0) {
        boxState = ShipRules::NextCurtainState(boxState, initCheck);
        ShowCurtain();
    }

    const int chains = GetChainCount();
    chainSprite = ShipRules::ChainPicture(chains);
    SetShown("chainSprite", !chainSprite.empty());
    if (!chainSprite.empty()) ShipSpriteBook::Show(Sprites(), Child("chainSprite"), chainSprite);

    ShowBomb(ShipRules::EvaluateBomb({bombStepCount, bombHasClearOnce, preBombFlame},
                                     ShipRules::AnySideCleared(Sides())));

    // Already able to go: nothing in this class sets animState back to -1, so the exit search is
    // left out from now on and just the ice and the outline advance.
    if (animState != -1) {
        CrackStep();
        look = ShipRules::AbleOutline(look);
        ApplyLook();
        return;
    }

    // The exit search is handed over as a callable, so the rule can decide by row and chain
    // without running it.
    const bool able = ShipRules::AbleToGo(initNode->Y, chains,
                                          [&] { return level && level->CanReachExit(initNode); });
    if (!able) {
        SetSecret();
        if (shipRole.isFrozen) SetShown("iceSprite", true);
        return;
    }
    // Set before SetSecret, which passes both animState and look to the colour rule. The ice takes
    // its first crack in this same evaluation.
    animState = 0;
    SetState(0);
    look.outlineWidth = PublicConst::PassengerOutLineWidth;
    SetSecret();
    CrackStep();
}

void ShipRoleInstance::ShowBomb(const ShipRules::BombTurn& turn) {
    if (!turn.shown) return;
    bombStepCount = turn.bomb.steps;
    bombHasClearOnce = turn.bomb.lit;
    preBombFlame = turn.bomb.litBefore;
    SetShown("bombSprite", true);
    if (!turn.counting) {
        SetShown("bombStepSprite", false);
        bombNumberSprite.clear();
        return;
    }
    PlayAnimation("bombSprite");  // the pulse
    // Evaluations repeat with each move; the flag lets the warning start once.
    if (turn.warning && !warningPlaying) {
        warningPlaying = true;
        SetShown("bombSprite/4", true);
        PlayAnimation("bombSprite/4");
    }
    SetShown("bombStepSprite", true);
    bombNumberSprite = "Sprite/NumFont/" + std::to_string(bombStepCount);
    ShipSpriteBook::Show(Sprites(), Child("bombStepSprite"), bombNumberSprite);
    bombSprite = "Sprite/zhadang2";
    ShipSpriteBook::Show(Sprites(), Child("bombSprite"), bombSprite);
    if (GameObject* b = Child("bombSprite")) {
        b->transform().SetLocalPosition({-0.015f, -0.049f, 0.02f});
    }
    SetShown("bombFlameEff", true);
    // The loss follows one second later. The running check keeps a further evaluation from
    // starting a second countdown, and ClearBoardStates stops it if the passenger leaves in time.
    if (turn.explodes && !bombRoutine.IsRunning()) {
        SetShown("bombSprite/bomb", true);
        bombRoutine = StartRoutine(BombExplode());
    }
}

const ShipSpriteBook* ShipRoleInstance::Sprites() const {
    return level ? level->Sprites() : nullptr;
}

Routine ShipRoleInstance::BombExplode() {
    co_await WaitSeconds(1.0);
    if (level) level->GameFail(1);
    bombStepCount = -1;
    SetShown("bombSprite", false);
}

void ShipRoleInstance::ShowCurtain() {
    const ShipRules::CurtainLook c = ShipRules::CurtainLookFor(boxState);
    SetShown("boxes/close", c.closedShown);
    SetShown("boxes/open", c.openShown);
    SetShown("Model/Body", c.bodyShown);
}

void ShipRoleInstance::SetSecret() {
    const ShipRules::ColourDisplay d = ShipRules::ColourDisplayFor(look, shipRole, animState);
    look = d.look;
    // A reveal is permanent for this passenger and changes its own copy of the role. It has to
    // precede ApplyLook, which reads isSecret to decide on the colour mark.
    if (d.revealed) shipRole.isSecret = false;
    SetShown("isSecret", d.questionShown);
    SetShown("isReserved1", d.reservedShown);
    ApplyLook();
}

void ShipRoleInstance::CrackStep() {
    const auto crack = ShipRules::CrackStep(shipRole.isFrozen, frozenCount);
    if (!crack) return;
    GameObject* ice = Child("iceSprite");
    if (crack->iceShown) {
        iceSprite = "Sprite/ice" + std::to_string(crack->picture);
        SetShown("iceSprite", true);
        ShipSpriteBook::Show(Sprites(), ice, iceSprite);
        if (ice) {
            // The position tables are read with the count from before this crack, which is why
            // frozenCount is stored last. The count must be a valid index whenever ice is shown.
            ice->transform().SetLocalPosition(
                {0, PublicConst::IcePosY[frozenCount], PublicConst::IcePosZ[frozenCount]});
        }
    } else {
        iceSprite.clear();
        SetShown("iceSprite", false);
    }
    frozenCount = crack->frozenCount;
}

void ShipRoleInstance::ResetBoxOrIce() {
    const ShipRules::Rescue r = ShipRules::StuckRescue(boxState, shipRole.isFrozen, frozenCount);
    boxState = r.boxState;
    if (r.curtainRemoved) ShowCurtain();
    // The rule supplies the new count and CrackStep turns it into a picture or removes the ice, so
    // the rescue uses the same path as an ordinary move.
    if (r.thawed) {
        frozenCount = r.frozenCount;
        CrackStep();
    }
}

void ShipRoleInstance::ClickShipRole() {
    ShipFeedback::PlayVibration(120, 20);
    ShipRules::TapFacts facts;
    // The last two terms guard the pointers: row and chain are read just when not busy, and the
    // walk search below uses both without a check.
    facts.busy = move || bornMoveTime > 0 || isInWait || leaveInitNode || !initNode || !level;
    facts.boxState = boxState;
    facts.frozen = shipRole.isFrozen;
    facts.frozenCount = frozenCount;
    if (!facts.busy) {
        facts.row = initNode->Y;
        facts.chainCount = facts.row != 0 ? GetChainCount() : 0;
    }
    std::vector<Node*> path;
    // The search fills `path` as a side effect. If the rule answers without asking for a walk,
    // `path` stays empty and the passenger heads straight for its goal.
    const auto answer = ShipRules::AnswerTap(facts, [&] {
        auto walk = level->FindExitPath(initNode);
        if (walk) path = std::move(*walk);
        return walk.has_value();
    });
    if (answer == ShipRules::TapAnswer::Ignore) return;
    if (answer == ShipRules::TapAnswer::Refuse) return Refuse();
    ShipFeedback::PlayClip(AudioType::ClickCanGo);
    GoOnBoard(path);
}

void ShipRoleInstance::Refuse() {
    // Each refusal is counted, but the face and sound are not restarted during the 0.6 s the face
    // is up.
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
    posList.clear();
    for (Node* n : path) posList.push_back(level->GetMapNodePathPos(n->X, n->Y));
    ShipEx* ship = level->GetCurBusEx();
    if (ship && ship->CanOnBoard(shipRole)) {
        GoToBus(ship, false);
        return;
    }
    NodeExample* slot = level->GetWaitPos();
    // Nothing has changed on the board yet: the passenger keeps its cell, `move` stays false, and
    // the next accepted tap clears the queued points.
    if (!slot) return;  // the line is full; the level has noted it
    isInWait = true;
    ClearBoardStates();
    posList.push_back(slot->transform().Position());
    // Picks the first free slot again by itself, so no slot may be taken or freed since
    // GetWaitPos, or the walk would end at a different one.
    level->AddShipRoleToWait(this);
    TakeOffCell();
    moveEnd = [this] {
        SetState(0);
        SetShown("isReserved1", shipRole.isReserved && !shipRole.isSecret);
        if (level) level->CheckFail();
    };
    // Must follow TakeOffCell: the other passengers look for their way out during this call and
    // need the cell already given up.
    level->Departed(initNode);
    move = true;
}

void ShipRoleInstance::GoToBus(ShipEx* ship, bool fromWaitLine) {
    ClearBoardStates();
    fromWait = fromWaitLine;
    const glm::vec3 boardPoint = level ? level->BoardingPoint() : glm::vec3(0, 0, 1);
    // Appended, not replaced: a passenger called while still on its way to a slot finishes that
    // walk first. The new moveEnd then takes the place of the old one, so its wait-slot arrival
    // check is not run.
    posList.push_back(boardPoint);
    ship->PassengerOnBoardStart(shipRole);
    Handle<ShipEx> shipHandle(ship);
    bool doorPlayed = false;
    curBusPlayDoorAnim = [this, shipHandle, boardPoint, doorPlayed]() mutable {
        // Waits for the last leg, then for a distance of at most 0.5. The flag lives in the stored
        // closure, so the door opens once per boarding.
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
    // A passenger from the wait line gave up its cell when it was tapped, so neither the cell nor
    // the level is told again.
    if (!leaveInitNode) TakeOffCell();
    if (!fromWaitLine && level) level->Departed(initNode);
    move = true;
}

Routine ShipRoleInstance::BoardLater(Handle<ShipEx> ship, bool fromWaitLine) {
    co_await WaitSeconds(1.0 / 6.0);
    // Copied first because the passenger is removed before they are used. The level's check comes
    // last, so that it sees the passenger gone and its boarding reported to the ship.
    IShipPassengerHost* host = level;
    const ShipRole role = shipRole;
    // The view is destroyed at the end of this frame; this routine still finishes its step.
    if (host) host->RemovePassenger(this);
    if (ship) ship->PassengerOnBoardEnd(role, fromWaitLine);
    if (host) host->CheckLogicFail();
}

void ShipRoleInstance::ClearBoardStates() {
    colliderEnabled = false;
    // The tap target: once off, rays pass this passenger by.
    if (auto* collider = gameObject().GetComponent<BoxCollider>()) collider->SetEnabled(false);
    // Special states end when the walk begins. The body is shown again because a curtain may have
    // hidden it, and stopping the bomb routine cancels a loss that is still counting down.
    boxState = 0;
    SetShown("boxes/close", false);
    SetShown("boxes/open", false);
    SetShown("Model/Body", true);
    bombStepCount = -1;
    bombRoutine.Stop();
    SetShown("bombSprite", false);
}

void ShipRoleInstance::TakeOffCell() {
    // Makes the cell lose one passenger at most once for this instance, whichever way it leaves.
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
            // The walk is closed before its ending runs, because the ending may start a new one.
            // Moving moveEnd out keeps the running closure alive and leaves a newly stored one
            // untouched.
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
    // Standing exactly on the target gives length 0, and the division must be skipped. Height
    // plays no part in the walk.
    if (len > 0) pos += to / len * kWalkSpeed * dt;
    transform().SetPosition(pos);

    // Measured from the start of the leg, not from the current position, so the facing stays the
    // same until the next point.
    const float dx = tempTarget.x - tempPos.x;
    const float dz = tempTarget.z - tempPos.z;
    GameObject* model = Child("Model");
    if (std::abs(dz) > std::abs(dx)) {
        animState = 1;
        // The arcsine is used as degrees as it stands: that is the turn the walk has always had.
        if (model) model->transform().SetLocalRotation(MathUtil::Euler(15, std::asin(dx / dz), 0));
    } else {
        animState = 3;
        // Mostly sideways: a leg of dx 1, dz 0 turns the model 90 degrees, dx 1, dz 1 turns it 45,
        // and a negative dx flips the sign. A leg of length 0 gives no turn.
        const float leg = std::sqrt(dx * dx + dz * dz);
        float b = leg > 0 ? 90.0f - glm::degrees(std::acos(std::abs(dx) / leg)) : 0.0f;
        if (dx <= 0) b = -b;
        if (model) model->transform().SetLocalRotation(MathUtil::Euler(15, b, 0));
    }
    SetShown("isReserved1", shipRole.isReserved && !shipRole.isSecret);
    SetState(animState);

    const glm::vec3 flat{tempTarget.x - pos.x, 0, tempTarget.z - pos.z};
    // Two steps of tolerance keep the walker from overshooting: with steps of 0.1 and 0.25 to go,
    // 0.15 is left after this step and it snaps to the point.
    const bool arrived = glm::length(flat) <= 2.0f * kWalkSpeed * dt;
    if (arrived) transform().SetPosition({tempTarget.x, pos.y, tempTarget.z});
    // Tested before the target is let go, so a step that lands on the boarding point still
    // opens the door.
    if (curBusPlayDoorAnim) curBusPlayDoorAnim();
    if (arrived) {
        // The next step picks the following point or, with none left, runs moveEnd, so the ending
        // comes one step after the arrival.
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
    // On the body, so a closed box hides it; a secret passenger keeps its colour to itself.
    static const AssistMarkPlace kHead{{0, 1.5f, 0}, {90, 0, 0}, 0.45f};
    // Colours 0 to 9 can carry a mark; a secret or out-of-range one passes kNoColour instead.
    const bool shown = !shipRole.isSecret && shipRole.color >= 0 && shipRole.color < 10;
    ColourAssist::Mark(*body, shown ? shipRole.color : ColourAssist::kNoColour, kHead);
}

void ShipRoleInstance::OnDestroy() {
    // The cell may hold another passenger by now, so its reference is cleared just when it still
    // points here.
    if (initNodeEx && initNodeEx->shiRoleInst == this) {
        initNodeEx->shiRoleInst.Reset();
    }
}
