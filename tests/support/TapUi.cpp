#include "support/TapUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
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
    // The player taps what was drawn, and drawing lays the interface out first; a headless
    // run draws nothing, so lay it out here or the centre may be a place the element left.
    // Nested fitters settle one level per pass, as over the first frames of a real run.
    GameObject* root = element;
    while (root->Parent()) root = root->Parent();
    glm::vec2 centre = UiCentre(*element);
    for (int pass = 0; pass < 4; ++pass) {
        LayoutRebuilder::ForceRebuild(*root);
        const glm::vec2 settled = UiCentre(*element);
        if (settled == centre) break;
        centre = settled;
    }
    driver.Tap(centre);
    return true;
}
