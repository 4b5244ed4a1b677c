#pragma once
// GetItemView: the overlay ("UI/Common/GetItemEff/GetItemView", fixed layer 190) that flies
// reward items and coins from where they were shown to the bottom of the screen, and only then
// credits them to the profile. Opened once per start scene; SetItems may be called again for
// each reward. Main thread only.
#include "config/Item.h"
#include "platform/ui/UiBehaviour.h"

#include <vector>

class GameObject;

class GetItemView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/GetItemEff/GetItemView";
    static constexpr int kLayer = 190;

    static void OpenView();
    static void CloseView();
    // items[i] starts its flight at the world position of starts[i].
    static void SetItems(const std::vector<Item>& items, const std::vector<GameObject*>& starts);

    const char* TypeName() const override { return "GetItemView"; }
};
