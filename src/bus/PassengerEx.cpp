/*
 * Moves one passenger through its waypoints, onto a bus and out of the scene. WalkPath and GoToBus
 * fill posList, clear tempTarget and wake the fixed steps; FixedUpdate then takes one waypoint at
 * a time and runs an end action when none is left. Boarding ends in SeatLater, which tells the bus
 * and destroys the passenger. Flashing shares the same fixed steps, so they pause once the
 * passenger neither walks nor flashes.
 */
#include "bus/PassengerEx.h"

#include "bus/BoardBuilder.h"
#include "bus/BoosterRules.h"
#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/Pier.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/templates/TemplateFields.h"
#include "shell/ColourAssist.h"

#include <cmath>

void PassengerEx::Load(TemplateFields& fields) {
    bodyPath = fields.String("BodyRendererObj", bodyPath);
}

void PassengerEx::Awake() {
    bodyRendererObj = gameObject().FindChild(bodyPath);
    if (!bodyRendererObj)
        Log::Error("PassengerEx: {} has no figure \"{}\"", gameObject().Path(), bodyPath);
    face = gameObject().FindChild("FaceParent/Face");
    if (face) face->SetActive(false);
}

void PassengerEx::SetPier(Pier* p) {
    pier = p;
}

void PassengerEx::SetColor(int c) {
    // Stored before the checks, so the colour counts for the game even when there is no figure or
    // the index is outside 0 to 9.
    PassengerColor = c;
    if (!bodyRendererObj || c < 0 || c >= 10) return;
    const BoardBuilder::ColorMapping& map = BoardBuilder::Mapping();
    GameObject& body = *bodyRendererObj;
    BusServices::SetMaterialColor(body, "_Color", map.Colors[c]);
    if (map.openEmissions[c]) {
        BusServices::SetMaterialColor(body, "_EmissionColor", map.skinEmissionColors[c]);
        BusServices::SetMaterialFloat(body, "_Glossiness", map.skinEmissionSmoothnesses[c]);
    } else {
        // Plain colours must reset emission and gloss, or a passenger flashing from a glowing
        // colour to a plain one would keep the glow.
        BusServices::SetMaterialColor(body, "_EmissionColor", {0, 0, 0, 1});
        BusServices::SetMaterialFloat(body, "_Glossiness", 0.5f);
    }
    // On the figure, so a hidden figure hides its symbol too.
    static const AssistMarkPlace kHead{{0, 1.1f, 0}, {90, 0, 0}, 0.8f};
    ColourAssist::Mark(body, map.realColor[c], kHead);
}

void PassengerEx::SetFigureVisible(bool visible) {
    if (bodyRendererObj) bodyRendererObj->SetActive(visible);
}

bool PassengerEx::FigureVisible() const {
    return bodyRendererObj && bodyRendererObj->ActiveSelf();
}

void PassengerEx::StartFlash() {
    randomColor = true;
    changeCounting = 0;
    // A standing passenger has its steps paused, and without this the flash would never advance.
    PauseFixedUpdate(false);
}

void PassengerEx::StopFlash() {
    randomColor = false;
    changeCounting = 0;
}

void PassengerEx::StepFlash(float dt) {
    changeCounting += dt;
    if (changeCounting < changeTime) return;
    // The count restarts from zero instead of keeping the remainder, so changes fall on whole
    // steps: with 0.125 s steps and a changeTime of 0.3 s, every third step, 0.375 s apart.
    changeCounting = 0;
    // With no other bus colour in play the passenger keeps its own.
    SetColor(BoosterRules::DrawOtherColor(BoardBuilder::LevelHasBusColorList(), PassengerColor,
                                          [](int lo, int hi) { return Random::Range(lo, hi); }));
}

void PassengerEx::WalkPath(std::vector<glm::vec3> path, std::function<void()> onEnd) {
    moveEnd = std::move(onEnd);
    posList = std::move(path);
    tempTarget = {BusRules::kNoTarget, 0, 0};
    move = true;
    PauseFixedUpdate(false);
}

