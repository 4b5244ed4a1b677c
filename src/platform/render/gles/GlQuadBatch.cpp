/*
 * Gathers quads and triangles in shared CPU arrays, with runs recording which index range uses
 * which texture, and uploads the arrays whole in Draw. Init must succeed first, because it makes
 * the shader, the buffers and the white texture. Draw leaves the collected content in place, so
 * Clear has to come before the next batch.
 */
#include "platform/render/gles/GlQuadBatch.h"

#include "platform/render/gles/GlTextureCache.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace {
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
// Texture and vertex colour are both premultiplied, so their product is too. Draw sets no blend
// state; the caller must have chosen one that suits premultiplied output.
const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uTex, vUv) * vColor;
}
)";
}  // namespace

GlQuadBatch::~GlQuadBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (white) glDeleteTextures(1, &white);
}

bool GlQuadBatch::Init() {
    if (!shader.Build("batch", kVertex, kFragment)) return false;
    uViewProj = shader.Uniform("uViewProj");
    shader.Use();
    glUniform1i(shader.Uniform("uTex"), 0);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array object records this binding, so it must be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                          reinterpret_cast<void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
    const unsigned char px[4] = {255, 255, 255, 255};
    white = GlTextureCache::Create(1, 1, px, false);
    return true;
}

void GlQuadBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

// Red goes in the lowest byte, which a little-endian machine stores first, as the colour attribute
// reads it. Straight (1, 0, 0, 0.5) has red and alpha both at 127.5, rounded to 128, giving
// 0x80000080.
uint32_t GlQuadBatch::PackColor(const glm::vec4& c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto ch = [](float v) {
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return ch(c.r * a) | ch(c.g * a) << 8 | ch(c.b * a) << 16 | ch(a) << 24;
}

// Only the last run can grow. Textures A, B, A make three runs, since joining the two A runs would
// change the drawing order.
void GlQuadBatch::StartRun(uint32_t texture) {
    if (runs.empty() || runs.back().texture != texture) {
        runs.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
    }
}

void GlQuadBatch::AddQuad(uint32_t texture, const glm::vec3 corners[4], glm::vec2 uv0,
                          glm::vec2 uv1, const glm::vec4& color) {
    // Swapped before StartRun, so untextured shapes share a run with those that pass the white
    // texture itself.
    if (!texture) texture = white;
    StartRun(texture);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const uint32_t c = PackColor(color);
    // The bottom corners take uv1.y because image rows run downwards.
    vertices.push_back({corners[0], {uv0.x, uv1.y}, c});
    vertices.push_back({corners[1], {uv1.x, uv1.y}, c});
    vertices.push_back({corners[2], {uv1.x, uv0.y}, c});
    vertices.push_back({corners[3], {uv0.x, uv0.y}, c});
    // Two triangles share the diagonal from corner 0 to corner 2. A second quad has base 4 and
    // adds 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs.back().count += 6;
}

void GlQuadBatch::AddTriangles(uint32_t texture, const std::vector<BatchVertex>& verts,
                               const std::vector<uint32_t>& idx) {
    // Leaving early avoids a run with no indices, which would still cost a draw call.
    if (idx.empty()) return;
    if (!texture) texture = white;
    StartRun(texture);
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    for (uint32_t i : idx) indices.push_back(base + i);
    runs.back().count += static_cast<uint32_t>(idx.size());
}

int GlQuadBatch::Draw(const glm::mat4& viewProjection) {
    if (indices.empty() || !shader.Valid()) return 0;
    shader.Use();
    glUniformMatrix4fv(uViewProj, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(BatchVertex), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const Run& r : runs) {
        glBindTexture(GL_TEXTURE_2D, r.texture);
        // With an index buffer bound, the last argument is a byte offset: a run whose first is 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(r.first) * sizeof(uint32_t)));
        ++calls;
    }
    // Unbinding keeps later index buffer bindings elsewhere from altering this vertex array.
    glBindVertexArray(0);
    return calls;
}
