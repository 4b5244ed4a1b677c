#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/templates/TemplateLoader.h"
#include "support/EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class CameraTest : public EngineFixture {
protected:
    // A game-like camera: above and behind the board, looking down at it.
    Camera& MakeCamera(glm::vec3 position = {0, 20, -12}, glm::vec3 euler = {55, 0, 0},
                       float fov = 45) {
        GameObject* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalEulerAngles(euler);
        Camera& camera = o->AddComponent<Camera>();
        camera.fieldOfView = fov;
        return camera;
    }
    glm::vec2 ScreenCentre() const { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }
};

// The ray through the screen centre hits the box at the centre of view, and that hit point maps
// back to the screen centre.
TEST_F(CameraTest, CentreRayHitsTheBoxInViewAndMapsBack) {
    Camera& camera = MakeCamera();
    const glm::vec3 ahead = camera.transform().Position() + camera.transform().Forward() * 25.0f;
    GameObject* target = GameObject::Create("target");
    target->transform().SetPosition(ahead);
    target->AddComponent<BoxCollider>().SetSize({2, 2, 2});
    GameObject* aside = GameObject::Create("aside");  // in view, but off the centre line
    aside->transform().SetPosition(ahead + glm::vec3(4, 0, 0));
    aside->AddComponent<BoxCollider>().SetSize({2, 2, 2});

    const Ray ray = camera.ScreenPointToRay(ScreenCentre());
    EXPECT_TRUE(Near(ray.direction, camera.transform().Forward(), 1e-5f));
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().Name(), "target");
    const glm::vec3 screen = camera.WorldToScreenPoint(hit->point);
    EXPECT_NEAR(screen.x, ScreenCentre().x, 1e-2f);
    EXPECT_NEAR(screen.y, ScreenCentre().y, 1e-2f);
    EXPECT_GT(screen.z, 0);
}

// Screen directions follow the engine's frame: right on screen is the camera's +x, up on
// screen its +y, and pixels count from the bottom-left corner.
TEST_F(CameraTest, ScreenAxesMatchTheWorldFrame) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    const glm::vec3 right = camera.WorldToScreenPoint({3, 0, 10});
    const glm::vec3 up = camera.WorldToScreenPoint({0, 3, 10});
    EXPECT_GT(right.x, ScreenCentre().x);
    EXPECT_NEAR(right.y, ScreenCentre().y, 1e-3f);
    EXPECT_GT(up.y, ScreenCentre().y);
    // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
    const float top = 10 * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}).y, Screen::Height(), 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, -top, 10}).y, 0, 1e-2f);
    // A ray through the bottom-left pixel corner leans left and down.
    const Ray corner = camera.ScreenPointToRay({0, 0});
    EXPECT_LT(corner.direction.x, 0);
    EXPECT_LT(corner.direction.y, 0);
    EXPECT_GT(corner.direction.z, 0);
}

// Screen points, rays and world points round-trip for a turned camera at several pixels.
TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera& camera = MakeCamera({3, 18, -9}, {50, -20, 5}, 40);
    const glm::vec2 pixels[] = {{0, 0}, {768, 1425}, {100, 1300}, {384, 712.5f}, {700, 40}};
    for (const glm::vec2& p : pixels) {
        const Ray ray = camera.ScreenPointToRay(p);
        // The ray starts on the near plane.
        const glm::vec3 start = camera.WorldToScreenPoint(ray.origin);
        EXPECT_NEAR(start.z, camera.nearClipPlane, 1e-4f);
        const glm::vec3 along = camera.WorldToScreenPoint(ray.GetPoint(30));
        EXPECT_NEAR(along.x, p.x, 0.02f) << p.x << "," << p.y;
        EXPECT_NEAR(along.y, p.y, 0.02f) << p.x << "," << p.y;
        const glm::vec3 back = camera.ScreenToWorldPoint(along);
        EXPECT_TRUE(Near(back, ray.GetPoint(30), 2e-3f));
    }
}

// The view and projection matrices put a world point where WorldToScreenPoint says, in OpenGL
// clip space, with depth -1 at the near plane and +1 at the far plane.
TEST_F(CameraTest, MatricesAgreeWithScreenPoints) {
    Camera& camera = MakeCamera({-2, 15, -10}, {40, 15, 0}, 50);
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 200;
    const glm::mat4 viewProjection =
        camera.ProjectionMatrix(Camera::ScreenAspect()) * camera.ViewMatrix();
    const glm::vec3 points[] = {{0, 0, 0}, {5, 1, 8}, {-6, 0, -3}, {2, 3, 20}};
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1);
        ASSERT_GT(clip.w, 0);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 screen = camera.WorldToScreenPoint(p);
        EXPECT_NEAR((ndc.x + 1) * 0.5f * Screen::Width(), screen.x, 0.02f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * Screen::Height(), screen.y, 0.02f);
        EXPECT_NEAR(clip.w, screen.z, 1e-3f);  // w is the depth in front of the camera
    }
    const glm::vec3 forward = camera.transform().Forward();
    const glm::vec3 eye = camera.transform().Position();
    auto depth = [&](float d) {
        const glm::vec4 clip = viewProjection * glm::vec4(eye + forward * d, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(0.5f), -1, 1e-4f);
    EXPECT_NEAR(depth(200), 1, 1e-3f);
}

// The main camera is found by its tag; an untagged, disabled or inactive camera is not it.
TEST_F(CameraTest, MainCameraIsFoundByTag) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera();
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The screen size in use is the current one: the same pixel on a wider screen gives another ray.
TEST_F(CameraTest, RaysFollowTheCurrentScreenSize) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    const Ray before = camera.ScreenPointToRay({768, 712.5f});
    GetEngine().GetInput().screenWidth = 1536;
    const Ray centre = camera.ScreenPointToRay({768, 712.5f});
    EXPECT_TRUE(Near(centre.direction, {0, 0, 1}, 1e-5f));
    EXPECT_GT(before.direction.x, 0.1f);
}

// Template settings are read, and bad ones fall back with a warning.
TEST_F(CameraTest, TemplateSettings) {
    auto made = TemplateLoader::Instantiate(nlohmann::json::parse(R"({
        "name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 1,
                        "farClipPlane": 90, "backgroundColor": "#102030"}]})"),
                                            nullptr, "test");
    ASSERT_TRUE(made);
    Camera* camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 1);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 90);
    EXPECT_NEAR(camera->backgroundColor.g, 0x20 / 255.0f, 1e-4f);

    TemplateLoader::Instantiate(nlohmann::json::parse(R"({"name": "Bad",
        "components": [{"type": "Camera", "fieldOfView": 0, "nearClipPlane": 5,
                        "farClipPlane": 2}]})"),
                                nullptr, "test");
    Camera* bad = GameObject::Find("Bad")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(bad->fieldOfView, Camera::kDefaultFieldOfView);
    EXPECT_FLOAT_EQ(bad->nearClipPlane, Camera::kDefaultNear);
    EXPECT_FLOAT_EQ(bad->farClipPlane, Camera::kDefaultFar);
    EXPECT_EQ(Logs().Count(LogLevel::Warning, "Camera:"), 2);
}

}  // namespace
