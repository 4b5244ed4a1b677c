#pragma once
// BoosterButton: one booster button of an in-game screen, drawn from the profile: an unlocked
// booster shows its icon, its count on a badge while it has some, and the "+" mark when it has
// none; a locked one wears the lock picture and no mark. The helicopter button keeps its own
// icon. Parts: "ItemIcon", "NumBg", "NumBg/Count", "Add"; a missing part logs one warning when
// bound and is skipped. Owned by its screen; the button object dies with the screen.
// Main thread only.
#include "common/GameEnums.h"
#include "platform/core/Handle.h"

#include <string>

class GameObject;
class ViewParts;

class BoosterButton {
public:
    // `path` is the button's path below the screen root.
    void Bind(const ViewParts& parts, const std::string& path, ItemType type);
    // Redraws from the profile; returns the count shown (0 when locked).
    int Refresh();
    GameObject* Object() const { return button.Get(); }

private:
    ItemType type = ItemType::BusColor;
    Handle<GameObject> button, icon, numBg, count, add;
    std::string ownSprite;
};
