/*
 * Checks how MeshRenderer and SpriteRenderer take their settings from JSON templates, and what
 * they fall back to and log when a value is bad. Each object is built through the template loader,
 * so parsing, component creation and error reports are tested together. The last test also sets a
 * sprite from code to check the size taken from its pixels.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/templates/TemplateLoader.h"
#include "support/EngineFixture.h"

namespace {

class MeshRendererTest : public EngineFixture {
protected:
    // Malformed JSON makes parse throw, which fails the test at once; bad values inside valid JSON
    // reach the loader and show up in the logs.
    GameObject* Build(const char* json) {
        return TemplateLoader::Instantiate(nlohmann::json::parse(json), nullptr, "test");
    }
};

TEST_F(MeshRendererTest, TemplateSettingsAndInlineMaterial) {
    // A prefab names its mesh, size, offset and an inline material; nothing is reported unknown.
    GameObject* o = Build(R"({"name": "Body", "components": [{"type": "MeshRenderer",
        "mesh": "RoundedBox", "size": [1.2, 0.8, 2.6], "center": [0, 0.4, 0], "cornerRadius": 0.2,
        "material": {"_Color": "#336699", "_Width": 0.8}}]})");
    ASSERT_TRUE(o);
    auto* r = o->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mesh, PrimitiveMesh::RoundedBox);
    EXPECT_EQ(r->size, glm::vec3(1.2f, 0.8f, 2.6f));
    EXPECT_EQ(r->center, glm::vec3(0, 0.4f, 0));
    EXPECT_FLOAT_EQ(r->cornerRadius, 0.2f);
    // The last pair of "#336699" is blue: 0x99 is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(r->GetMaterial().Color().b, 0x99 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(r->GetMaterial().OutlineWidth(), 0.8f);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0);
}

TEST_F(MeshRendererTest, EveryMeshNameParsesAndUnknownOnesFallBackToABox) {
    // Each shape name round-trips; a misspelt one draws a box and says so once.
    for (PrimitiveMesh m : {PrimitiveMesh::Box, PrimitiveMesh::RoundedBox, PrimitiveMesh::Cylinder,
                            PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Plane}) {
        EXPECT_EQ(ParsePrimitiveMesh(PrimitiveMeshName(m)), m);
    }
    // Two bad values in one template: each must be logged exactly once, and neither may stop the
    // object from being built.
    GameObject* o = Build(R"({"name": "X", "components": [{"type": "MeshRenderer", "mesh": "Cone",
        "material": 5}]})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->GetComponent<MeshRenderer>()->mesh, PrimitiveMesh::Box);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Cone"), 1);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "material"), 1);
}

TEST_F(MeshRendererTest, SpriteRendererSizesAndMissingSprite) {
    // Explicit size wins; with none the sprite has no native size to give; a missing sprite logs.
    GameObject* o = Build(R"({"name": "Face", "components": [{"type": "SpriteRenderer",
        "sprite": "Sprite/Face/none", "color": [1, 0, 0], "size": [0.5, 0.25], "sortingOrder": 3}]})");
    ASSERT_TRUE(o);
    auto* s = o->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(s);
    // The failed load leaves no sprite, yet the other settings of the component still apply, down
    // to the alpha of 1 that a three-number colour gets.
    EXPECT_FALSE(s->GetSprite());
    EXPECT_EQ(Logs().Count(LogLevel::Error, "Sprite/Face/none"), 1);
    EXPECT_EQ(s->DrawSize(), glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(s->sortingOrder, 3);
    EXPECT_EQ(s->color, glm::vec4(1, 0, 0, 1));

    auto sprite = std::make_shared<Sprite>();
    sprite->width = 200;
    sprite->height = 100;
    sprite->pixelsPerUnit = 100;
    s->SetSprite(sprite);
    // The explicit size from the template would still win, so it is zeroed to let the sprite
    // decide: 200 / 100 by 100 / 100 pixels per unit gives 2 x 1.
    s->size = {0, 0};
    EXPECT_EQ(s->DrawSize(), glm::vec2(2, 1));
}

}  // namespace
