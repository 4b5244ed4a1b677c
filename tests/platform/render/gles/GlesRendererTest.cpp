#include "platform/render/gles/GlesRenderer.h"

#include "platform/render/DriverLeakScope.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "support/EngineFixture.h"

#include <filesystem>

namespace {

// Renders into an offscreen GLES context; skips when the machine has none.
class GlesRendererTest : public EngineFixture {
protected:
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!gl.Open(480, 640)) GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
    }
    GameObject* Camera(glm::vec3 position, glm::vec3 target) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition(position);
        cam->transform().LookAt(target);
        return cam;
    }
    MeshRenderer& Solid(const char* name, PrimitiveMesh mesh, glm::vec3 pos, glm::vec3 size,
                        glm::vec4 color) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        MeshRenderer& r = o->AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.size = size;
        r.GetMaterial().SetColor("_Color", color);
        return r;
    }
    glm::vec4 Pixel(int x, int yFromTop) {
        const std::vector<uint8_t> px = gl.ReadPixels();
        const size_t i = (static_cast<size_t>(yFromTop) * gl.Width() + x) * 4;
        return glm::vec4(px[i], px[i + 1], px[i + 2], px[i + 3]) / 255.0f;
    }
    static std::string ShotPath(const std::string& name) {
        const std::string dir = std::string(BUSPIER_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(dir);
        return dir + "/" + name;
    }

    OffscreenGlContext gl;
    GlesRenderer renderer;
};

TEST_F(GlesRendererTest, EveryBusColourAsLitBoxesInFewDrawCalls) {
    // Ten rounded bus bodies share one instanced draw; each shows its own colour, lit.
    Camera({0, 14, -9}, {0, 0, 1});
    Solid("Ground", PrimitiveMesh::Plane, {0, 0, 0}, {30, 0, 30}, {0.48f, 0.55f, 0.42f, 1});
    for (int c = 0; c < 10; ++c) {
        const glm::vec3 pos((c % 5 - 2) * 2.4f, 0.6f, c < 5 ? 3.0f : -1.0f);
        MeshRenderer& body = Solid("bus", PrimitiveMesh::RoundedBox, pos, {1.6f, 1.2f, 3.0f},
                                   PublicConst::Colors[c]);
        body.cornerRadius = 0.3f;
        body.GetMaterial().SetColor("_EmissionColor", PublicConst::skinEmissionColors[c]);
        body.GetMaterial().SetFloat("_Glossiness", PublicConst::skinEmissionSmoothnesses[c]);
    }
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().meshInstances, 11);
    EXPECT_EQ(renderer.Stats().drawCalls, 2);  // the ground and the ten bodies
    ASSERT_TRUE(gl.WritePng(ShotPath("bus_colours.png")));

    // Each body's top, seen from above, keeps its hue: the strongest channel is the colour's.
    const glm::mat4 vp =
        renderer.LastDrawList().camera.projection * renderer.LastDrawList().camera.view;
    for (int c = 0; c < 10; ++c) {
        const glm::vec3 top((c % 5 - 2) * 2.4f, 1.2f, c < 5 ? 3.0f : -1.0f);
        const glm::vec4 clip = vp * glm::vec4(top, 1);
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * gl.Width());
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * gl.Height());
        const glm::vec4 seen = Pixel(x, y);
        const glm::vec4 want = PublicConst::Colors[c];
        SCOPED_TRACE("colour " + std::to_string(c));
        EXPECT_GT(glm::length(glm::vec3(seen)), 0.2f);
        const glm::vec3 a = glm::normalize(glm::vec3(seen)), b = glm::normalize(glm::vec3(want));
        EXPECT_GT(glm::dot(a, b), 0.97f) << seen.r << " " << seen.g << " " << seen.b;
    }
}

TEST_F(GlesRendererTest, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
    // Inactive objects, disabled renderers and clear materials cost nothing and show nothing.
    Camera({0, 10, -10}, {0, 0, 0});
    MeshRenderer& shown = Solid("shown", PrimitiveMesh::Box, {0, 0, 0}, {2, 2, 2}, {1, 0, 0, 1});
    Solid("off", PrimitiveMesh::Sphere, {2, 0, 0}, {1, 1, 1}, {0, 1, 0, 1}).SetEnabled(false);
    Solid("hidden", PrimitiveMesh::Capsule, {-2, 0, 0}, {1, 2, 1}, {0, 0, 1, 1})
        .gameObject()
        .SetActive(false);
    Solid("clear", PrimitiveMesh::Cylinder, {0, 0, 3}, {1, 1, 1}, {1, 1, 1, 0});
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().meshInstances, 1);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    const glm::vec4 centre = Pixel(gl.Width() / 2, gl.Height() / 2);
    EXPECT_GT(centre.r, 0.4f);
    EXPECT_LT(centre.g, 0.15f);

    // Without a main camera nothing 3D is drawn: only the background.
    GameObject::Destroy(GameObject::FindWithTag("MainCamera"));
    GetEngine().FlushDestroyed();
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    const glm::vec4 bg = Pixel(gl.Width() / 2, gl.Height() / 2);
    EXPECT_NEAR(bg.b, renderer.clearColor.b, 0.02f);
    (void)shown;
}

