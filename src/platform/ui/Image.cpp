/*
 * Turns an image's settings and its element's rectangle into coloured, textured triangles. Load
 * and the setters change only stored state; PopulateMesh reads that state and picks the sliced,
 * filled or simple path, which appends to the caller's list. Layout answers and native sizing both
 * come from SpriteSizeUnits, so they agree. A missing sprite is a normal state: sizes and borders
 * become zero, and geometry is still built in the plain colour.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kReferencePixelsPerUnit = 100;
constexpr float kPi = 3.14159265358979f;

// Texture coordinate of a point as its fraction of the rectangle, so the picture stays in place
// whatever shape is cut from it. A side of zero length gives 0 instead of a division by zero.
glm::vec2 UvAt(const UiRect& r, glm::vec2 p) {
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0};
}

// Where a ray from the rectangle's centre at `angle` (radians) leaves the rectangle.
glm::vec2 EdgePoint(const UiRect& r, float angle) {
    const glm::vec2 c = r.Center();
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // The direction has length 1, so at least one of the two tests below replaces this start
    // value. The nearer side wins: in a 200 x 100 rectangle at 45 degrees the distances are 141.4
    // and 70.7, so the point is the centre plus (50, 50), on the top edge.
    float t = 1e30f;
    if (std::abs(d.x) > 1e-6f) t = std::min(t, hx / std::abs(d.x));
    if (std::abs(d.y) > 1e-6f) t = std::min(t, hy / std::abs(d.y));
    return c + d * t;
}
}  // namespace

bool Image::SetSpritePath(const std::string& path) {
    if (path.empty()) {
        sprite.reset();
        return true;
    }
    auto loaded = Resources::LoadSprite(path);
    if (!loaded) {
        Log::Error("Image: sprite {} does not load", path);
        // A failed load also drops the sprite shown before, so the old picture does not linger.
        sprite.reset();
        return false;
    }
    sprite = std::move(loaded);
    return true;
}

void Image::SetFillAmount(float f) {
    // AddFilled and AddRadial use the value as a fraction of a side or a turn, so it must stay
    // within 0..1.
    fillAmount = std::clamp(f, 0.0f, 1.0f);
}

glm::vec2 Image::SpriteSizeUnits() const {
    if (!sprite) return glm::vec2(0);
    // A sprite 200 pixels wide at 200 pixels per unit gets k = 0.5 and is 100 interface units
    // wide. A density of zero or less falls back to one unit per pixel. BorderUnits uses the same
    // scale, so borders and size match.
    const float k = sprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite->pixelsPerUnit : 1;
    return glm::vec2(sprite->width, sprite->height) * k;
}

glm::vec4 Image::BorderUnits() const {
    if (!sprite) return glm::vec4(0);
    const float k = sprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite->pixelsPerUnit : 1;
    return sprite->border * k;
}

bool Image::HasBorder() const {
    return sprite && sprite->border != glm::vec4(0);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* r = Rect()) r->SetSize(SpriteSizeUnits());
}

float Image::PreferredWidth() const {
    return SpriteSizeUnits().x;
}
float Image::PreferredHeight() const {
    return SpriteSizeUnits().y;
}

void Image::PopulateMesh(std::vector<UiVertex>& out) {
    const RectTransform* rt = Rect();
    if (!rt) return;
    UiRect r = rt->Rect();
    if (type == Type::Sliced) {
        AddSliced(out, r);
        return;
    }
    if (type == Type::Filled) {
        AddFilled(out, r);
        return;
    }
    // Only Simple images get this far. The local rectangle shrinks around its centre on one axis:
    // a 2:1 sprite in a 100 x 100 rectangle becomes 100 x 50, with 25 units free above and below.
    // The height checks keep both divisions valid.
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && r.height > 0) {
        const float spriteAspect = static_cast<float>(sprite->width) / sprite->height;
        const float rectAspect = r.width / r.height;
        const glm::vec2 c = r.Center();
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r = {r.x, c.y - h * 0.5f, r.width, h};
        } else {
            const float w = r.height * spriteAspect;
            r = {c.x - w * 0.5f, r.y, w, r.height};
        }
    }
    AddQuad(out, r.Min(), r.Max(), {0, 0}, {1, 1}, color);
}

void Image::AddSliced(std::vector<UiVertex>& out, const UiRect& r) const {
    glm::vec4 b = BorderUnits();  // left, bottom, right, top
    // Shrink the borders in proportion when the rectangle cannot hold them.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column has no width. Without this the columns would overlap.
        const float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        const float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    const glm::vec2 spriteSize = sprite ? glm::vec2(sprite->width, sprite->height) : glm::vec2(1);
    // Texture borders come from the sprite's own pixels, not from the shrunken b, so a squeezed
    // corner still shows its whole picture. Without a sprite the borders are zero and the centre
    // slice covers the whole rectangle.
    const glm::vec4 uvb =
        sprite ? sprite->border / glm::vec4(spriteSize, spriteSize) : glm::vec4(0);
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const float us[4] = {0, uvb.x, 1 - uvb.z, 1};
    const float vs[4] = {0, uvb.y, 1 - uvb.w, 1};
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            glm::vec4 c = color;
            // A slice stays in the list when the centre is not filled, so vertex indexes keep
            // their meaning for mesh modifiers; it just draws nothing.
            if (col == 1 && row == 1 && !fillCenter) c.a = 0;
            AddQuad(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]}, c);
        }
    }
}

void Image::AddFilled(std::vector<UiVertex>& out, const UiRect& r) const {
    if (fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        AddRadial(out, r);
        return;
    }
    glm::vec2 lo = r.Min(), hi = r.Max();
    glm::vec2 uvLo(0), uvHi(1);
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // The picture is cropped, not squeezed, because position and texture are cut by the same
    // fraction. Horizontal, 200 wide, fill 0.25 and origin 1 keeps the last 50 units and texture
    // 0.75 to 1. Any origin other than 0 counts as the far edge.
    const float span = (hi[axis] - lo[axis]) * fillAmount;
    if (fillOrigin == 0) {
        hi[axis] = lo[axis] + span;
        uvHi[axis] = fillAmount;
    } else {
        lo[axis] = hi[axis] - span;
        uvLo[axis] = 1 - fillAmount;
    }
    AddQuad(out, lo, hi, uvLo, uvHi, color);
}

void Image::AddRadial(std::vector<UiVertex>& out, const UiRect& r) const {
    // Start direction by origin: bottom, right, top, left.
    static const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The clamp keeps an out-of-range origin inside the table.
    const float start = starts[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise sweep is negative.
    const float sweep = 2 * kPi * fillAmount * (fillClockwise ? -1.0f : 1.0f);
    // Boundary points: the start, every corner the sweep passes, the end.
    std::vector<float> angles{start};
    const glm::vec2 c = r.Center();
    const glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    std::vector<float> cornerAngles;
    for (const glm::vec2& k : corners) cornerAngles.push_back(std::atan2(k.y - c.y, k.x - c.x));
    std::vector<float> passed;
    for (float a : cornerAngles) {
        // Distance along the sweep direction from start to this corner, in [0, 2 pi).
        float d = fillClockwise ? start - a : a - start;
        // fmod keeps the sign of its input, so two full turns are added first to make it positive.
        // On a square with origin 0, clockwise and fill 0.5, the left corners lie at 45 and 135
        // degrees and are inside the 180 degree sweep; the right ones, at 225 and 315, are not.
        d = std::fmod(d + 4 * kPi, 2 * kPi);
        if (d > 0 && d < std::abs(sweep)) passed.push_back(d);
    }
    // The corners were gathered in a fixed order; the fan below needs them in sweep order.
    std::sort(passed.begin(), passed.end());
    for (float d : passed) angles.push_back(start + (fillClockwise ? -d : d));
    angles.push_back(start + sweep);
    // One triangle from the centre per pair of neighbouring boundary points. The corners must be
    // among the points, since a straight line between two sides would cut the corner off. The
    // half-filled square above gives three triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 p0 = EdgePoint(r, angles[i]);
        const glm::vec2 p1 = EdgePoint(r, angles[i + 1]);
        out.push_back({c, UvAt(r, c), color});
        out.push_back({p0, UvAt(r, p0), color});
        out.push_back({p1, UvAt(r, p1), color});
    }
}

void Image::Load(TemplateFields& fields) {
    Graphic::Load(fields);
    const std::string path = fields.String("sprite", "");
    // An empty path leaves the current sprite as it is, unlike SetSpritePath, which clears it.
    if (!path.empty()) {
        sprite = Resources::LoadSprite(path);
        if (!sprite) Log::Error("Image: {}: sprite {} does not load", fields.Context(), path);
    }
    // "type" names the component itself; the image kind is "imageType".
    const std::string t = fields.String("imageType", "Simple");
    if (t == "Sliced")
        type = Type::Sliced;
    else if (t == "Filled")
        type = Type::Filled;
    else if (t == "Simple" || t == "Tiled")
        type = Type::Simple;
    else
        Log::Error("Image: {}: unknown type {}", fields.Context(), t);
    const std::string m = fields.String("fillMethod", "Radial360");
    if (m == "Horizontal")
        fillMethod = FillMethod::Horizontal;
    else if (m == "Vertical")
        fillMethod = FillMethod::Vertical;
    else if (m == "Radial360")
        fillMethod = FillMethod::Radial360;
    else
        Log::Error("Image: {}: unknown fill method {}", fields.Context(), m);
    fillOrigin = fields.Int("fillOrigin", fillOrigin);
    // Goes through the setter so that template values are clamped too.
    SetFillAmount(fields.Float("fillAmount", fillAmount));
    fillClockwise = fields.Bool("fillClockwise", fillClockwise);
    preserveAspect = fields.Bool("preserveAspect", preserveAspect);
    fillCenter = fields.Bool("fillCenter", fillCenter);
    nativeOnAwake = fields.Bool("setNativeSize", false);
}

void Image::Awake() {
    // Load only records the request; the rectangle is resized here.
    if (nativeOnAwake) SetNativeSize();
}
