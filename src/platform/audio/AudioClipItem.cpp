/*
 * Builds a sound record from its JSON resource, resolving the sound file it names. A missing sound
 * refuses the whole record, while an unusable volume is only logged and the default kept.
 */
#include "platform/audio/AudioClipItem.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

#include <algorithm>

std::optional<AudioClipItem> AudioClipItem::Load(std::string_view path) {
    std::optional<nlohmann::json> doc = Resources::LoadJson(path);
    if (!doc) return std::nullopt;
    // For a document that is no object, end() merely gives clipPath a value; the next test asks
    // is_object first and so never dereferences it.
    const auto clipPath = doc->is_object() ? doc->find("audioClip") : doc->end();
    if (!doc->is_object() || clipPath == doc->end() || !clipPath->is_string()) {
        Log::Error("AudioClipItem: {} has no \"audioClip\" path", path);
        return std::nullopt;
    }
    AudioClipItem item;
    item.audioClip = Resources::LoadAudioClip(clipPath->get<std::string>());
    if (!item.audioClip) {
        Log::Error("AudioClipItem: {}: sound {} not found", path, clipPath->get<std::string>());
        return std::nullopt;
    }
    if (auto v = doc->find("volume"); v != doc->end()) {
        if (v->is_number()) {
            // Out-of-range volumes are pulled in, not refused: 1.5 becomes 1.
            item.volume = std::clamp(v->get<float>(), 0.0f, 1.0f);
        } else {
            Log::Error("AudioClipItem: {}: \"volume\" should be a number; using 1", path);
        }
    }
    return item;
}
