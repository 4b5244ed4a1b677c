#pragma once
// ViewParts: how a screen of the main mode finds the parts of its template and writes to them.
// Find looks a part up by path below the screen's root and logs one warning naming the
// template and the path when it is missing; the screen then works without that part. The
// writers take null and do nothing, so a screen never checks before writing. Texts go through
// the part's TextSet when it has one (a keyed text follows the language), else its Text.
// Sprites of the interface atlas go through the part's UIImageSpriteSet, else its Image.
// Holds no state beyond the root it was made for. Main thread only.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

class RectTransform;

class ViewParts {
public:
    ViewParts(GameObject& root, std::string templatePath);

    // The part at `path`, or null (one warning).
    GameObject* Find(const std::string& path) const;
    // The part at `path`, or null without a word (parts a template may leave out).
    GameObject* FindOptional(const std::string& path) const;
    // A component of the part at `path`, or null (one warning when the part is missing).
    template <class T>
    T* FindComponent(const std::string& path) const {
        GameObject* part = Find(path);
        return part ? part->template GetComponent<T>() : nullptr;
    }

    static void Show(GameObject* part, bool shown);
    static bool Shown(const GameObject* part);
    // A literal text.
    static void SetText(GameObject* part, const std::string& text);
    // The localized text of `key`, followed by `appended`.
    static void SetKeyText(GameObject* part, const std::string& key,
                           const std::string& appended = "");
    // A language key's text filled with {0}, {1}, ...
    static void SetFormat(GameObject* part, const std::string& key,
                          const std::vector<std::string>& values);
    // What the part shows ("" for a missing part or one without text).
    static std::string ShownText(const GameObject* part);
    // Width = the text's preferred width.
    static void FitTextWidth(GameObject* part);
    // A sprite of the interface atlas by name ("ItemType0").
    static void SetAtlasSprite(GameObject* part, const std::string& name);
    // A picture by resource path ("CollectIconImg/3"), at its own size when `native`.
    static void SetPicture(GameObject* part, const std::string& path, bool native);
    // A picture by resource path; false, with nothing logged, when there is no such picture,
    // so the caller can fall back to another.
    static bool SetSpritePath(GameObject* part, const std::string& path);
    static void SetFill(GameObject* part, float amount);
    static float Fill(const GameObject* part);
    static void SetAnchored(GameObject* part, glm::vec2 position);
    static glm::vec2 Anchored(const GameObject* part);
    static RectTransform* Rect(GameObject* part);

private:
    Handle<GameObject> root;
    std::string templatePath;
};
