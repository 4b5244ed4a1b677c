#include "support/TapUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvasWalk.h"

#include <gtest/gtest.h>

glm::vec2 UiCentre(GameObject& element) {
    // Layouts are rebuilt when the interface is drawn or touched; a headless run may not have
    // done either since the screen changed, and the touch would then land by the old layout.
    UiCanvasWalk::Prepare();
    const RectTransform* rect = RectTransform::Of(element);
    if (!rect) return glm::vec2(0);
    const auto c = rect->GetWorldCorners();
    return (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
}

bool TapUi(HeadlessDriver& driver, const std::string& path) {
    GameObject* element = GameObject::Find(path);
    if (!element) {
        ADD_FAILURE() << "no interface element " << path;
        return false;
    }
    if (!element->ActiveInHierarchy()) {
        ADD_FAILURE() << "interface element " << path << " is hidden";
        return false;
    }
    driver.Tap(UiCentre(*element));
    return true;
}