void PassengerEx::GoToBus(BusEx* bus) {
    if (!bus) return;
    // It walks off with the colour it has now, the colour of the bus that took it.
    StopFlash();
    targetBus = bus;
    // Added behind the waypoints still listed, so a passenger on its way through the queue walks
    // those first. The one it was heading for is dropped with tempTarget below.
    if (Pier* p = pier.Get()) posList.push_back(p->GetBoardPos(bus->waitPosIndex));
    // FixedUpdate prefers boardEnd to moveEnd, so the end action of an interrupted queue walk does
    // not run when the passenger reaches the bus.
    boardEnd = [this] {
        BusServices::PlayClip(AudioType::OnBoard);
        animState = 0;
        SetTrigger("OnBoard");
        StartRoutine(SeatLater(targetBus));
    };
    tempTarget = {BusRules::kNoTarget, 0, 0};
    move = true;
    PauseFixedUpdate(false);
}

Routine PassengerEx::SeatLater(Handle<BusEx> bus) {
    co_await WaitSeconds(0.1);
    // The bus may be gone after the wait; the passenger is destroyed either way.
    if (BusEx* b = bus.Get()) b->PassengerOnBoardEnd();
    GameObject::Destroy(&gameObject());
}

void PassengerEx::ApplyYaw(float yaw) {
    if (yaw == moveAngle) return;
    moveAngle = yaw;
    transform().SetLocalRotation(MathUtil::Euler(0, yaw, 0));
}

void PassengerEx::TurnFaceToCamera() {
    GameObject* f = face.Get();
    if (!f || !f->ActiveSelf()) return;
    Pier* p = pier.Get();
    GameObject* camera = p ? p->Camera() : nullptr;
    if (!camera) return;
    // Face the camera: the sprite's forward points away from it.
    const glm::vec3 from = camera->transform().Position();
    f->transform().SetRotation(MathUtil::LookRotation(f->transform().Position() - from));
}

void PassengerEx::FixedUpdate() {
    if (randomColor) StepFlash(Time::FixedDeltaTime());
    // Standing still, most of the queue most of the time: no step until the next walk.
    if (!move) {
        if (!randomColor) PauseFixedUpdate(true);
        return;
    }
    Pier* at = pier.Get();
    const float dt = Time::FixedDeltaTime();
    // Read afresh each step, so a change in the pier's speed reaches passengers already walking.
    const float speed = at ? at->WalkSpeed() : PublicConst::RoleMoveSpeed;
    glm::vec3 pos = transform().Position();
    if (tempTarget.x == BusRules::kNoTarget) {
        if (posList.empty()) {
            move = false;
            if (!randomColor) PauseFixedUpdate(true);
            if (boardEnd) {
                // Moved out and cleared before the call, so boarding runs once.
                auto end = std::move(boardEnd);
                boardEnd = nullptr;
                end();
            } else if (moveEnd) {
                moveEnd();
                animState = 0;
            }
            return;
        }
        tempTarget = posList.front();
        posList.erase(posList.begin());
        tempPos = pos;
        const glm::vec3 d = tempTarget - tempPos;
        const glm::vec2 flat(d.x, d.z);
        const float len = glm::length(flat);
        stretchDir = len > 0.00001f ? flat / len : glm::vec2(0);
        stretchYaw = BusRules::PassengerYaw(d);
    }
    pos.x += stretchDir.x * speed * dt;
    pos.z += stretchDir.y * speed * dt;
    animState = 1;
    ApplyYaw(stretchYaw);
    // Has to follow ApplyYaw: the face is a child of the passenger and turns with it.
    TurnFaceToCamera();
    const float step = speed * dt;
    // Within two steps the passenger snaps to the waypoint, so it cannot stride past it. Just x
    // and z are taken over; its height stays as it was.
    if (glm::length(glm::vec2(tempTarget.x - pos.x, tempTarget.z - pos.z)) <= 2 * step) {
        pos.x = tempTarget.x;
        pos.z = tempTarget.z;
        // Standing places face along the row or down the column.
        if (at && tempTarget.z == at->LineBoardPos().z) {
            ApplyYaw(-90);
        } else if (at && tempTarget.x == at->LineCornerPos().x) {
            ApplyYaw(-180);
        }
        TurnFaceToCamera();
        tempTarget = {BusRules::kNoTarget, 0, 0};
    }
    transform().SetPosition(pos);
}

void PassengerEx::ShowFace(int k) {
    if (!face) return;
    BusServices::SetSprite(*face, "Sprite/Face/face" + std::to_string(k));
    face->SetActive(true);
    TurnFaceToCamera();
    // Stops the earlier timer, which would otherwise hide the new face too soon.
    faceRoutine.Stop();
    faceRoutine = StartRoutine(HideFaceLater());
}

Routine PassengerEx::HideFaceLater() {
    co_await WaitSeconds(PublicConst::faceShowTime);
    if (face) face->SetActive(false);
}
