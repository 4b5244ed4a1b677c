#pragma once
// GlesRenderer: the OpenGL ES 3.0 renderer. Each frame it draws the 3D scene seen from the
// camera tagged "MainCamera" (the ground first, without depth work, where GroundLayer allows;
// solid primitives lit by one soft directional light, one instanced draw call per distinct
// shape; silhouette outlines; sprites batched per texture) and then the interface on top.
// Created and used with the window's GL context current; main thread only.
// Init fails (false, one error) when the shaders do not build; RenderFrame then only clears.
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/gles/GlQuadBatch.h"
#include "platform/render/gles/GlShader.h"
#include "platform/render/gles/GlTextureCache.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int outlines = 0;
    int meshTriangles = 0;  // solids and outlines, every instance counted
    int sprites = 0;
    int groundPlanes = 0;  // planes drawn first, with no depth test (see GroundLayer)
    int uiDrawCalls = 0;
};

// Draws the interface after the scene; installed by whoever owns the interface's draw data.
class OverlayRenderer {
public:
    virtual ~OverlayRenderer() = default;
    // Returns the draw calls made.
    virtual int Draw(Engine& engine, int width, int height) = 0;
};

class GlesRenderer : public Renderer {
public:
    GlesRenderer();
    ~GlesRenderer() override;

    [[nodiscard]] bool Init();
    void RenderFrame(Engine& engine, int width, int height) override;
    void SetOverlay(OverlayRenderer* overlay) { this->overlay = overlay; }

    // What the last frame cost.
    const RenderStats& Stats() const { return stats; }
    const SceneDrawList& LastDrawList() const { return drawList; }
    GlTextureCache& Textures() { return textures; }

    glm::vec4 clearColor{0.42f, 0.74f, 0.93f, 1.0f};
    // Direction the light travels, in world space (from above, a little from the left and front).
    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f));

private:
    struct GpuMesh {
        uint32_t vbo = 0, ibo = 0;
        int indexCount = 0;
    };
    const GpuMesh& Mesh(const MeshKey& key);
    // Draws one of each kind of thing once, so the GPU's first real frame does not wait for it.
    void WarmUp();
    void DrawMeshes(glm::vec2 viewport);
    void DrawSprites();
    void BindInstances(size_t firstInstance);

    bool ready = false;
    GlShader meshShader;
    GlShader flatFaceShader;
    GlShader outlineShader;
    uint32_t vao = 0, instanceVbo = 0;
    std::map<MeshKey, GpuMesh> meshes;
    GlTextureCache textures;
    GlQuadBatch spriteBatch;
    SceneDrawList drawList;
    std::vector<MeshInstance> instanceData;
    RenderStats stats;
    OverlayRenderer* overlay = nullptr;
};
