#pragma once
// SpriteFont: a data asset mapping characters to sprites of an atlas, for numbers drawn with
// pictures. A JSON resource: {"atlas": "Sprite/NumFont", "symbols": {"0": "num0", "+": "plus"}}.
// A missing or malformed asset logs one error and gives an empty font. Main thread only.
#include "platform/ui/SpriteAtlas.h"

#include <map>
#include <memory>
#include <string>

class SpriteFont {
public:
    SpriteAtlas atlas;
    std::map<std::string, std::string> symbols;

    static std::shared_ptr<SpriteFont> Load(const std::string& path);
    // The sprite for a one-character string; null when the map has no entry.
    std::shared_ptr<Sprite> GetSymbol(const std::string& character) const;
};
