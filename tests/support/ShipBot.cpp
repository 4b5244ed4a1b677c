#include "support/ShipBot.h"

#include "platform/core/GameObject.h"
#include "platform/loop/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "ship/NodeExample.h"
#include "ship/ShipEx.h"
#include "ship/ShipGameLogic.h"
#include "ship/ShipRoleInstance.h"
#include "ship/ShipTapPicker.h"

#include <vector>

namespace {
std::vector<ShipRoleInstance*> Passengers() {
    GameObject* holder = GameObject::Find("RoleParent");
    if (!holder) return {};
    return holder->GetComponentsInChildren<ShipRoleInstance>(true);
}
}  // namespace

ShipRoleInstance* ShipBot::RoleAt(int x, int y) {
    for (ShipRoleInstance* r : Passengers())
        if (r && !r->leaveInitNode && r->initNode && r->initNode->X == x && r->initNode->Y == y)
            return r;
    return nullptr;
}

bool ShipBot::TapCell(int x, int y) {
    ShipRoleInstance* role = RoleAt(x, y);
    Camera* camera = Camera::Main();
    if (!role || !camera) return false;
    // A finger lands on the part of the passenger that shows: the one standing in front may
    // hide its feet or its body, so aim at points up the figure until the ray meets it first.
    GameObject* cameraObject = &camera->gameObject();
    glm::vec2 aim(-1);
    for (float up : {0.6f, 1.0f, 1.4f, 0.3f, 1.8f}) {
        const glm::vec2 p(
            camera->WorldToScreenPoint(role->transform().Position() + glm::vec3(0, up, 0)));
        GameObject* hit = ShipTapPicker::Get().PickObject(*cameraObject, p);
        if (hit && hit->GetComponentInParent<ShipRoleInstance>() == role) {
            aim = p;
            break;
        }
    }
    if (aim.x < 0) return false;
    ++taps;
    driver.Tap(aim);
    const bool reached = RoleAt(x, y) != role;
    Settle();
    return reached;
}

void ShipBot::Settle() {
    auto busy = [] {
        if (!ShipGameLogic::gameLogic) return false;
        for (ShipRoleInstance* r : Passengers())
            if (r->move || r->bornMove || r->sizeStateParam == 3) return true;
        for (const auto& s : ShipGameLogic::gameLogic->Ships())
            if (s && s->move) return true;
        return false;
    };
    // Still to come with nobody moving: a full ship waits half a second before it sails, and a
    // bomb whose count has run out goes off a second later.
    auto pending = [] {
        if (!ShipGameLogic::gameLogic) return false;
        for (const auto& s : ShipGameLogic::gameLogic->Ships())
            if (s && s->capability <= 0) return true;
        for (ShipRoleInstance* r : Passengers())
            if (r->bombStepCount == 0) return true;
        return false;
    };
    for (int round = 0; round < 240; ++round) {
        driver.StepUntil([&] { return !busy(); }, 20);
        if (!pending()) break;
        driver.StepSeconds(0.25);
    }
}
