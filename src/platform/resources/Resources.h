#pragma once
// Resources: read-only game files by path without extension ("Config/levelconfig",
// "Prefab/RoleModel", "Sprite/NumFont/3"), relative to the resources root.
// A missing resource is a value the caller tests (nullopt / null), never a crash; malformed
// JSON logs one error naming the file and the parser's message.
// Owned by the engine (one cache per engine); main thread only.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

class GameObject;

struct Sprite {
    std::string path;  // resource path, "Sprite/NumFont/3"
    std::string file;  // file on disk
    int width = 0;
    int height = 0;
    // Nine-slice border in pixels: left, bottom, right, top.
    glm::vec4 border{0};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

struct AudioClip {
    std::string path;
    std::string file;
};

class ResourceCache {
public:
    // Entries nobody else holds are kept for a later ask up to `keptUnused` of them, the most
    // recently asked for; what is held elsewhere always stays.
    static const size_t kDefaultKeptUnused;
    explicit ResourceCache(std::string root, size_t keptUnused = kDefaultKeptUnused);

    const std::string& Root() const { return root; }
    // The file behind a resource path: the first of `extensions` that exists.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  std::initializer_list<const char*> extensions) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    // Parsed JSON; logs one error (missing, or malformed with the parser's message).
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;
    // Parsed JSON, cached: prefabs are instantiated many times, and material files are read by
    // every renderer that names one. A file that fails is read again on the next try.
    std::shared_ptr<const nlohmann::json> LoadTemplate(std::string_view path);
    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    // Drops the entries nobody else holds beyond the bound, the least recently asked for
    // first. Each new entry trims before it is kept; so does a scene load, once the old scene
    // let go of its own.
    void Trim();
    struct Counts {
        size_t cached = 0;  // templates, sprites and clips kept
        size_t inUse = 0;   // of those, the ones held elsewhere too
    };
    Counts CachedCounts() const;

private:
    template <class T>
    struct Entry {
        std::shared_ptr<T> value;
        unsigned long long lastAsked = 0;
    };
    template <class T>
    using Table = std::map<std::string, Entry<T>, std::less<>>;
    template <class T>
    std::shared_ptr<T> Find(Table<T>& table, std::string_view path);
    template <class T>
    void Keep(Table<T>& table, std::string_view path, const std::shared_ptr<T>& value);
    void TrimTo(size_t unheldLimit);

    std::string root;
    size_t keptUnused;
    unsigned long long asks = 0;
    Table<const nlohmann::json> templates;
    Table<Sprite> sprites;
    Table<AudioClip> clips;
};

// Static face over the current engine's cache.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    static bool Exists(std::string_view path);
    // Builds the template at `path` under `parent` (a root of the active scene when null) at the
    // given local position and rotation; null with one error logged when it cannot be built.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, GameObject* parent,
                                   const glm::vec3& position, const glm::vec3& eulerDegrees);
};
