/*
 * Writes texts and pictures into screen templates. The setters accept a null object, so a caller
 * can pass on what Need returned without a test. Labels prefer a TextSet to a plain Text, and
 * atlas pictures a UIImageSpriteSet to a plain Image.
 */
#include "screens/ship/ShipViewParts.h"

#include "config/ConfigCtrl.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"

namespace ShipViewParts {

GameObject* Need(GameObject& root, const std::string& path, const char* screen) {
    GameObject* child = root.FindChild(path);
    if (!child) Log::Error("{}: {} has no {}", screen, root.Path(), path);
    return child;
}

void SetLabel(GameObject* label, const std::string& text) {
    if (!label) return;
    if (TextSet* ts = label->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = label->GetComponent<Text>())
        t->SetText(text);
}

// A TextSet receives the key itself; for a label without one the key is looked up here and
// SetLabel writes the resulting string.
void SetKeyLabel(GameObject* label, const std::string& key) {
    if (!label) return;
    if (TextSet* ts = label->GetComponent<TextSet>())
        ts->SetText(key, true);
    else
        SetLabel(label, ConfigCtrl::GetStringByKey(key));
}

void SetAtlasSprite(GameObject* image, const std::string& name, bool native) {
    if (!image) return;
    if (auto* set = image->GetComponent<UIImageSpriteSet>()) {
        set->SetSpriteName(name);
        if (native)
            if (Image* img = set->image()) img->SetNativeSize();
        return;
    }
    // With no sprite set on the object, the name becomes a path under the default atlas, and
    // SetPathSprite needs an Image to show it.
    SetPathSprite(image, std::string(SpriteAtlas::kDefaultPath) + "/" + name, native);
}

void SetPathSprite(GameObject* image, const std::string& path, bool native) {
    Image* img = image ? image->GetComponent<Image>() : nullptr;
    if (!img) return;
    img->SetSpritePath(path);
    // Sizing comes after the new path is set, so that it applies to the new picture.
    if (native) img->SetNativeSize();
}

bool Shown(GameObject* object) {
    return object && object->ActiveSelf();
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace ShipViewParts
