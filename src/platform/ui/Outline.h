#pragma once
// Outline: an outline around its element's text or image. On a Text the renderer draws the
// outline from the text batch; on any other graphic the mesh is drawn four more times, offset
// by +-effectDistance on both axes, in effectColor, under the original. Template keys:
// effectColor, effectDistance. Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/MeshModifier.h"

#include <glm/glm.hpp>

class Outline : public Component, public IMeshModifier {
public:
    glm::vec4 effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};

    void ModifyMesh(std::vector<UiVertex>& triangles) override;
    const char* TypeName() const override { return "Outline"; }
    void Load(TemplateFields& fields) override;
};