TEST_F(GlesRendererTest, TheGroundDrawnFirstStillHidesWhatIsSunkIntoItAndShinesWithoutASeam) {
    // A glossy ground: drawn first without the depth test when only a standing box is on it,
    // with it when a box is sunk into it; either way the part under the ground stays hidden
    // and the highlight runs smoothly across the ground's two triangles.
    Camera({0, 14, -9}, {0, 0, 1});
    MeshRenderer& ground =
        Solid("Ground", PrimitiveMesh::Plane, {0, 0, 0}, {30, 0, 30}, {0.5f, 0.5f, 0.5f, 1});
    ground.GetMaterial().SetFloat("_Glossiness", 1);
    MeshRenderer& box = Solid("box", PrimitiveMesh::Box, {0, 1, 0}, {2, 2, 2}, {1, 0, 0, 1});
    const glm::mat4 vp = [&] {
        renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
        return renderer.LastDrawList().camera.projection * renderer.LastDrawList().camera.view;
    }();
    auto seen = [&](glm::vec3 world) {
        const glm::vec4 clip = vp * glm::vec4(world, 1);
        return Pixel(static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * gl.Width()),
                     static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * gl.Height()));
    };
    EXPECT_EQ(renderer.Stats().groundPlanes, 1);
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    EXPECT_GT(seen({0, 2, 0}).r, 0.5f);  // the box's top

    box.transform().SetPosition({0, 0, 0});
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().groundPlanes, 0);
    EXPECT_GT(seen({0, 1, 0}).r, 0.5f);  // the top still shows
    // Where the front face goes on under the ground, the ground is in front of it.
    const glm::vec4 front = seen({0, -0.6f, -1});
    EXPECT_NEAR(front.r, front.g, 0.05f) << front.r << " " << front.g;

    box.gameObject().SetActive(false);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().groundPlanes, 1);
    const std::vector<uint8_t> px = gl.ReadPixels();
    int steepest = 0;
    for (int y = gl.Height() / 3; y < gl.Height(); y += 7) {
        for (int x = 1; x < gl.Width(); ++x) {
            const size_t i = (static_cast<size_t>(y) * gl.Width() + x) * 4;
            steepest = std::max(steepest, std::abs(px[i] - px[i - 4]));
        }
    }
    EXPECT_LE(steepest, 2);
    // The highlight is there to be smooth: the ground is not one flat colour.
    const glm::vec4 nearer = seen({0, 0, -5}), farther = seen({0, 0, 10});
    EXPECT_GT(std::abs(nearer.r - farther.r), 0.03f);
}

TEST_F(GlesRendererTest, OutlinesDrawAroundTheSilhouetteInTheirColour) {
    // A passenger-like capsule with "_Width" gets a ring of "_OutlineColor" around it.
    Camera({0, 0, -6}, {0, 0, 0});
    MeshRenderer& body = Solid("role", PrimitiveMesh::Sphere, {0, 0, 0}, {2, 2, 2}, {1, 1, 1, 1});
    body.GetMaterial().SetColor("_OutlineColor", {0, 0, 1, 1});
    body.GetMaterial().SetFloat("_Width", 0.8f);
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(renderer.Stats().outlines, 1);
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    // Sphere radius 1 at distance 6 with a 60 degree view: its edge is ~0.29 of the half height.
    const float edge = 1.0f / (6.0f * std::tan(glm::radians(30.0f)));
    const int rimY = static_cast<int>(gl.Height() / 2 - (edge + 0.02f) * gl.Height() / 2);
    const glm::vec4 rim = Pixel(gl.Width() / 2, rimY);
    EXPECT_GT(rim.b, 0.8f);
    EXPECT_LT(rim.r, 0.2f);
    const glm::vec4 middle = Pixel(gl.Width() / 2, gl.Height() / 2);
    EXPECT_GT(middle.r, 0.6f);
}

}  // namespace
