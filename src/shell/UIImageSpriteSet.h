#pragma once
// UIImageSpriteSet: sets an image's sprite by name from a sprite atlas (a resource folder, see
// SpriteAtlas). An empty name clears the sprite and switches the image off; reading the name
// of an image that is off or has no sprite gives "". With autoNative the image takes the
// sprite's size after each change. Template keys: atlas (default "Sprite/Sprite"), autoNative.
// A name that does not load logs one error and leaves the image on without a sprite.
// Lives on the element with the Image; main thread only.
#include "platform/core/Component.h"
#include "platform/ui/SpriteAtlas.h"

#include <memory>
#include <string>

class Image;
struct Sprite;

class UIImageSpriteSet : public Component {
public:
    std::string atlasPath = SpriteAtlas::kDefaultPath;
    bool autoNative = false;

    std::string SpriteName() const;
    void SetSpriteName(const std::string& name);
    // The atlas named here is always the game's one atlas, "Sprite/Sprite".
    void SetSpriteName(const std::string& atlasName, const std::string& name);
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Image* image() const;

    const char* TypeName() const override { return "UIImageSpriteSet"; }
    void Load(TemplateFields& fields) override;

private:
    std::string shownName;
};
