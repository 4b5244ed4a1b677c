#include "platform/render/SceneDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/loop/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

#include <glm/gtc/matrix_transform.hpp>

// The camera component arrives with the physics layer (taps are cast from it); until then the
// tagged object's transform and a default lens are used.
#if __has_include("platform/render/Camera.h")
#include "platform/render/Camera.h"
#define BUSPIER_HAS_CAMERA 1
#endif

#include <algorithm>
#include <array>

namespace {
// Used until a camera says otherwise: the usual 60 degree vertical field of view.
constexpr float kDefaultFovDegrees = 60;
constexpr float kNear = 0.3f;
constexpr float kFar = 1000;

// Outline thickness: "_Width" is in tenths of a world unit.
constexpr float kOutlineUnit = 0.1f;

glm::mat4 RigidWorld(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.Rotation());
    m[3] = glm::vec4(t.Position(), 1);
    return m;
}

// The six planes of the view volume (x, y and z within -w..w in clip space), normalised so a
// point's distance to each is in world units; positive inside.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProj) {
    const glm::mat4 t = glm::transpose(viewProj);  // t[i] is row i of viewProj
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                       t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

float MaxScale(const glm::mat4& world) {
    return std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                     glm::length(glm::vec3(world[2]))});
}

struct Walker {
    SceneDrawList& out;
    glm::vec3 cameraPos;
    glm::vec3 cameraForward;
    glm::mat4 viewProj;
    std::array<glm::vec4, 6> frustum;
    // Screen pixels that one world unit spans at clip w = 1 (depth 1 for a perspective lens).
    float pixelsPerUnit;

    void Visit(GameObject& object) {
        if (!object.ActiveSelf()) return;
        // The transform keeps its world pose between frames; only what moved is worked out again.
        const glm::mat4& world = object.transform().LocalToWorldMatrix();
        for (const auto& c : object.Components()) {
            if (!c->Enabled() || c->IsDestroying()) continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(c.get()))
                AddMesh(*mesh, world);
            else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get()))
                AddSprite(*sprite, world);
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i));
    }

    bool Visible(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : frustum) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }

    void AddMesh(const MeshRenderer& r, const glm::mat4& world) {
        const Material& m = r.GetMaterial();
        if (m.Color().a <= 0) return;
        MeshKey key = MeshKey::Of(r);
        const float scale = MaxScale(world);
        const glm::vec3 centre = glm::vec3(world * glm::vec4(key.center, 1));
        const float outline = std::max(0.0f, m.OutlineWidth() * kOutlineUnit);
        if (!Visible(centre, (glm::length(key.size) * 0.5f + outline) * scale)) return;
        // How large the curves appear: their radius at the shape's distance along the view.
        const float w = std::max((viewProj * glm::vec4(centre, 1)).w, kNear);
        const float pixels = CurveRadius(key) * scale * pixelsPerUnit / w;
        MeshInstance inst;
        inst.model = world;
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(world)));
        inst.normal0 = n[0];
        inst.normal1 = n[1];
        inst.normal2 = n[2];
        inst.color = m.Color();
        inst.emission = glm::vec4(glm::vec3(m.EmissionColor()), m.Glossiness());
        MeshGroup& g = out.groups[key];
        g.curvePixels = std::max(g.curvePixels, pixels);
        g.solid.push_back(inst);
        if (m.OutlineWidth() > 0) {
            inst.color = m.OutlineColor();
            inst.emission = glm::vec4(0, 0, 0, m.OutlineWidth() * kOutlineUnit);
            g.outline.push_back(inst);
        }
    }

    void AddSprite(const SpriteRenderer& r, const glm::mat4& world) {
        const std::shared_ptr<Sprite>& sprite = r.GetSprite();
        if (!sprite || r.color.a <= 0) return;
        const glm::vec2 size = r.DrawSize();
        if (size.x <= 0 || size.y <= 0) return;
        SpriteQuad q;
        const glm::vec2 lo = -sprite->pivot * size;
        const glm::vec2 hi = lo + size;
        const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        glm::vec3 centre(0);
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = glm::vec3(world * glm::vec4(local[i], 0, 1));
            centre += q.corners[i] * 0.25f;
        }
        q.uv0 = {r.flipX ? 1.0f : 0.0f, r.flipY ? 1.0f : 0.0f};
        q.uv1 = {r.flipX ? 0.0f : 1.0f, r.flipY ? 0.0f : 1.0f};
        q.color = r.color;
        q.sprite = sprite;
        q.sortingOrder = r.sortingOrder;
        q.depth = glm::dot(centre - cameraPos, cameraForward);
        out.sprites.push_back(std::move(q));
    }
};
}  // namespace

size_t SceneDrawList::SolidCount() const {
    size_t n = 0;
    for (const auto& [key, g] : groups) n += g.solid.size();
    return n;
}

size_t SceneDrawList::OutlineCount() const {
    size_t n = 0;
    for (const auto& [key, g] : groups) n += g.outline.size();
    return n;
}

CameraView FindMainCamera(float aspect) {
    CameraView v;
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (!camera) return v;
    const Transform& t = camera->transform();
    v.view = glm::inverse(RigidWorld(t));
    v.projection = glm::perspectiveLH_NO(glm::radians(kDefaultFovDegrees), aspect, kNear, kFar);
#ifdef BUSPIER_HAS_CAMERA
    if (Camera* lens = camera->GetComponent<Camera>()) {
        v.view = lens->ViewMatrix();
        v.projection = lens->ProjectionMatrix(aspect);
    }
#endif
    v.position = t.Position();
    v.found = true;
    return v;
}

void BuildSceneDrawList(Engine& engine, int width, int height, SceneDrawList& out) {
    out.groups.clear();
    out.sprites.clear();
    out.camera = {};
    if (width <= 0 || height <= 0) return;
    out.camera = FindMainCamera(static_cast<float>(width) / static_cast<float>(height));
    if (!out.camera.found) return;
    const glm::vec3 forward = glm::vec3(glm::inverse(out.camera.view) * glm::vec4(0, 0, 1, 0));
    const glm::mat4 viewProj = out.camera.projection * out.camera.view;
    // Clip y runs -1..1 over the viewport's height.
    const float pixelsPerUnit = out.camera.projection[1][1] * static_cast<float>(height) * 0.5f;
    Walker walker{out,      out.camera.position,     forward,
                  viewProj, FrustumPlanes(viewProj), pixelsPerUnit};
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->RootObjects()) walker.Visit(*root);
    }
    // One detail per shape, fine enough for its largest instance on screen: the shape stays one
    // instanced draw, and copies at other distances only get a little more than they need.
    std::map<MeshKey, MeshGroup> cut;
    for (auto& [key, group] : out.groups) {
        MeshKey k = key;
        k.detail = MeshDetailFor(k.mesh, group.curvePixels);
        cut.emplace(k, std::move(group));
    }
    out.groups = std::move(cut);
    // Lower sorting orders first; within one, far before near so blending stacks correctly.
    std::stable_sort(out.sprites.begin(), out.sprites.end(),
                     [](const SpriteQuad& a, const SpriteQuad& b) {
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.depth > b.depth;
                     });
}
