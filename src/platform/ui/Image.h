#pragma once
// Image: draws a sprite (or plain colour) in its element's rectangle.
//   Simple  the whole picture stretched over the rectangle (or fitted, with preserveAspect)
//   Sliced  nine-slice: corners keep their size, edges and centre stretch. Always 54 vertices:
//           9 slices of two triangles (c0, c1, c2) and (c2, c3, c0), with c0 = (left, bottom),
//           c1 = (left, top), c2 = (right, top), c3 = (right, bottom); slices column by column
//           from the left, bottom to top within a column (vertex i: column i / 18, row
//           (i / 6) % 3). Borders shrink in proportion when the rectangle is too small for them.
//   Filled  part of the picture by fillAmount (0..1): Horizontal (origin 0 left, 1 right),
//           Vertical (0 bottom, 1 top) or Radial360 (origin 0 bottom, 1 right, 2 top, 3 left;
//           clockwise unless fillClockwise is false).
// Sprite borders and sizes are in sprite pixels; one pixel is one interface unit at 100 pixels
// per unit. Template keys: sprite (resource path), color, imageType, fillMethod, fillOrigin,
// fillAmount, fillClockwise, preserveAspect, fillCenter, raycastTarget, setNativeSize.
// A sprite path that does not load logs one error and draws plain colour.
// Owned by its GameObject; main thread only.
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

#include <memory>
#include <string>

struct Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    // Loads by resource path; false (one error) when it does not load. Empty clears the sprite.
    bool SetSpritePath(const std::string& path);
    Type GetType() const { return type; }
    void SetType(Type t) { type = t; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod m) { fillMethod = m; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int o) { fillOrigin = o; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float f);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool v) { fillClockwise = v; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool v) { preserveAspect = v; }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool v) { fillCenter = v; }
    // The sprite's border in interface units (left, bottom, right, top); zero without a sprite.
    glm::vec4 BorderUnits() const;
    bool HasBorder() const;
    // Resizes the rectangle to the sprite's size (nothing without a sprite).
    void SetNativeSize();

    std::shared_ptr<const Sprite> MainTexture() const override { return sprite; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    const char* TypeName() const override { return "Image"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out) override;

private:
    glm::vec2 SpriteSizeUnits() const;
    void AddSliced(std::vector<UiVertex>& out, const UiRect& r) const;
    void AddFilled(std::vector<UiVertex>& out, const UiRect& r) const;
    void AddRadial(std::vector<UiVertex>& out, const UiRect& r) const;

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    bool nativeOnAwake = false;
};
