#pragma once
// UIBlock: an invisible graphic that takes every touch over its rectangle and draws nothing
// (no texture, empty mesh): a touch blocker for dialogs' backgrounds. Main thread only.
#include "platform/ui/Graphic.h"

class UIBlock : public Graphic {
public:
    bool Raycast(glm::vec2 worldPoint) const override { return Graphic::Raycast(worldPoint); }
    const char* TypeName() const override { return "UIBlock"; }

protected:
    void PopulateMesh(std::vector<UiVertex>&) override {}
};
