/*
 * Reads a symbol table from JSON and looks up sprites through it. Load returns a font object even
 * on failure, so callers get an empty font rather than null.
 */
#include "widgets/SpriteFont.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

std::shared_ptr<SpriteFont> SpriteFont::Load(const std::string& path) {
    auto font = std::make_shared<SpriteFont>();
    auto doc = Resources::LoadJson(path);
    if (!doc) return font;  // already logged
    if (!doc->is_object()) {
        Log::Error("SpriteFont: {} should be a JSON object", path);
        return font;
    }
    if (auto a = doc->find("atlas"); a != doc->end() && a->is_string())
        font->atlas = SpriteAtlas(a->get<std::string>());
    if (auto s = doc->find("symbols"); s != doc->end() && s->is_object()) {
        for (auto it = s->begin(); it != s->end(); ++it) {
            // A value that is not a string loses only its own entry; the remaining symbols still
            // load.
            if (it.value().is_string())
                font->symbols[it.key()] = it.value().get<std::string>();
            else
                Log::Error("SpriteFont: {}: symbol \"{}\" should name a sprite", path, it.key());
        }
    }
    return font;
}

std::shared_ptr<Sprite> SpriteFont::GetSymbol(const std::string& character) const {
    auto it = symbols.find(character);
    // Null here means the character is not mapped; SpriteText then shows an image without a
    // sprite.
    if (it == symbols.end()) return nullptr;
    return atlas.GetSprite(it->second);
}
