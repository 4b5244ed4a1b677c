#pragma once
// SpriteAtlas: a named set of sprites. Our sprites ship as one PNG each, so an atlas is a
// resource folder: sprite "ItemType0" of atlas "Sprite/Sprite" is "Sprite/Sprite/ItemType0".
// A name not found in the folder is also tried under "Sprite/" (names such as
// "CollectIconImg/5" that carry their own folder). Missing sprites answer null; the caller
// decides whether that is worth a log line. Main thread only.
#include <memory>
#include <string>

struct Sprite;

class SpriteAtlas {
public:
    static constexpr const char* kDefaultPath = "Sprite/Sprite";

    explicit SpriteAtlas(std::string folder = kDefaultPath) : folder(std::move(folder)) {}
    const std::string& Folder() const { return folder; }
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::string folder;
};
