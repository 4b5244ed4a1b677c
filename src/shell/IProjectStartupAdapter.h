#pragma once
// The three steps by which the boot scene hands the run over to the game proper. The boot
// scene's GameStart calls them in this order; the game's own implementation is
// KeltoProjectStartupAdapter.
namespace Kelto {

class IProjectStartupAdapter {
public:
    virtual ~IProjectStartupAdapter() = default;
    // Prepares everything the game needs before the online flow runs. Must be idempotent.
    virtual void InitializeProjectRuntime() = 0;
    // Takes over the results of the online flow.
    virtual void OnOnlineBootstrapCompleted() = 0;
    // Leaves the boot scene for the game proper.
    virtual void EnterProject() = 0;
};

}  // namespace Kelto
