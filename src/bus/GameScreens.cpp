#include "bus/GameScreens.h"

#include "platform/log/Log.h"

namespace {
class LoggingScreens final : public IGameScreens {
public:
    void OpenGameSceneView() override { Log::Info("GameScreens: open the in-game screen"); }
    void FlushIconProg() override {}
    void SetItemCount() override {}
    void OpenFinishView() override { Log::Info("GameScreens: open the finish screen"); }
    void OpenFailView() override { Log::Info("GameScreens: open the fail screen"); }
    void FloatingText(const std::string& key) override {
        Log::Info("GameScreens: floating message {}", key);
    }
};

LoggingScreens defaultScreens;
IGameScreens* installed = nullptr;
}  // namespace

IGameScreens& GameScreens::Get() {
    return installed ? *installed : defaultScreens;
}
void GameScreens::Set(IGameScreens* screens) {
    installed = screens;
}
