#include "platform/render/gles/GlesRenderer.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <string>

namespace {
// Both mesh programs read the same vertex and per-instance inputs, at the locations that
// BindInstances and DrawMeshes set up.
const char* kInstancedInputs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProj;
)";
// Lit per vertex: on a software GPU fragments are the expensive part (a full screen is over a
// million of them), so the soft light is computed at the vertices and interpolated.
const char* kMeshVertex = R"(
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    // Soft light: wrapped diffuse, a sky/ground ambient and a gloss-controlled highlight.
    vec3 toLight = -uLightDir;
    float wrap = clamp(dot(n, toLight) * 0.5 + 0.5, 0.0, 1.0);
    vec3 ambient = mix(vec3(0.34, 0.33, 0.32), vec3(0.50, 0.53, 0.58), n.y * 0.5 + 0.5);
    vec3 v = normalize(uCameraPos - world.xyz);
    vec3 h = normalize(v + toLight);
    float gloss = clamp(iEmission.w, 0.0, 1.0);
    // Powers by squaring rather than pow (exp2 and log2 calls on a software GPU).
    float s1 = max(dot(n, h), 0.0);
    float s4 = s1 * s1;
    s4 *= s4;
    float s16 = s4 * s4;
    s16 *= s16;
    float spec = mix(s4 * s4, s16 * s16, gloss) * gloss * 0.45;
    vec3 lit = iColor.rgb * (ambient + wrap * wrap * vec3(0.62, 0.60, 0.56)) + vec3(spec);
    vColor = vec4(lit + iEmission.rgb, iColor.a);
    gl_Position = uViewProj * world;
}
)";
const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";
// Outlines: the shape pushed out along its normals, back faces only, in one flat colour.
const char* kOutlineVertex = R"(
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 world = model * vec4(aPos, 1.0);
    world.xyz += n * iEmission.w;
    vColor = iColor;
    gl_Position = uViewProj * world;
}
)";
const char* kOutlineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, 1.0); }
)";
}  // namespace

GlesRenderer::GlesRenderer() = default;

GlesRenderer::~GlesRenderer() {
    for (auto& [key, m] : meshes) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

bool GlesRenderer::Init() {
    const std::string meshVertex = std::string(kInstancedInputs) + kMeshVertex;
    const std::string outlineVertex = std::string(kInstancedInputs) + kOutlineVertex;
    if (!meshShader.Build("mesh", meshVertex.c_str(), kMeshFragment) ||
        !outlineShader.Build("outline", outlineVertex.c_str(), kOutlineFragment) ||
        !spriteBatch.Init()) {
        Log::Error("GlesRenderer: shaders did not build; drawing only the background");
        return false;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &instanceVbo);
    ready = true;
    return true;
}

const GlesRenderer::GpuMesh& GlesRenderer::Mesh(const MeshKey& key) {
    if (auto it = meshes.find(key); it != meshes.end()) return it->second;
    const MeshData data = BuildMesh(key);
    GpuMesh m;
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(MeshVertex), data.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(uint32_t),
                 data.indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<int>(data.indices.size());
    return meshes.emplace(key, m).first->second;
}

void GlesRenderer::BindInstances(size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const GLsizei stride = sizeof(MeshInstance);
    const size_t base = firstInstance * sizeof(MeshInstance);
    auto attrib = [&](GLuint loc, GLint comps, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, comps, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offset));
        glVertexAttribDivisor(loc, 1);
    };
    for (GLuint c = 0; c < 4; ++c)
        attrib(2 + c, 4, offsetof(MeshInstance, model) + c * sizeof(glm::vec4));
    attrib(6, 3, offsetof(MeshInstance, normal0));
    attrib(7, 3, offsetof(MeshInstance, normal1));
    attrib(8, 3, offsetof(MeshInstance, normal2));
    attrib(9, 4, offsetof(MeshInstance, color));
    attrib(10, 4, offsetof(MeshInstance, emission));
}

