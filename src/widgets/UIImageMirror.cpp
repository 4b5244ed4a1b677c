/*
 * Works on the image's finished triangle list: ModifyMesh computes one squeezed position per
 * source vertex and writes it, with sign changes, into two or four copies of the list. For sliced
 * meshes SlicedDelta first undoes the squeeze on the borders. The element size is read again on
 * every pass, and the member buffer is swapped with the caller's list at the end.
 */
#include "widgets/UIImageMirror.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// Values strictly within half a unit of the centre become 0, so a vertex and its negated copy meet
// there; 0.3 left alone would make the copies overlap by 0.6.
float SnapToSeam(float v) {
    return (v > -0.5f && v < 0.5f) ? 0.0f : v;
}

// The sliced correction of one vertex; see the slice order in Image.h.
float SlicedDelta(int i, bool horizontal, const glm::vec4& border) {
    // The 54 vertices are nine quads of six, column by column: vertex 20 is column 1, row 0,
    // corner 2, the top right.
    const int column = i / 18;
    const int row = (i / 6) % 3;
    static const int corner[6] = {0, 1, 2, 2, 3, 0};
    const int c = corner[i % 6];
    if (horizontal) {
        const bool rightEdge = c == 2 || c == 3;
        // Halving the mesh also halves the border, so the other half is added back: with W 200 and
        // border 20, the edge at -80 squeezes to -90, and +10 returns it to -80.
        if (column == 0 && rightEdge) return border.x / 2;
        if (column == 1 && !rightEdge) return border.x / 2;
        if (column == 1 && rightEdge) return -border.z / 2;
        if (column == 2 && !rightEdge) return -border.z / 2;
        return 0;
    }
    // The signs are opposite to the horizontal case because ModifyMesh flips y, not x, before
    // squeezing.
    const bool topEdge = c == 1 || c == 2;
    if (row == 0 && topEdge) return -border.y / 2;
    if (row == 1 && !topEdge) return -border.y / 2;
    if (row == 1 && topEdge) return border.w / 2;
    if (row == 2 && !topEdge) return border.w / 2;
    return 0;
}
}  // namespace

Image* UIImageMirror::image() const {
    return GetComponent<Image>();
}

void UIImageMirror::SetMirrorMode(MirrorModeType m) {
    if (m == mirrorMode) return;
    mirrorMode = m;
    if (Image* img = image()) img->SetVerticesDirty();
}

float UIImageMirror::PreferredWidth() const {
    const Image* img = image();
    if (!img) return 0;
    const bool doubled =
        mirrorMode == MirrorModeType::Horizontal || mirrorMode == MirrorModeType::Quad;
    return img->PreferredWidth() * (doubled ? 2 : 1);
}

float UIImageMirror::PreferredHeight() const {
    const Image* img = image();
    if (!img) return 0;
    const bool doubled =
        mirrorMode == MirrorModeType::Vertical || mirrorMode == MirrorModeType::Quad;
    return img->PreferredHeight() * (doubled ? 2 : 1);
}

void UIImageMirror::OnEnable() {
    if (const RectTransform* r = RectTransform::Of(gameObject())) xy = r->Size();
}

void UIImageMirror::ModifyMesh(std::vector<UiVertex>& triangles) {
    if (!IsActiveAndEnabled()) return;
    // Without a RectTransform the last known size stays in use.
    if (const RectTransform* r = RectTransform::Of(gameObject())) xy = r->Size();
    const float W = xy.x, H = xy.y;
    const Image* img = image();
    const size_t n = triangles.size();
    const int copies = mirrorMode == MirrorModeType::Quad ? 4 : 2;
    output.assign(triangles.begin(), triangles.end());
    output.resize(n * copies);
    const bool sliced = img && img->GetType() == Image::Type::Sliced && n == 54;
    const glm::vec4 border = sliced ? img->BorderUnits() : glm::vec4(0);
    const float sign = Reverse ? -1.0f : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const UiVertex& src = triangles[i];
        // With W 100 and no Reverse, x -50 stays at -50 and x 50 lands on the seam at 0; Reverse
        // swaps which picture edge meets the seam.
        const float xs = Reverse ? -src.position.x : src.position.x;
        const float ys = Reverse ? src.position.y : -src.position.y;
        float x = (xs - W / 2) * 0.5f;
        float y = (ys - H / 2) * 0.5f;
        if (sliced) {
            x += sign * SlicedDelta(static_cast<int>(i), true, border);
            y += sign * SlicedDelta(static_cast<int>(i), false, border);
        }
        x = SnapToSeam(x);
        y = SnapToSeam(y);
        auto put = [&](size_t at, float px, float py) {
            output[at] = src;
            // Only the position is replaced; the vertex's other data is shared by all copies.
            output[at].position = {px, py};
        };
        switch (mirrorMode) {
            case MirrorModeType::Horizontal:
                put(i, x, src.position.y);
                put(n + i, -x, src.position.y);
                break;
            case MirrorModeType::Vertical:
                put(i, src.position.x, y);
                put(n + i, src.position.x, -y);
                break;
            case MirrorModeType::Quad:
                put(i, x, y);
                put(n + i, x, -y);
                put(2 * n + i, -x, -y);
                put(3 * n + i, -x, y);
                break;
        }
    }
    triangles.swap(output);
}

void UIImageMirror::Load(TemplateFields& fields) {
    const std::string m = fields.String("mirrorMode", "Horizontal");
    // An unknown name is logged and leaves the mode unchanged.
    if (m == "Horizontal")
        mirrorMode = MirrorModeType::Horizontal;
    else if (m == "Vertical")
        mirrorMode = MirrorModeType::Vertical;
    else if (m == "Quad")
        mirrorMode = MirrorModeType::Quad;
    else
        Log::Error("UIImageMirror: {}: unknown mirrorMode {}", fields.Context(), m);
    Reverse = fields.Bool("Reverse", Reverse);
}
