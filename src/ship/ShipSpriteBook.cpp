/*
 * Load fills a map from resource path to picture, and Get and Show only read that map. A path that
 * Load does not list therefore reads as null, even if the resource exists.
 */
#include "ship/ShipSpriteBook.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

#include <vector>

void ShipSpriteBook::Load(int shipSkin) {
    std::vector<std::string> paths;
    for (int c = 0; c < 10; ++c) {
        // Skin 3 gives ShipSkin/3/0 to ShipSkin/3/9. Loading a second skin adds its paths and
        // keeps those of the first.
        paths.push_back("ShipSkin/" + std::to_string(shipSkin) + "/" + std::to_string(c));
        paths.push_back("Sprite/NumFont/" + std::to_string(c));
    }
    for (int i = 0; i < 2; ++i) paths.push_back("Sprite/shenzi" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) paths.push_back("Sprite/ice" + std::to_string(i));
    paths.push_back("Sprite/zhadang2");
    paths.push_back("Sprite/GreenFlag");
    paths.push_back("Sprite/Flag");
    std::string missing;
    for (const std::string& path : paths) {
        // A failed load is stored as null too, so Get answers the same for it as for an unknown
        // path.
        sprites[path] = Resources::LoadSprite(path);
        if (!sprites[path]) missing += (missing.empty() ? "" : ", ") + path;
    }
    if (!missing.empty()) Log::Warning("ShipGameLogic: missing pictures {}", missing);
}

std::shared_ptr<Sprite> ShipSpriteBook::Get(const std::string& path) const {
    auto it = sprites.find(path);
    return it == sprites.end() ? nullptr : it->second;
}

void ShipSpriteBook::Show(const ShipSpriteBook* book, GameObject* object, const std::string& path) {
    if (!object) return;
    if (auto* r = object->GetComponent<SpriteRenderer>())
        r->SetSprite(book ? book->Get(path) : nullptr);
}
