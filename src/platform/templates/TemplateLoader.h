#pragma once
// TemplateLoader: turns JSON object trees (prefabs, views, scenes) into GameObjects.
//
// A node:   {"name": "Bus", "tag": "", "layer": 0, "active": true,
//            "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//            "template": "Prefab/Other"   (build that template here, then apply this node on top),
//            "components": [{"type": "BoxCollider", ...its settings}],
//            "children": [node, ...]}
// A scene:  {"objects": [node, ...]}
// Awake runs only once the whole tree exists, so a component may look up its children in Awake.
// Bad data (an unknown type, a wrong value) logs one line naming the file and the object and is
// skipped; the rest of the tree is still built.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

class GameObject;
class Scene;

struct TemplatePose {
    glm::vec3 position{0};
    glm::vec3 eulerDegrees{0};
};

class TemplateLoader {
public:
    // `parent` null: a root of the active scene. With a pose, it replaces the template's own.
    static GameObject* Instantiate(const nlohmann::json& node, GameObject* parent,
                                   const std::string& source,
                                   const std::optional<TemplatePose>& pose = std::nullopt);
    // False (one error logged) when the document is not a scene.
    static bool ValidateScene(const nlohmann::json& doc, const std::string& source);
    static void InstantiateScene(const nlohmann::json& doc, Scene& scene, const std::string& source);
};
