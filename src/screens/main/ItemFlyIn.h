#pragma once
// ItemFlyIn: where a screen hands rewards to be flown to the bottom of the screen and credited
// when they land. The fallback opens the fly-in overlay (GetItemView) when the scene has none
// yet and gives it the items; tests install a recorder to see what a screen handed over.
// Main thread.
#include "config/Item.h"
#include "platform/core/Seam.h"

#include <vector>

class GameObject;

class IItemFlyIn {
public:
    virtual ~IItemFlyIn() = default;
    // items[i] starts its flight where starts[i] is shown.
    virtual void Fly(const std::vector<Item>& items, const std::vector<GameObject*>& starts) = 0;
};

using ItemFlyIn = Seam<IItemFlyIn>;
template <>
IItemFlyIn& ItemFlyIn::Fallback();
