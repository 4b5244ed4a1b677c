/*
 * Builds a scene around one hidden object whose children are the scene's roots, and passes scene
 * loading and the active scene's name on to the current engine.
 */
#include "platform/core/Scene.h"

#include "platform/loop/Engine.h"

// The member name is declared before root, so it is already set when the label reads it.
Scene::Scene(std::string n) : name(std::move(n)), root(new GameObject("<scene " + name + ">")) {
    root->isSceneRoot = true;
    root->scene = this;
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (int i = 0; i < root->ChildCount(); ++i) out.push_back(root->GetChild(i));
    return out;
}

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().ActiveScene().Name(); }
