#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <fstream>

namespace {

class MaterialTest : public EngineFixture {
protected:
    MaterialTest() : EngineFixture(Options()) {}
    static HeadlessDriver::Options Options() {
        HeadlessDriver::Options o;
        o.resourcesRoot = Dir().Path();
        return o;
    }
    static TempDir& Dir() {
        static TempDir dir;
        return dir;
    }
    static void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(Dir().File(name)).parent_path());
        std::ofstream(Dir().File(name)) << text;
    }
};

TEST_F(MaterialTest, NamedPropertiesRoundTripAndKeepTheirDefaults) {
    // Game code sets colours and numbers by name and reads back what the renderer will use.
    Material m;
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Width"), 0.0f);

    m.SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
    m.SetColor("_EmissionColor", {1, 0, 0, 1});
    m.SetFloat("_Glossiness", 0.7f);
    m.SetColor("_OutlineColor", {0, 1, 0, 1});
    m.SetFloat("_Width", 0.45f);
    m.SetFloat("_Custom", 3);
    EXPECT_EQ(m.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(m.EmissionColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.Glossiness(), 0.7f);
    EXPECT_EQ(m.OutlineColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(m.OutlineWidth(), 0.45f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Custom"), 3.0f);
    EXPECT_TRUE(m.HasProperty("_Custom"));
    EXPECT_FALSE(m.HasProperty("_Other"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Other", -1), -1.0f);

    // Copies are independent: tinting one bus never tints another.
    Material copy = m;
    copy.SetColor("_Color", {0, 0, 0, 1});
    EXPECT_EQ(m.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(MaterialTest, LoadsResourceFilesAndSkipsBadValues) {
    // A body material file sets the known properties; a bad value is logged and skipped.
    Write(
        "Prefab/Skin/0/Color/0/3.json",
        R"({"_Color": "#FF0000", "_Glossiness": 0.8, "_EmissionColor": [0, 0.5, 0], "_Bad": "x"})");
    std::optional<Material> m = Material::Load("Prefab/Skin/0/Color/0/3");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Name(), "Prefab/Skin/0/Color/0/3");
    EXPECT_EQ(m->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m->EmissionColor(), glm::vec4(0, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m->Glossiness(), 0.8f);
    EXPECT_EQ(Logs().Count(LogLevel::Error, "_Bad"), 1);
    EXPECT_FALSE(m->HasProperty("_Bad"));
}

TEST_F(MaterialTest, BadValuesAreReportedWithTheirPlaceOnEveryUse) {
    // A file read once still reports its bad value to each renderer that takes it; an inline
    // material names the template and the renderer it sits on.
    Write("Mat/Shiny.json", R"({"_Glossiness": 0.9, "_Bad": "x"})");
    Write("Prefab/Box.json", R"({"name": "Box", "children": [{"name": "Lid", "components": [
        {"type": "MeshRenderer", "material": {"_Color": "#00FF00", "_Odd": true}}]}]})");
    for (int use = 1; use <= 2; ++use) {
        std::optional<Material> m = Material::Load("Mat/Shiny");
        ASSERT_TRUE(m);
        EXPECT_FLOAT_EQ(m->Glossiness(), 0.9f);
        EXPECT_EQ(Logs().Count(LogLevel::Error, "Mat/Shiny: \"_Bad\" is neither"), use);
    }
    GameObject* box = Resources::Instantiate("Prefab/Box");
    ASSERT_NE(box, nullptr);
    const auto* lid = box->FindChild("Lid")->GetComponent<MeshRenderer>();
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->GetMaterial().Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(
        Logs().Contains("Prefab/Box: Box/Lid/MeshRenderer: \"_Odd\" is neither a colour nor a number"));
}

TEST_F(MaterialTest, MissingOrMalformedFilesGiveNothing) {
    // A missing file, a non-object and broken JSON each log one error and give no material.
    Write("Mat/List.json", "[1, 2]");
    Write("Mat/Broken.json", "{\"_Color\": ");
    for (const char* path : {"Mat/Missing", "Mat/List", "Mat/Broken"}) {
        Logs().Clear();
        EXPECT_FALSE(Material::Load(path)) << path;
        EXPECT_EQ(Logs().Count(LogLevel::Error), 1) << path;
    }
}

}  // namespace