void GlesRenderer::DrawMeshes() {
    // One upload for the whole frame: every group's solids, then its outlines.
    instanceData.clear();
    struct Span {
        const GpuMesh* mesh;
        size_t solidFirst, solidCount, outlineFirst, outlineCount;
    };
    std::vector<Span> spans;
    // Flat planes (the ground, the lanes) lie under everything else and cover most of the
    // screen: drawn after the solids that stand on them, the covered part of each plane fails
    // the depth test before it is shaded, which on a software GPU is most of a frame's cost.
    // The planes keep their order among themselves, so where they lie on one another the
    // later one still wins the equal depths.
    auto addGroup = [&](const MeshKey& key, const MeshGroup& group) {
        Span s{&Mesh(key), instanceData.size(), group.solid.size(), 0, group.outline.size()};
        instanceData.insert(instanceData.end(), group.solid.begin(), group.solid.end());
        s.outlineFirst = instanceData.size();
        instanceData.insert(instanceData.end(), group.outline.begin(), group.outline.end());
        spans.push_back(s);
    };
    for (const auto& [key, group] : drawList.groups) {
        if (key.mesh != PrimitiveMesh::Plane) addGroup(key, group);
    }
    for (const auto& [key, group] : drawList.groups) {
        if (key.mesh == PrimitiveMesh::Plane) addGroup(key, group);
    }
    if (instanceData.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, instanceData.size() * sizeof(MeshInstance), instanceData.data(),
                 GL_STREAM_DRAW);

    const glm::mat4 viewProj = drawList.camera.projection * drawList.camera.view;
    auto bindMesh = [](const GpuMesh& m) {
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glVertexAttribDivisor(0, 0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glVertexAttribDivisor(1, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // The world is left-handed, so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);

    meshShader.Use();
    glUniformMatrix4fv(meshShader.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(meshShader.Uniform("uLightDir"), 1, glm::value_ptr(lightDirection));
    glUniform3fv(meshShader.Uniform("uCameraPos"), 1, glm::value_ptr(drawList.camera.position));
    glCullFace(GL_BACK);
    // Half way through the solids' triangles the rasterizer threads get what is drawn so far,
    // so they draw the first half while this thread shades the second (see RenderFrame). One
    // flush is enough: each one costs the threads a pass over every tile of the screen.
    size_t solidIndices = 0, submitted = 0;
    for (const Span& s : spans)
        solidIndices += static_cast<size_t>(s.mesh->indexCount) * s.solidCount;
    bool flushed = false;
    for (const Span& s : spans) {
        if (!s.solidCount) continue;
        if (!flushed && submitted * 2 >= solidIndices) {
            glFlush();
            flushed = true;
        }
        submitted += static_cast<size_t>(s.mesh->indexCount) * s.solidCount;
        bindMesh(*s.mesh);
        BindInstances(s.solidFirst);
        glDrawElementsInstanced(GL_TRIANGLES, s.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(s.solidCount));
        ++stats.drawCalls;
        stats.meshTriangles += s.mesh->indexCount / 3 * static_cast<int>(s.solidCount);
    }
    bool anyOutline = false;
    for (const Span& s : spans) anyOutline |= s.outlineCount > 0;
    if (anyOutline) {
        outlineShader.Use();
        glUniformMatrix4fv(outlineShader.Uniform("uViewProj"), 1, GL_FALSE,
                           glm::value_ptr(viewProj));
        glCullFace(GL_FRONT);
        for (const Span& s : spans) {
            if (!s.outlineCount) continue;
            bindMesh(*s.mesh);
            BindInstances(s.outlineFirst);
            glDrawElementsInstanced(GL_TRIANGLES, s.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(s.outlineCount));
            ++stats.drawCalls;
            stats.meshTriangles += s.mesh->indexCount / 3 * static_cast<int>(s.outlineCount);
        }
        glCullFace(GL_BACK);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void GlesRenderer::DrawSprites() {
    if (drawList.sprites.empty()) return;
    spriteBatch.Clear();
    for (const SpriteQuad& q : drawList.sprites) {
        spriteBatch.AddQuad(textures.Get(q.sprite->file), q.corners, q.uv0, q.uv1, q.color);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stats.drawCalls += spriteBatch.Draw(drawList.camera.projection * drawList.camera.view);
    glDepthMask(GL_TRUE);
}

void GlesRenderer::RenderFrame(Engine& engine, int width, int height) {
    stats = {};
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready || width <= 0 || height <= 0) return;
    // A software GPU rasterizes only what has been flushed, so without these flushes its
    // threads wait idle while this thread gathers, shades and bins the whole frame. Flushed,
    // they clear the screen while the scene is gathered and draw the scene while the interface
    // is built.
    glFlush();

    BuildSceneDrawList(engine, width, height, drawList);
    stats.meshInstances = static_cast<int>(drawList.SolidCount());
    stats.outlines = static_cast<int>(drawList.OutlineCount());
    stats.sprites = static_cast<int>(drawList.sprites.size());
    if (drawList.camera.found) {
        DrawMeshes();
        DrawSprites();
    }
    if (overlay) {
        glFlush();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        stats.uiDrawCalls = overlay->Draw(engine, width, height);
        stats.drawCalls += stats.uiDrawCalls;
    }
}
