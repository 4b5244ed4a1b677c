#pragma once
// ScreenParts: how a menu screen finds the parts of its template and writes into them. Find
// looks a child path up once and logs one warning naming the template and the path when it is
// missing; the screen then works without that part (every writer below ignores null). The
// writers prefer the language-aware TextSet and the atlas-aware UIImageSpriteSet and fall back
// to the bare Text and Image. Main thread only.
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

#include <string>
#include <vector>

class RectTransform;

class ScreenParts {
public:
    // `templatePath` names the template in the warnings ("UI/StartView").
    ScreenParts(GameObject& root, std::string templatePath);

    GameObject* Find(const std::string& path) const;
    template <class T>
    T* FindComponent(const std::string& path) const;

    // A literal text (numbers, prices).
    static void SetText(GameObject* o, const std::string& text);
    // The text of a language key, kept in step with the language.
    static void SetKey(GameObject* o, const std::string& key);
    // A language key's text followed by `appended`.
    static void SetKey(GameObject* o, const std::string& key, const std::string& appended);
    // A language key's text filled with {0}, {1}, ...
    static void SetFormat(GameObject* o, const std::string& key,
                          const std::vector<std::string>& values);
    static std::string ShownText(const GameObject* o);
    // A sprite of the interface atlas by name.
    static void SetSprite(GameObject* o, const std::string& name);
    // A sprite by resource path ("CollectIconImg/3"); false when it does not exist (nothing
    // logged, so the caller can fall back).
    static bool SetSpritePath(GameObject* o, const std::string& path);
    static void SetActive(GameObject* o, bool active);
    static RectTransform* Rect(GameObject* o);

private:
    GameObject& root;
    std::string templatePath;
};

template <class T>
T* ScreenParts::FindComponent(const std::string& path) const {
    GameObject* o = Find(path);
    return o ? o->template GetComponent<T>() : nullptr;
}
