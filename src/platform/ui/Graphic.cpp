/*
 * Builds a graphic's triangles on request and offers the plain rectangle as default shape and
 * touch area. BuildMesh lets PopulateMesh fill the list, then hands it to the modifiers on the
 * same object.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::Rect() const {
    return RectTransform::Of(gameObject());
}

// The returned reference is to the member list, so the next call on this graphic overwrites its
// contents. Modifiers run in component order, each working on what the one before left.
const std::vector<UiVertex>& Graphic::BuildMesh() {
    mesh.clear();
    PopulateMesh(mesh);
    for (const auto& c : gameObject().Components()) {
        if (!c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get())) m->ModifyMesh(mesh);
    }
    return mesh;
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
    const RectTransform* r = Rect();
    return r && r->ContainsWorldPoint(worldPoint);
}

void Graphic::PopulateMesh(std::vector<UiVertex>& out) {
    const RectTransform* r = Rect();
    if (!r) return;
    const UiRect rect = r->Rect();
    // Vertices carry the plain colour; the tint is not mixed in here.
    AddQuad(out, rect.Min(), rect.Max(), {0, 0}, {1, 1}, color);
}

void Graphic::AddQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                      glm::vec2 uvMax, glm::vec4 c) {
    const UiVertex c0{{min.x, min.y}, {uvMin.x, uvMin.y}, c};
    const UiVertex c1{{min.x, max.y}, {uvMin.x, uvMax.y}, c};
    const UiVertex c2{{max.x, max.y}, {uvMax.x, uvMax.y}, c};
    const UiVertex c3{{max.x, min.y}, {uvMax.x, uvMin.y}, c};
    // Two triangles share the diagonal c0 to c2 and wind the same way.
    out.insert(out.end(), {c0, c1, c2, c2, c3, c0});
}

void Graphic::Load(TemplateFields& fields) {
    color = fields.Color("color", color);
    raycastTarget = fields.Bool("raycastTarget", raycastTarget);
}
