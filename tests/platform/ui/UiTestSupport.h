/*
 * MakeCanvas and MakeRect return the new object, so a test nests them by passing one result as the
 * parent of the next. TemplateLoaderInstantiate builds a tree from JSON instead, and ScreenCentre
 * turns an element into a point to tap.
 */
#pragma once
// Builders for interface trees in tests: a root canvas and rectangles under it.
#include "game/GameComponents.h"
#include "platform/core/GameObject.h"
#include "platform/templates/TemplateLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <string>

inline GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0,
                              GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>();
    Canvas& c = o->AddComponent<Canvas>();
    c.sortingOrder = order;
    // A nested canvas sorts by its own order and covers its parent: anchors 0 to 1 with no size
    // delta give the parent's rectangle.
    if (parent) {
        c.overrideSorting = true;
        RectTransform* r = RectTransform::Of(*o);
        r->SetAnchors(glm::vec2(0), glm::vec2(1));
        r->SetSizeDelta(glm::vec2(0));
        r->SetAnchoredPosition(glm::vec2(0));
    }
    return o;
}

inline GameObject* MakeRect(const std::string& name, GameObject* parent, glm::vec2 size,
                            glm::vec2 anchored = glm::vec2(0),
                            glm::vec2 anchorMin = glm::vec2(0.5f),
                            glm::vec2 anchorMax = glm::vec2(0.5f),
                            glm::vec2 pivot = glm::vec2(0.5f)) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& r = o->AddComponent<RectTransform>();
    // With both anchors on one point, the size delta is the size itself; with anchors 0 to 1, a
    // size of 0 fills the parent.
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(anchored);
    return o;
}

// The screen point at the centre of an element's rectangle.
inline glm::vec2 ScreenCentre(GameObject* o) {
    // Corners 0 and 2 are opposite, so their mean is the centre even when rotated.
    const auto c = RectTransform::Of(*o)->GetWorldCorners();
    return (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
}

// Builds a template tree from JSON (the component types registered first).
inline GameObject* TemplateLoaderInstantiate(const nlohmann::json& doc,
                                             GameObject* parent = nullptr) {
    RegisterGameComponents();
    return TemplateLoader::Instantiate(doc, parent, "test");
}
