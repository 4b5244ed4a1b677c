// Every template and scene the game ships builds without a single complaint: no unknown
// component type, no misspelt setting, no malformed file.
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsMaterialFile(const fs::path& file) {
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || doc.empty()) return false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key().empty() || it.key()[0] != '_') return false;
    }
    return true;
}

std::vector<std::string> ShippedJson(const std::string& folder) {
    std::vector<std::string> paths;
    const fs::path root = fs::path(BUSPIER_RESOURCES_DIR);
    const fs::path base = root / folder;
    if (!fs::exists(base)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Settings files beside pictures ("x.png.json") are not templates.
        if (entry.path().stem().extension() == ".png") continue;
        // Material files ("Prefab/Skin/0/Color/0/3") hold only "_Property" keys: not templates.
        if (IsMaterialFile(entry.path())) continue;
        fs::path rel = fs::relative(entry.path(), root);
        rel.replace_extension();
        paths.push_back(rel.generic_string());
    }
    return paths;
}

class ShippedResourcesTest : public EngineFixture {
protected:
    // The first line logged, to say why a file failed.
    std::string FirstLine() { return Logs().Lines().empty() ? "" : Logs().Lines().front().text; }
};

TEST_F(ShippedResourcesTest, EveryTemplateBuildsCleanly) {
    // Prefabs, effects and views: each is built once on its own.
    int built = 0;
    for (const char* folder : {"Prefab", "Effect", "UI"}) {
        for (const std::string& path : ShippedJson(folder)) {
            Logs().Clear();
            GameObject::Create("Canvas");
            GameObject* object = Resources::Instantiate(path);
            EXPECT_NE(object, nullptr) << path;
            EXPECT_EQ(Logs().Count(LogLevel::Error), 0) << path << ": " << FirstLine();
            EXPECT_EQ(Logs().Count(LogLevel::Warning, "Template:"), 0) << path;
            GameObject::Destroy(object);
            Driver().StepFrame();
            ++built;
        }
    }
    SUCCEED() << built << " templates";
}

TEST_F(ShippedResourcesTest, EverySceneLoadsCleanly) {
    // Scenes are loaded (their objects wake) without running a frame of gameplay.
    const std::vector<std::string> scenes = ShippedJson("Scene");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& path : scenes) {
        Logs().Clear();
        const std::string name = path.substr(std::string("Scene/").size());
        EXPECT_TRUE(GetEngine().LoadSceneNow(name)) << name;
        EXPECT_EQ(Logs().Count(LogLevel::Error), 0) << name << ": " << FirstLine();
        EXPECT_EQ(Logs().Count(LogLevel::Warning, "Template:"), 0) << name;
    }
}

}  // namespace
