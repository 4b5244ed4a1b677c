/*
 * Builds an outlined mesh by putting four shifted, recoloured copies of the triangles ahead of the
 * untouched originals, so a quad of 6 vertices leaves with 30.
 */
#include "platform/ui/Outline.h"

#include "platform/templates/TemplateFields.h"

void Outline::ModifyMesh(std::vector<UiVertex>& triangles) {
    if (triangles.empty()) return;  // a Text draws its outline from its own batch
    const std::vector<UiVertex> original = triangles;
    std::vector<UiVertex> out;
    out.reserve(original.size() * 5);
    const glm::vec2 offsets[4] = {{effectDistance.x, effectDistance.y},
                                  {effectDistance.x, -effectDistance.y},
                                  {-effectDistance.x, effectDistance.y},
                                  {-effectDistance.x, -effectDistance.y}};
    for (const glm::vec2& o : offsets) {
        for (UiVertex v : original) {
            v.position += o;
            // The vertex's own rgb is dropped but its alpha is multiplied in, so the outline fades
            // with the graphic: 0.5 on 0.5 gives 0.25.
            v.color = glm::vec4(glm::vec3(effectColor), effectColor.a * v.color.a);
            out.push_back(v);
        }
    }
    out.insert(out.end(), original.begin(), original.end());
    triangles.swap(out);
}

void Outline::Load(TemplateFields& fields) {
    effectColor = fields.Color("effectColor", effectColor);
    effectDistance = fields.Vec2("effectDistance", effectDistance);
}
