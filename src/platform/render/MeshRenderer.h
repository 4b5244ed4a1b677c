#pragma once
// MeshRenderer: draws one primitive solid (box, rounded box, cylinder, sphere, capsule, plane)
// with a Material, in the object's local frame. Plain data read by the renderer each frame;
// game code changes the look through GetMaterial().SetColor("_Color", ...) or SetMaterial.
// Disabled renderers and inactive objects are not drawn. Main thread only.
//
// Template:
//   {"type": "MeshRenderer", "mesh": "RoundedBox", "size": [1.2, 0.8, 2.6], "center": [0, 0.4, 0],
//    "cornerRadius": 0.2, "material": "Prefab/Skin/0/Color/0/3"}
//   "material" may also be an inline object: {"_Color": "#FFCC33", "_Glossiness": 0.7}
//   mesh: "Box" (default), "RoundedBox", "Cylinder", "Sphere", "Capsule" or "Plane".
//   size: full extent along local x, y, z (default 1). Cylinder and capsule stand along y with
//   diameters size.x and size.z; a plane lies in x-z facing +y (size.y unused).
//   cornerRadius: rounded box only, clamped to half the smallest side.
#include "platform/core/Component.h"
#include "platform/render/Material.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

enum class PrimitiveMesh { Box, RoundedBox, Cylinder, Sphere, Capsule, Plane };

// "Box" -> Box; nullopt for an unknown name.
std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name);
const char* PrimitiveMeshName(PrimitiveMesh mesh);

class MeshRenderer final : public Component {
public:
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::vec3 size{1};
    glm::vec3 center{0};
    float cornerRadius = 0.1f;

    // This renderer's own material; changing it changes only this renderer.
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& m) { material = m; }

    const char* TypeName() const override { return "MeshRenderer"; }
    void Load(TemplateFields& fields) override;

private:
    Material material;
};
