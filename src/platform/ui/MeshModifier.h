#pragma once
// IMeshModifier: a component on the same object as a Graphic that rewrites the graphic's
// triangle list (three vertices per triangle, positions in the element's rectangle space)
// every time the mesh is built, before it is drawn. Modifiers run in component order; an
// inactive or disabled modifier is skipped. Main thread only.
#include "platform/ui/UiTypes.h"

#include <vector>

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UiVertex>& triangles) = 0;
};
