#pragma once
// Scene: a set of root objects loaded together. The engine keeps two: the active scene, which a
// scene load replaces whole, and the scene of persistent objects, which lives until the engine
// ends. SceneManager is the static face of scene loading.
#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    // The hidden object whose children are the scene's roots.
    GameObject& Root() { return *root; }
    std::vector<GameObject*> RootObjects() const;

private:
    std::string name;
    std::unique_ptr<GameObject> root;
};

class SceneManager {
public:
    // Replaces the active scene with resource "Scene/<name>" at the end of this frame. A scene
    // file that is missing or malformed logs one error and the current scene stays.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
};
