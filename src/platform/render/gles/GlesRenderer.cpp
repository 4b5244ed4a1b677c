#include "platform/render/gles/GlesRenderer.h"

#include "platform/render/GroundLayer.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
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
const char* kMeshLight = R"(
uniform vec3 uLightDir;
uniform vec3 uCameraPos;
// Soft light: wrapped diffuse and a sky/ground ambient, from the normal alone.
vec3 Diffuse(vec3 n) {
    vec3 toLight = -uLightDir;
    float wrap = clamp(dot(n, toLight) * 0.5 + 0.5, 0.0, 1.0);
    vec3 ambient = mix(vec3(0.34, 0.33, 0.32), vec3(0.50, 0.53, 0.58), n.y * 0.5 + 0.5);
    return iColor.rgb * (ambient + wrap * wrap * vec3(0.62, 0.60, 0.56));
}
// A gloss-controlled highlight, which also depends on where the camera is.
float Specular(vec3 n, vec3 world) {
    vec3 v = normalize(uCameraPos - world);
    vec3 h = normalize(v - uLightDir);
    float gloss = clamp(iEmission.w, 0.0, 1.0);
    // Powers by squaring rather than pow (exp2 and log2 calls on a software GPU).
    float s1 = max(dot(n, h), 0.0);
    float s4 = s1 * s1;
    s4 *= s4;
    float s16 = s4 * s4;
    s16 *= s16;
    return mix(s4 * s4, s16 * s16, gloss) * gloss * 0.45;
}
)";
const char* kMeshVertex = R"(
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 lit = Diffuse(n) + vec3(Specular(n, world.xyz));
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
// Shapes made of flat faces (boxes, planes): the three corners of a triangle share a normal, so
// only the highlight differs between them. The rest is passed flat and just one number is
// interpolated, which is most of what shading such a fragment costs on a software GPU.
const char* kFlatFaceVertex = R"(
flat out vec4 vFace;
out float vSpecular;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vFace = vec4(Diffuse(n) + iEmission.rgb, iColor.a);
    vSpecular = Specular(n, world.xyz);
    gl_Position = uViewProj * world;
}
)";
const char* kFlatFaceFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vFace;
in float vSpecular;
out vec4 outColor;
void main() { outColor = vec4(vFace.rgb + vec3(vSpecular), vFace.a); }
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
    const std::string meshVertex = std::string(kInstancedInputs) + kMeshLight + kMeshVertex;
    const std::string flatVertex = std::string(kInstancedInputs) + kMeshLight + kFlatFaceVertex;
    const std::string outlineVertex = std::string(kInstancedInputs) + kOutlineVertex;
    if (!meshShader.Build("mesh", meshVertex.c_str(), kMeshFragment) ||
        !flatFaceShader.Build("flat faces", flatVertex.c_str(), kFlatFaceFragment) ||
        !outlineShader.Build("outline", outlineVertex.c_str(), kOutlineFragment) ||
        !spriteBatch.Init()) {
        Log::Error("GlesRenderer: shaders did not build; drawing only the background");
        return false;
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &instanceVbo);
    ready = true;
    WarmUp();
    return true;
}

