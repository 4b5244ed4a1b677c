#pragma once
// LayoutRebuilder: brings layout groups and content size fitters up to date. Runs before every
// draw and touch test over the whole interface (UiCanvasWalk::Prepare), so a screen never has
// to ask; code that reads a laid-out size right after a change calls ForceRebuild.
// Widths are settled over the whole tree before heights (a text's height depends on its
// width); on each axis an object's own fitter runs before its group places the children.
// Main thread only.
class GameObject;

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own element and run before the object's groups.
    virtual bool ControlsSelf() const { return false; }
};

namespace LayoutRebuilder {
void RebuildUnder(GameObject& root);
// The same for the subtree of `object`.
void ForceRebuild(GameObject& object);
}  // namespace LayoutRebuilder
