/*
 * Looks up a sprite by name in the atlas at atlasPath and puts it on the element's Image; an empty
 * name or a null sprite switches that image off. shownName holds the last name that loaded, and
 * SpriteName reports it, or the sprite's path when the sprite was set directly.
 */
#include "shell/UIImageSpriteSet.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Image.h"

Image* UIImageSpriteSet::image() const {
    return GetComponent<Image>();
}

std::string UIImageSpriteSet::SpriteName() const {
    const Image* img = image();
    if (!img || !img->Enabled() || !img->GetSprite()) return "";
    return shownName.empty() ? img->GetSprite()->path : shownName;
}

void UIImageSpriteSet::SetSpriteName(const std::string& name) {
    Image* img = image();
    if (!img) {
        Log::Error("UIImageSpriteSet: {} has no Image", gameObject().Path());
        return;
    }
    if (name.empty()) {
        shownName.clear();
        img->SetSprite(nullptr);
        img->SetEnabled(false);
        return;
    }
    img->SetEnabled(true);
    auto sprite = SpriteAtlas(atlasPath).GetSprite(name);
    if (!sprite)
        Log::Error("UIImageSpriteSet: {}: no sprite {} in {}", gameObject().Path(), name,
                   atlasPath);
    // A failed lookup must not leave the previous name behind, as it no longer matches the image.
    shownName = sprite ? name : "";
    img->SetSprite(sprite);
    // Sized last, because the native size comes from the sprite just set.
    if (autoNative && sprite) img->SetNativeSize();
}

void UIImageSpriteSet::SetSpriteName(const std::string&, const std::string& name) {
    // The first argument is ignored, and the default atlas stays in atlasPath for later calls by
    // name alone.
    atlasPath = SpriteAtlas::kDefaultPath;
    SetSpriteName(name);
}

std::shared_ptr<const Sprite> UIImageSpriteSet::GetSprite() const {
    const Image* img = image();
    return img ? img->GetSprite() : nullptr;
}

void UIImageSpriteSet::SetSprite(std::shared_ptr<const Sprite> sprite) {
    Image* img = image();
    if (!img) return;
    shownName.clear();
    if (!sprite) {
        img->SetSprite(nullptr);
        img->SetEnabled(false);
        return;
    }
    img->SetEnabled(true);
    img->SetSprite(std::move(sprite));
    if (autoNative) img->SetNativeSize();
}

void UIImageSpriteSet::Load(TemplateFields& fields) {
    atlasPath = fields.String("atlas", atlasPath);
    autoNative = fields.Bool("autoNative", autoNative);
}
