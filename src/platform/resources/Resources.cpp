/*
 * Finds game files under a root folder, reads them, and shares parsed templates, sprites and audio
 * clips through three caches. A cached load tries Find, goes to disk on a miss, then calls Keep,
 * which makes room before it stores the result. One ask counter serves the three tables, so ages
 * compare across them, and an entry can be dropped only while its table is the sole owner. Text
 * and plain JSON are read again on each call. The static functions at the end work on the current
 * engine's cache.
 */
#include "platform/resources/Resources.h"

#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/templates/TemplateLoader.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

// Enough that the start screen and both puzzles' scenes find their files still parsed when a
// player goes back and forth (fewer makes each puzzle's load read files again), and far
// fewer than the game ships, which a long evening would otherwise all keep.
const size_t ResourceCache::kDefaultKeptUnused = 192;

ResourceCache::ResourceCache(std::string r, size_t kept) : root(std::move(r)), keptUnused(kept) {}

template <class T>
std::shared_ptr<T> ResourceCache::Find(Table<T>& table, std::string_view path) {
    auto it = table.find(path);
    if (it == table.end()) return nullptr;
    // A hit renews the entry's age, which protects it from the next trim.
    it->second.lastAsked = ++asks;
    return it->second.value;
}

template <class T>
void ResourceCache::Keep(Table<T>& table, std::string_view path, const std::shared_ptr<T>& value) {
    // The new entry is the youngest and about to be handed out, so room is made for it first.
    TrimTo(keptUnused > 0 ? keptUnused - 1 : 0);
    // The caller still holds the value here, so the entry counts as used until that pointer goes.
    // Replacing an existing path also refreshes its stamp.
    table.insert_or_assign(std::string(path), Entry<T>{value, ++asks});
}

void ResourceCache::Trim() {
    TrimTo(keptUnused);
}

void ResourceCache::TrimTo(size_t limit) {
    // The total includes entries in use, so a total within the limit proves the unused ones are
    // too and the scan can be skipped.
    if (templates.size() + sprites.size() + clips.size() <= limit) return;
    struct Unused {
        unsigned long long lastAsked;
        std::function<void()> drop;
    };
    std::vector<Unused> unused;
    auto collect = [&](auto& table) {
        // A use count of 1 means only the table holds the value. Erasing from a map leaves
        // iterators to its other entries valid, so the collected drops can run in any order.
        for (auto it = table.begin(); it != table.end(); ++it)
            if (it->second.value.use_count() == 1)
                unused.push_back({it->second.lastAsked, [&table, it] { table.erase(it); }});
    };
    collect(templates);
    collect(sprites);
    collect(clips);
    if (unused.size() <= limit) return;
    // Everything before this position goes. With 200 unused entries and a limit of 191 it is index
    // 9, so nine are dropped; with a limit of 0 it is the end, so all are.
    const auto oldestKept = unused.end() - static_cast<std::ptrdiff_t>(limit);
    // A full sort isn't needed: this only puts the oldest entries ahead of the split, in no
    // particular order. Stamps are unique because every ask raises the counter.
    std::nth_element(unused.begin(), oldestKept, unused.end(),
                     [](const Unused& a, const Unused& b) { return a.lastAsked < b.lastAsked; });
    for (auto it = unused.begin(); it != oldestKept; ++it) it->drop();
}

