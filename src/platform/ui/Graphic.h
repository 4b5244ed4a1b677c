#pragma once
// Graphic: the base of everything an interface element draws (Image, Text, UIBlock, ...).
// A graphic has a colour, a press/fade tint that controls such as Button multiply in, and a
// raycast-target flag that decides whether touches can land on it. Its mesh is rebuilt each
// time it is asked for (PopulateMesh, then the object's IMeshModifier components), so nothing
// cached can go stale; text graphics also describe their text for the renderer.
// Owned by its GameObject; main thread only.
#include "platform/core/Component.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <optional>
#include <vector>

class RectTransform;
struct Sprite;
struct UiTextDraw;

class Graphic : public Component {
public:
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    // Multiplied into the colour; controls own it (pressed, disabled, faded out).
    glm::vec4 Tint() const { return tint; }
    void SetTint(glm::vec4 t) { tint = t; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool v) { raycastTarget = v; }

    RectTransform* Rect() const;
    // The triangle list in rectangle space after the mesh modifiers ran.
    const std::vector<UiVertex>& BuildMesh();
    // The picture the mesh samples; null draws plain colour.
    virtual std::shared_ptr<const Sprite> MainTexture() const { return nullptr; }
    // Text to draw besides the mesh (Text only); false when there is none.
    virtual bool BuildText(UiTextDraw& /*out*/) { return false; }
    // Whether a touch at this world (screen) point lands on the graphic; the rectangle test by
    // default.
    virtual bool Raycast(glm::vec2 worldPoint) const;
    // A renderer-style order of its own (effects placed between views); none follows the
    // canvas.
    std::optional<int> SortingOrderOverride() const { return orderOverride; }
    void SetSortingOrderOverride(std::optional<int> order) { orderOverride = order; }
    // Kept for callers that mark a change; meshes are rebuilt on every draw anyway.
    void SetVerticesDirty() {}

    void Load(TemplateFields& fields) override;

protected:
    // Fills `out` with triangles in rectangle space; the default is the whole rectangle.
    virtual void PopulateMesh(std::vector<UiVertex>& out);
    // Adds the quad (bottom-left, top-left, top-right, bottom-right) as two triangles.
    static void AddQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                        glm::vec2 uvMax, glm::vec4 color);

    glm::vec4 color{1};
    glm::vec4 tint{1};
    bool raycastTarget = true;

private:
    std::vector<UiVertex> mesh;
    std::optional<int> orderOverride;
};
