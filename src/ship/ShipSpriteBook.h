#pragma once
// ShipSpriteBook: the pictures a ship-mode level swaps at run time (hull colours of the ship
// skin in use, digits, chains, ice, the lit bomb, the green flag), loaded once when the level
// scene starts. Owned by ShipGameLogic; the pieces of the level are handed a pointer when they
// are created. Main thread. A missing picture is logged once at load and reads as null; a piece
// with no book shows no picture.
#include <map>
#include <memory>
#include <string>

struct Sprite;
class GameObject;

class ShipSpriteBook {
public:
    // Loads every picture the level may show for that ship skin.
    void Load(int shipSkin);
    // Null when the picture is missing or was never loaded.
    std::shared_ptr<Sprite> Get(const std::string& path) const;
    // Puts the picture on the object's SpriteRenderer, if it has one; a null book clears it.
    static void Show(const ShipSpriteBook* book, GameObject* object, const std::string& path);

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};
