#pragma once
// Object references in interface templates: a path of child names from the component's own
// object ("Viewport/Content"), where each leading "../" first goes up one parent, and an empty
// path or "." is the object itself. Resolved once the tree exists (Awake or later).
#include <string_view>

class GameObject;

namespace UiObjectPath {
// Null when a step does not exist.
GameObject* Resolve(GameObject& from, std::string_view path);
}  // namespace UiObjectPath
