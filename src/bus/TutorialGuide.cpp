/*
 * Moves one pointer object from bus to bus and remembers in `guideSetedExes` which buses are used
 * up, either pointed at or already sent. Create sets the first target; BusAssigned then records
 * other buses as they leave, and moves the pointer on when its own bus leaves. Without a pointer
 * object, BusAssigned does nothing.
 */
#include "bus/TutorialGuide.h"

#include "bus/BusEx.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/resources/Resources.h"

#include <algorithm>

namespace {
// Without a camera: straight above the bus.
const glm::vec3 kGuideOffset{0, 5, 0};
// The tip floats this high over the bus roof, on the camera's line of sight to the roof.
constexpr float kRoof = 1.0f;
constexpr float kTipAboveRoof = 1.2f;
}  // namespace

void TutorialGuide::Create(GameObject* busParent, const std::vector<Handle<BusEx>>& buses,
                           GameObject* camera) {
    eye = camera;
    if (guideBusNameIdx < 0 || guideBusNameIdx >= static_cast<int>(buses.size())) return;
    BusEx* bus = buses[guideBusNameIdx].Get();
    if (!bus || !busParent) return;
    GameObject* finger = Resources::Instantiate("Effect/scene/guide", busParent);
    if (!finger) return;
    finger->SetAsFirstSibling();
    finger->transform().SetLocalRotation(MathUtil::Euler(60, 0, 0));
    finger->transform().SetLocalScale(glm::vec3(0.5f));
    guideFinger = finger;
    guideSetedExes.emplace_back(bus);
    guidePointedBus = bus;
    MoveTo(*bus);
    // Where the next search starts: after bus 3 come 2, 1 and 0.
    guideBusNameIdx = 2;
}

bool TutorialGuide::Recorded(const BusEx* bus) const {
    return std::any_of(guideSetedExes.begin(), guideSetedExes.end(),
                       [&](const Handle<BusEx>& h) { return h.Get() == bus; });
}

void TutorialGuide::MoveTo(BusEx& bus) {
    if (!guideFinger) return;
    const glm::vec3 roof = bus.transform().Position() + glm::vec3(0, kRoof, 0);
    glm::vec3 at = bus.transform().Position() + kGuideOffset;
    if (GameObject* camera = eye.Get()) {
        const glm::vec3 toEye = camera->transform().Position() - roof;
        // Scales the line of sight until it rises by 1.2: a camera at (0, 12, -6) from the roof
        // gives the factor 0.1 and a tip at (0, 1.2, -0.6) from it. A camera no higher than that
        // keeps the fixed offset, which also rules out a division by zero.
        if (toEye.y > kTipAboveRoof) at = roof + toEye * (kTipAboveRoof / toEye.y);
    }
    guideFinger->transform().SetPosition(at);
}

void TutorialGuide::BusAssigned(BusEx& bus, const std::vector<Handle<BusEx>>& buses) {
    if (!guideFinger) return;
    // The pointed bus was recorded when it was chosen, so it passes this test and reaches the
    // search below.
    if (!Recorded(&bus)) {
        guideSetedExes.emplace_back(&bus);
        return;
    }
    if (guidePointedBus.Get() != &bus) return;
    // Starts at the current index, which is already recorded and so skipped. Pointing at 2 with
    // bus 1 sent earlier, the loop passes 2 and 1 and stops at 0.
    for (int index = guideBusNameIdx; index >= 0; --index) {
        if (index >= static_cast<int>(buses.size())) continue;
        BusEx* next = buses[index].Get();
        if (!next || Recorded(next)) continue;
        guideSetedExes.emplace_back(next);
        guideBusNameIdx = index;
        guidePointedBus = next;
        MoveTo(*next);
        return;
    }
    GameObject::Destroy(guideFinger.Get());
    guideFinger.Reset();
}

void TutorialGuide::Clear() {
    if (GameObject* finger = guideFinger.Get()) GameObject::Destroy(finger);
    guideFinger.Reset();
    guideSetedExes.clear();
    guidePointedBus.Reset();
    guideBusNameIdx = 3;
}
