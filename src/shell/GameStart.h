#pragma once
// GameStart: the start object of the boot scene. On Start it prepares the run through the
// start-up adapter (a KeltoProjectStartupAdapter unless one was set before), opens the loading
// view and hands over to the online start-up flow; when that completes, the adapter takes the
// results and enters the game. The adapter stays for the rest of the run.
#include "platform/core/Component.h"
#include "shell/IProjectStartupAdapter.h"

#include <memory>

class GameStart : public Component {
public:
    static std::unique_ptr<Kelto::IProjectStartupAdapter> startupAdapter;
    // Forgets the adapter and the cached completion action (tests).
    static void Reset();

    void Start() override;
    const char* TypeName() const override { return "GameStart"; }
};