void GlesRenderer::WarmUp() {
    // A software GPU builds a program for each shader and set of draw states the first time it
    // draws with them, which held the first frame of each mode's board for some 20 ms. A tiny
    // board drawn here (each kind of mesh, outlined, and a picture) moves that cost to start-up;
    // the first frame clears what it drew.
    drawList = {};
    drawList.camera.found = true;
    MeshInstance instance{};
    instance.model = glm::scale(glm::mat4(1), glm::vec3(0.01f));
    instance.normal0 = {1, 0, 0};
    instance.normal1 = {0, 1, 0};
    instance.normal2 = {0, 0, 1};
    instance.color = glm::vec4(1);
    for (PrimitiveMesh mesh : {PrimitiveMesh::Box, PrimitiveMesh::RoundedBox,
                               PrimitiveMesh::Cylinder, PrimitiveMesh::Plane}) {
        MeshKey key;
        key.mesh = mesh;
        key.detail = mesh == PrimitiveMesh::Box || mesh == PrimitiveMesh::Plane ? 0 : 1;
        key.cornerRadius = mesh == PrimitiveMesh::RoundedBox ? 0.1f : 0;
        MeshGroup& group = drawList.groups[key];
        group.solid.push_back(instance);
        group.outline.push_back(instance);
    }
    DrawMeshes(glm::vec2(1));
    // Pictures in the world are sampled from their smaller levels too.
    const unsigned char px[16] = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
    const uint32_t mipmapped = GlTextureCache::Create(2, 2, px, true);
    const glm::vec3 corners[4] = {{0, 0, 0}, {0.01f, 0, 0}, {0.01f, 0.01f, 0}, {0, 0.01f, 0}};
    spriteBatch.Clear();
    spriteBatch.AddQuad(mipmapped, corners, {0, 0}, {1, 1}, glm::vec4(1));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    spriteBatch.Draw(glm::mat4(1));
    glDepthMask(GL_TRUE);
    glFinish();
    glDeleteTextures(1, &mipmapped);
    drawList = {};
    stats = {};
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

void GlesRenderer::DrawMeshes(glm::vec2 viewport) {
    // One upload for the whole frame; each span is one instanced draw of consecutive instances.
    instanceData.clear();
    struct Span {
        const GpuMesh* mesh;
        bool flatFaces;
        size_t first, count;
    };
    std::vector<Span> ground, solids, planes, outlines;
    auto add = [&](std::vector<Span>& to, const MeshKey& key, const MeshInstance& inst) {
        const GpuMesh* mesh = &Mesh(key);
        if (to.empty() || to.back().mesh != mesh ||
            to.back().first + to.back().count != instanceData.size()) {
            const bool flat = key.mesh == PrimitiveMesh::Box || key.mesh == PrimitiveMesh::Plane;
            to.push_back({mesh, flat, instanceData.size(), 0});
        }
        instanceData.push_back(inst);
        ++to.back().count;
    };
    // The ground goes down first with no depth work at all (see GroundLayer).
    const std::vector<GroundPiece> layer = FindGroundLayer(drawList, viewport);
    std::map<MeshKey, std::vector<bool>> inLayer;
    for (const GroundPiece& p : layer) {
        const MeshGroup& group = drawList.groups.at(p.key);
        add(ground, p.key, group.solid[p.instance]);
        std::vector<bool>& taken = inLayer[p.key];
        taken.resize(group.solid.size());
        taken[p.instance] = true;
    }
    stats.groundPlanes = static_cast<int>(layer.size());
    // The other flat planes lie under most of what is left and may still cover much of the
    // screen: drawn after the solids that stand on them, their covered part fails the depth
    // test before it is shaded. They keep their order among themselves, so where they lie on
    // one another the later one still wins the equal depths.
    for (const auto& [key, group] : drawList.groups) {
        const auto taken = inLayer.find(key);
        for (size_t i = 0; i < group.solid.size(); ++i) {
            if (key.mesh != PrimitiveMesh::Plane)
                add(solids, key, group.solid[i]);
            else if (taken == inLayer.end() || !taken->second[i])
                add(planes, key, group.solid[i]);
        }
    }
    for (const auto& [key, group] : drawList.groups) {
        for (const MeshInstance& inst : group.outline) add(outlines, key, inst);
    }
    if (instanceData.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, instanceData.size() * sizeof(MeshInstance), instanceData.data(),
                 GL_STREAM_DRAW);

    const glm::mat4 viewProj = drawList.camera.projection * drawList.camera.view;
    const GlShader* current = nullptr;
    auto use = [&](const GlShader& shader) {
        if (current == &shader) return;
        current = &shader;
        shader.Use();
        glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        if (&shader == &outlineShader) return;
        glUniform3fv(shader.Uniform("uLightDir"), 1, glm::value_ptr(lightDirection));
        glUniform3fv(shader.Uniform("uCameraPos"), 1, glm::value_ptr(drawList.camera.position));
    };
    auto draw = [&](const Span& s) {
        const GpuMesh& m = *s.mesh;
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
        BindInstances(s.first);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(s.count));
        ++stats.drawCalls;
        stats.meshTriangles += m.indexCount / 3 * static_cast<int>(s.count);
    };
    auto drawLit = [&](const Span& s) {
        use(s.flatFaces ? flatFaceShader : meshShader);
        draw(s);
    };

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // The world is left-handed, so outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_DEPTH_TEST);
    for (const Span& s : ground) drawLit(s);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Half way through the solids' triangles the rasterizer threads get what is drawn so far,
    // so they draw the first half while this thread shades the second (see RenderFrame). One
    // flush is enough: each one costs the threads a pass over every tile of the screen.
    size_t solidIndices = 0, submitted = 0;
    for (const Span& s : solids) solidIndices += static_cast<size_t>(s.mesh->indexCount) * s.count;
    bool flushed = false;
    for (const Span& s : solids) {
        if (!flushed && submitted * 2 >= solidIndices) {
            glFlush();
            flushed = true;
        }
        submitted += static_cast<size_t>(s.mesh->indexCount) * s.count;
        drawLit(s);
    }
    for (const Span& s : planes) drawLit(s);
    if (!outlines.empty()) {
        use(outlineShader);
        glCullFace(GL_FRONT);
        for (const Span& s : outlines) draw(s);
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
    textures.BeginFrame();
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
        DrawMeshes(glm::vec2(width, height));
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
