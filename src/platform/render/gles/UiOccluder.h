#pragma once
// UiOccluder: the last interface batch that holds an opaque quad over the whole screen, so
// the batches listed before it (views stacked under a full-screen one) need not be drawn: on a
// software GPU each hidden full-screen layer cost as much as a visible one. A quad counts when
// its two triangles make one axis-aligned rectangle reaching past every screen edge, every
// vertex is fully opaque, it is not clipped, and its picture (if any) has no see-through texel.
// No GL.
#include "platform/ui/UiDrawList.h"

#include <functional>
#include <string>

// Whether every texel of a picture file is known to be opaque.
using OpaquePicture = std::function<bool(const std::string& file)>;

// Index of the first batch to draw: that of the last occluding batch, or 0.
size_t FirstVisibleBatch(const UiDrawList& list, int width, int height,
                         const OpaquePicture& opaque);
