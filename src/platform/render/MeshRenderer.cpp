/*
 * Turns mesh names into shapes and back through one table, and fills a renderer from its template
 * fields. Load hands each member's current value to the reader as the fallback, then takes the
 * material from either a resource path or an inline object.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

#include <array>
#include <utility>

namespace {
// A new shape needs a row here and a larger array size; without one its name fails to parse and
// PrimitiveMeshName reports it as "Box".
constexpr std::array<std::pair<PrimitiveMesh, const char*>, 6> kMeshNames{{
    {PrimitiveMesh::Box, "Box"},
    {PrimitiveMesh::RoundedBox, "RoundedBox"},
    {PrimitiveMesh::Cylinder, "Cylinder"},
    {PrimitiveMesh::Sphere, "Sphere"},
    {PrimitiveMesh::Capsule, "Capsule"},
    {PrimitiveMesh::Plane, "Plane"},
}};
}  // namespace

std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name) {
    for (const auto& [mesh, text] : kMeshNames) {
        if (name == text) return mesh;
    }
    return std::nullopt;
}

const char* PrimitiveMeshName(PrimitiveMesh mesh) {
    for (const auto& [m, text] : kMeshNames) {
        if (m == mesh) return text;
    }
    return "Box";
}

void MeshRenderer::Load(TemplateFields& fields) {
    const std::string meshName = fields.String("mesh", PrimitiveMeshName(mesh));
    if (auto parsed = ParsePrimitiveMesh(meshName)) {
        mesh = *parsed;
    } else {
        // An unknown name ends as a box even if the renderer held another shape before.
        Log::Error("Template: {}: unknown mesh \"{}\"; drawing a box", fields.Context(), meshName);
        mesh = PrimitiveMesh::Box;
    }
    size = fields.Vec3("size", size);
    center = fields.Vec3("center", center);
    cornerRadius = fields.Float("cornerRadius", cornerRadius);
    if (const nlohmann::json* m = fields.Raw("material")) {
        if (m->is_string()) {
            // When the load yields nothing, the renderer keeps the material it already has.
            if (std::optional<Material> loaded = Material::Load(m->get<std::string>())) {
                material = *loaded;
            }
        } else if (m->is_object()) {
            material.ApplyJson(*m, [&] { return fields.Context(); });
        } else {
            Log::Error("Template: {}: \"material\" should be a resource path or an object",
                       fields.Context());
        }
    }
}
