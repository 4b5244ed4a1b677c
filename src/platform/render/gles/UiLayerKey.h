#pragma once
// UiLayerKey: a digest of everything that decides how a run of interface batches looks (their
// triangles, colours, pictures, clips and laid-out texts), so a frame can tell whether those
// layers look as they did in the frame before without drawing them. No GL.
#include "platform/ui/UiDrawList.h"

#include <cstdint>
#include <string_view>

// Of batches [begin, end); `fonts` names whatever else changes how the texts come out (the
// language, which picks the faces of Han text).
uint64_t UiLayerKey(const UiDrawList& list, size_t begin, size_t end, std::string_view fonts);
