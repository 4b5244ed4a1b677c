/*
 * Stands in for the screens around the board until real ones are installed: opening a screen
 * leaves an info line, refreshes and helicopter hints are dropped silently, and floating messages
 * go on to the top layer.
 */
#include "bus/GameScreens.h"

#include "platform/log/Log.h"
#include "shell/TopLayerView.h"

namespace {
class LoggingScreens final : public IGameScreens {
public:
    void OpenGameSceneView() override { Log::Info("GameScreens: open the in-game screen"); }
    void FlushIconProg() override {}
    void SetItemCount() override {}
    void ShowVipItemBtnAnim(const std::string&) override {}
    void HideDirBoardTip() override {}
    void OpenFinishView() override { Log::Info("GameScreens: open the finish screen"); }
    void OpenFailView() override { Log::Info("GameScreens: open the fail screen"); }
    // The top layer exists already; only the screens around the board are still to come.
    void FloatingText(const std::string& key) override { TopLayerView::FloatingText(key); }
};

}  // namespace

template <>
IGameScreens& GameScreens::Fallback() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid between calls.
    static LoggingScreens screens;
    return screens;
}