std::optional<fs::path> ResourceCache::FindFile(std::string_view path,
                                                std::initializer_list<const char*> extensions) const {
    // Resource paths never climb out of the resources root.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') {
        // The test is on the text, not on path components, so a name such as "a..b" is refused as
        // well.
        return std::nullopt;
    }
    const fs::path base = fs::path(root) / fs::path(std::string(path));
    for (const char* ext : extensions) {
        fs::path candidate = base;
        // Appends to the file name without a separator, so "Sprite/NumFont/3" becomes
        // "Sprite/NumFont/3.png". Replacing the extension instead would cut names that contain a
        // dot.
        candidate += ext;
        std::error_code ec;
        // With an error code, a failed lookup gives false instead of throwing, and the next
        // extension is tried.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceCache::LoadText(std::string_view path) const {
    // Order decides: a .json file hides a .txt file of the same name. The empty extension comes
    // last and accepts a path that already carries its full file name.
    auto file = FindFile(path, {".json", ".txt", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> ResourceCache::LoadJson(std::string_view path) const {
    std::optional<std::string> text = LoadText(path);
    if (!text) {
        Log::Error("Resources: {} not found under {}", path, root);
        return std::nullopt;
    }
    // With exceptions off, malformed text yields a discarded value, which is tested below.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        // Parse again with exceptions only to get the parser's message for the log line.
        try {
            [[maybe_unused]] auto unused = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& e) {
            Log::Error("Resources: {} is malformed: {}", path, e.what());
        }
        return std::nullopt;
    }
    return doc;
}

std::shared_ptr<const nlohmann::json> ResourceCache::LoadTemplate(std::string_view path) {
    if (auto cached = Find(templates, path)) return cached;
    std::optional<nlohmann::json> doc = LoadJson(path);
    if (!doc) return nullptr;  // not cached: a fixed file is picked up on the next try
    auto shared = std::make_shared<const nlohmann::json>(std::move(*doc));
    Keep(templates, path, shared);
    return shared;
}

ResourceCache::Counts ResourceCache::CachedCounts() const {
    Counts c;
    auto add = [&c](const auto& cache) {
        c.cached += cache.size();
        // The table's own reference is one of the count, so only a count above 1 shows a holder
        // elsewhere.
        for (const auto& entry : cache) c.inUse += entry.second.value.use_count() > 1 ? 1 : 0;
    };
    add(templates);
    add(sprites);
    add(clips);
    return c;
}

std::shared_ptr<Sprite> ResourceCache::LoadSprite(std::string_view path) {
    if (auto cached = Find(sprites, path)) return cached;
    auto file = FindFile(path, {".png"});
    if (!file) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(path);
    sprite->file = file->string();
    int channels = 0;
    // Reads the dimensions without decoding the pixels. A failure returns before Keep, so the next
    // ask tries the file again.
    if (!stbi_info(sprite->file.c_str(), &sprite->width, &sprite->height, &channels)) {
        Log::Error("Resources: {} is not a readable image", sprite->file);
        return nullptr;
    }
    // Optional settings beside the picture: "<name>.png.json" with border, pivot, pixelsPerUnit.
    fs::path meta = *file;
    meta += ".json";
    std::error_code ec;
    if (fs::is_regular_file(meta, ec)) {
        std::ifstream in(meta);
        // Malformed text gives a discarded value, which is not an object, so it ends in the error
        // branch. The sprite is still returned and cached, with its default settings.
        nlohmann::json m = nlohmann::json::parse(in, nullptr, false);
        if (m.is_object()) {
            // A border that is missing or does not have exactly four elements leaves the default
            // in place without a log line; pivot works the same way with two.
            if (auto b = m.find("border"); b != m.end() && b->is_array() && b->size() == 4) {
                sprite->border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                                  (*b)[3].get<float>()};
            }
            if (auto p = m.find("pivot"); p != m.end() && p->is_array() && p->size() == 2) {
                sprite->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            }
            sprite->pixelsPerUnit = m.value("pixelsPerUnit", sprite->pixelsPerUnit);
        } else {
            Log::Error("Resources: sprite settings {} are malformed", meta.string());
        }
    }
    // Stored only once the settings are applied, so later hits get the finished sprite.
    Keep(sprites, path, sprite);
    return sprite;
}

std::shared_ptr<AudioClip> ResourceCache::LoadAudioClip(std::string_view path) {
    if (auto cached = Find(clips, path)) return cached;
    auto file = FindFile(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    // Only the paths are recorded; the audio file is not opened here. An .ogg file wins over a
    // .wav file of the same name.
    auto clip = std::make_shared<AudioClip>(AudioClip{std::string(path), file->string()});
    Keep(clips, path, clip);
    return clip;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Engine::Current().GetResources().LoadText(path);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    return Engine::Current().GetResources().LoadJson(path);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    return Engine::Current().GetResources().LoadSprite(path);
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    return Engine::Current().GetResources().LoadAudioClip(path);
}

bool Resources::Exists(std::string_view path) {
    // Covers the extensions of all the loaders together, so true does not say which one will
    // succeed: a path with only a .wav file exists, yet LoadSprite returns null for it.
    return Engine::Current().GetResources().FindFile(path, {".json", ".txt", ".png", ".ogg", ".wav", ""})
        .has_value();
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    // Holding this pointer through the build keeps the document's use count above 1, so a trim
    // during the build cannot drop it.
    auto doc = Engine::Current().GetResources().LoadTemplate(path);
    if (!doc) return nullptr;
    return TemplateLoader::Instantiate(*doc, parent, std::string(path));
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent,
                                   const glm::vec3& position, const glm::vec3& eulerDegrees) {
    GameObject* object = Instantiate(path, parent);
    if (object) {
        // Applied after the build, so these values replace the position and rotation the new
        // object had.
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalRotation(MathUtil::Euler(eulerDegrees));
    }
    return object;
}
