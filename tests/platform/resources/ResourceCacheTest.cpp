#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A resources folder of four templates, a picture with its settings and a sound, and a cache
// over it keeping `kept` unheld entries. Entries are named "t0".."t3", "sprite" and "clip".
class ResourceCacheTest : public ::testing::Test {
protected:
    ResourceCacheTest() {
        for (int i = 0; i < 4; ++i) Write("Prefab/t" + std::to_string(i) + ".json", Template(i));
        Write("Sprite/sprite.png.json", R"({"border": [1, 2, 3, 4], "pivot": [0.25, 0.75]})");
        fs::copy_file(fs::path(BUSPIER_SOURCE_DIR) / "resources" / "Sprite" / "Cup.png",
                      dir.File("Sprite/sprite.png"));
        Write("Audio/clip.wav", "RIFF");
    }
    static std::string Template(int i) {
        return R"({"name": "t)" + std::to_string(i) + R"(", "children": [{"name": "child"}]})";
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(dir.File(name)).parent_path());
        std::ofstream(dir.File(name)) << text;
    }
    // Asks the cache for the named entry and watches it without holding it.
    std::shared_ptr<const void> Ask(ResourceCache& cache, const std::string& name) {
        std::shared_ptr<const void> got;
        if (name == "sprite")
            got = cache.LoadSprite("Sprite/sprite");
        else if (name == "clip")
            got = cache.LoadAudioClip("Audio/clip");
        else
            got = cache.LoadTemplate("Prefab/" + name);
        EXPECT_TRUE(got) << name;
        watched[name] = got;
        return got;
    }
    // The watched entries the cache still keeps: nobody else holds them, so an entry lives
    // exactly as long as the cache keeps it.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& [name, entry] : watched)
            if (!entry.expired()) kept.push_back(name);
        return kept;
    }

    TempDir dir;
    std::map<std::string, std::weak_ptr<const void>> watched;
};

TEST_F(ResourceCacheTest, UnheldEntriesBeyondTheBoundGoLeastRecentlyAskedFirst) {
    struct Case {
        const char* why;
        size_t kept;
        std::vector<std::string> asks;
        std::vector<std::string> expectKept;  // in name order
    };
    const Case cases[] = {
        {"the oldest goes", 2, {"t0", "t1", "t2"}, {"t1", "t2"}},
        {"asking again makes an entry young", 2, {"t0", "t1", "t0", "t2"}, {"t0", "t2"}},
        {"pictures, sounds and templates share the bound",
         2,
         {"sprite", "clip", "t0"},
         {"clip", "t0"}},
        {"a hit on a picture keeps it", 2, {"sprite", "clip", "sprite", "t0"}, {"sprite", "t0"}},
        {"within the bound all stay",
         4,
         {"t0", "sprite", "t1", "clip"},
         {"clip", "sprite", "t0", "t1"}},
        {"no bound keeps only the one just handed out", 0, {"t0", "sprite", "clip"}, {"clip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        watched.clear();
        ResourceCache cache(dir.Path(), c.kept);
        for (const std::string& name : c.asks) Ask(cache, name);
        EXPECT_EQ(Kept(), c.expectKept);
        EXPECT_EQ(cache.CachedCounts().cached, c.expectKept.size());
        EXPECT_EQ(cache.CachedCounts().inUse, 0u);
    }
}

TEST_F(ResourceCacheTest, HeldEntriesStayWhateverTheBound) {
    ResourceCache cache(dir.Path(), 1);
    const std::shared_ptr<const void> heldTemplate = Ask(cache, "t0");
    const std::shared_ptr<const void> heldSprite = Ask(cache, "sprite");
    for (const char* name : {"t1", "t2", "clip", "t3"}) Ask(cache, name);
    // The two held and the youngest unheld one.
    EXPECT_EQ(Kept(), (std::vector<std::string>{"sprite", "t0", "t3"}));
    EXPECT_EQ(cache.CachedCounts().inUse, 2u);
    // A held entry is the same one on every ask: what holds it and what asks share it.
    EXPECT_EQ(cache.LoadTemplate("Prefab/t0"), heldTemplate);
    EXPECT_EQ(cache.LoadSprite("Sprite/sprite"), heldSprite);
}

TEST_F(ResourceCacheTest, LettingGoCountsAgainstTheBoundAtTheNextTrim) {
    ResourceCache cache(dir.Path(), 1);
    std::shared_ptr<const void> held[] = {Ask(cache, "t0"), Ask(cache, "t1"), Ask(cache, "t2")};
    EXPECT_EQ(cache.CachedCounts().cached, 3u);
    for (auto& h : held) h.reset();
    // A scene that let go of its files: the cache learns of it when it trims.
    cache.Trim();
    EXPECT_EQ(Kept(), (std::vector<std::string>{"t2"}));
}

TEST_F(ResourceCacheTest, ADroppedEntryReloadsWithTheSameContent) {
    ResourceCache cache(dir.Path(), 0);
    const auto templ = *cache.LoadTemplate("Prefab/t1");
    const Sprite sprite = *cache.LoadSprite("Sprite/sprite");
    const AudioClip clip = *cache.LoadAudioClip("Audio/clip");
    cache.Trim();
    ASSERT_EQ(cache.CachedCounts().cached, 0u);

    const auto templAgain = cache.LoadTemplate("Prefab/t1");
    ASSERT_TRUE(templAgain);
    EXPECT_EQ(*templAgain, templ);
    EXPECT_EQ(templ, nlohmann::json::parse(Template(1)));
    const auto spriteAgain = cache.LoadSprite("Sprite/sprite");
    ASSERT_TRUE(spriteAgain);
    EXPECT_EQ(spriteAgain->file, sprite.file);
    EXPECT_EQ(spriteAgain->width, sprite.width);
    EXPECT_EQ(spriteAgain->height, sprite.height);
    EXPECT_GT(sprite.width, 0);
    EXPECT_EQ(spriteAgain->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(spriteAgain->pivot, glm::vec2(0.25f, 0.75f));
    const auto clipAgain = cache.LoadAudioClip("Audio/clip");
    ASSERT_TRUE(clipAgain);
    EXPECT_EQ(clipAgain->file, clip.file);
    EXPECT_EQ(clipAgain->path, "Audio/clip");
}

}  // namespace
