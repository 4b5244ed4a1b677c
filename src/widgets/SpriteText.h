#pragma once
// SpriteText: text drawn with one image per character, the images showing the sprites of a
// SpriteFont. Setting a different text marks it dirty; once per frame, after the regular
// updates, a dirty text is redrawn: image i shows character i (made from cloneImg under the
// element when the pool is short; a character without a symbol shows no sprite), takes its
// native size with needNative, and is shown; images beyond the text are hidden and kept for
// later texts. Template keys: text, font (resource path of the SpriteFont), cloneImg (object
// path of the template image), needNative. Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

class Image;
class SpriteFont;

class SpriteText : public Component {
public:
    std::string m_Text;
    std::shared_ptr<SpriteFont> m_Font;
    Handle<Image> cloneImg;
    bool needNative = false;
    bool m_IsDirty = true;
    std::vector<Handle<Image>> usedCharImgs;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& value);
    void SetDirty() { m_IsDirty = true; }
    // Redraws now if dirty (what the per-frame pass does).
    void Rebuild();

    const char* TypeName() const override { return "SpriteText"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    Routine AfterEachFrame();
    Image* MakeImage();
    std::string fontPath;
    std::string clonePath;
};
