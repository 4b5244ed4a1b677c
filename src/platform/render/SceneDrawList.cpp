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

struct Walker {
    SceneDrawList& out;
    glm::vec3 cameraPos;
    glm::vec3 cameraForward;

    void Visit(GameObject& object, const glm::mat4& parentWorld) {
        if (!object.ActiveSelf()) return;
        const glm::mat4 world = parentWorld * object.transform().LocalMatrix();
        for (const auto& c : object.Components()) {
            if (!c->Enabled() || c->IsDestroying()) continue;
            if (auto* mesh = dynamic_cast<MeshRenderer*>(c.get()))
                AddMesh(*mesh, world);
            else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get()))
                AddSprite(*sprite, world);
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), world);
    }

    void AddMesh(const MeshRenderer& r, const glm::mat4& world) {
        const Material& m = r.GetMaterial();
        if (m.Color().a <= 0) return;
        MeshInstance inst;
        inst.model = world;
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(world)));
        inst.normal0 = n[0];
        inst.normal1 = n[1];
        inst.normal2 = n[2];
        inst.color = m.Color();
        inst.emission = glm::vec4(glm::vec3(m.EmissionColor()), m.Glossiness());
        MeshGroup& g = out.groups[MeshKey::Of(r)];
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

void BuildSceneDrawList(Engine& engine, float aspect, SceneDrawList& out) {
    out.groups.clear();
    out.sprites.clear();
    out.camera = FindMainCamera(aspect);
    if (!out.camera.found) return;
    const glm::vec3 forward = glm::vec3(glm::inverse(out.camera.view) * glm::vec4(0, 0, 1, 0));
    Walker walker{out, out.camera.position, forward};
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->RootObjects()) walker.Visit(*root, glm::mat4(1));
    }
    // Lower sorting orders first; within one, far before near so blending stacks correctly.
    std::stable_sort(out.sprites.begin(), out.sprites.end(),
                     [](const SpriteQuad& a, const SpriteQuad& b) {
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.depth > b.depth;
                     });
}
