/*
 * Looks for a sprite in the atlas folder first, so that one wins over "Sprite/".
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/resources/Resources.h"

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (auto s = Resources::LoadSprite(folder + "/" + name)) return s;
    return Resources::LoadSprite("Sprite/" + name);
}
