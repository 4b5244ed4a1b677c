#pragma once
// DialogOpenManager: the queue of pop-ups the start screen wants to show on its own, one after
// another and never together. An opener runs when its turn comes and reports through its bool
// whether it really opened its screen; one that did not open lets the next run at once, one
// that did leaves the next to the closing of its screen (which calls OpenNext).
// Queueing: an opener of type t goes to index t when the queue is longer than t, else to the
// end; once 4 (DialogType::Max) openers wait, the queue starts itself after 0.3 s.
// One persistent instance made at start-up; main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <functional>
#include <vector>

enum class DialogType { CollectAct = 3, Max = 4 };

class DialogOpenManager : public Component {
public:
    using Opener = std::function<void(bool& realOpen)>;
    static constexpr double kStartDelay = 0.3;

    static DialogOpenManager* instance();

    void SetAction(DialogType dType, Opener opener);
    void OpenNext();
    int QueuedCount() const { return static_cast<int>(actions.size()); }

    const char* TypeName() const override { return "DialogOpenManager"; }
    void Awake() override;
    void OnDestroy() override;

private:
    Routine StartLater();
    std::vector<Opener> actions;
};
