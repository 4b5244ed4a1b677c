#include "shell/GameMain.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/ViewManager.h"

void GameMain::Start() {
    if (PlayerInfoCtrl::curLevel() == 0) {
        ViewManager::ClearInfo();
        SceneManager::LoadScene("Game");
        return;
    }
    // The start screen sits directly on the canvas and takes no layer from the view stack.
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) Log::Error("GameMain: the Start scene has no \"Canvas\"");
    Resources::Instantiate(kStartViewPath, canvas);
}
