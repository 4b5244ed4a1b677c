#pragma once
// GlQuadBatch: collects textured, tinted triangles in drawing order and draws them with one
// buffer upload and one draw call per run of the same texture. Used for sprites in the scene
// and for the interface. Colours are straight (not premultiplied) RGBA; textures are
// premultiplied (GlTextureCache does that). Needs the GL context; main thread only.
#include "platform/render/gles/GlShader.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    uint32_t color;  // RGBA8, premultiplied when packed
};

class GlQuadBatch {
public:
    GlQuadBatch() = default;
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    [[nodiscard]] bool Init();
    void Clear();
    static uint32_t PackColor(const glm::vec4& straight);
    // corners: bottom-left, bottom-right, top-right, top-left of the picture; uv0 and uv1 are the
    // texture coordinates of its top-left and bottom-right (image rows run top to bottom).
    void AddQuad(uint32_t texture, const glm::vec3 corners[4], glm::vec2 uv0, glm::vec2 uv1,
                 const glm::vec4& color);
    // Triangles with their own vertices; `indices` count from 0 within `vertices`.
    void AddTriangles(uint32_t texture, const std::vector<BatchVertex>& vertices,
                      const std::vector<uint32_t>& indices);
    // Draws everything added since Clear with `viewProjection`; returns the draw calls made.
    int Draw(const glm::mat4& viewProjection);
    bool Empty() const { return indices.empty(); }
    // The texture used where none is given: one white pixel.
    uint32_t WhiteTexture() const { return white; }

private:
    struct Run {
        uint32_t texture;
        uint32_t first;
        uint32_t count;
    };
    void StartRun(uint32_t texture);

    GlShader shader;
    int uViewProj = -1;
    uint32_t vao = 0, vbo = 0, ibo = 0, white = 0;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
};
