#pragma once
// SceneDrawList: what the 3D scene looks like this frame, gathered from the object tree without
// touching the GPU: the camera, the solid meshes grouped by shared geometry (one instanced draw
// per group), the outlines, and the sprites sorted in drawing order. The renderer turns it into
// draw calls; tests read it directly. Main thread only; valid until the tree changes.
#include "platform/render/MeshGeometry.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Engine;
struct Sprite;

struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 position{0};
    bool found = false;  // false: no camera tagged "MainCamera"; nothing 3D is drawn
};

// Laid out as the GPU reads it: model matrix, normal matrix, colour, emission + one number
// (glossiness for a solid, outline thickness in world units for an outline).
struct MeshInstance {
    glm::mat4 model;
    glm::vec3 normal0, normal1, normal2;
    glm::vec4 color;
    glm::vec4 emission;
};

struct MeshGroup {
    std::vector<MeshInstance> solid;
    std::vector<MeshInstance> outline;
    float curvePixels = 0;  // the largest radius its curves show on screen, in pixels
};

struct SpriteQuad {
    glm::vec3 corners[4];  // bottom-left, bottom-right, top-right, top-left
    glm::vec2 uv0{0, 0}, uv1{1, 1};
    glm::vec4 color{1};
    std::shared_ptr<Sprite> sprite;
    int sortingOrder = 0;
    float depth = 0;  // distance along the camera's view direction
};

struct SceneDrawList {
    CameraView camera;
    std::map<MeshKey, MeshGroup> groups;
    std::vector<SpriteQuad> sprites;  // in drawing order

    size_t SolidCount() const;
    size_t OutlineCount() const;
};

// The camera of the object tagged "MainCamera" (first active one) for a viewport of `aspect`.
CameraView FindMainCamera(float aspect);
// Walks the active and the persistent scene: active objects, enabled renderers, for a viewport
// of width x height pixels. Solids wholly outside the view are left out; each group's curves are
// cut as finely as its largest instance on screen needs (MeshDetailFor, in the group's key).
void BuildSceneDrawList(Engine& engine, int width, int height, SceneDrawList& out);
