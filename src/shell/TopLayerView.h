#pragma once
// TopLayerView: the topmost interface layer ("UI/Common/TopLayerView", fixed layer 200): short
// floating messages and a floating list of items, each shown for 1.2 s above every screen.
// A floating text that arrives while one is shown is dropped; a new item list replaces the
// shown one (the earlier hide still runs). The layer is made on first use and forgotten when
// destroyed (with its scene). A layer template that does not load logs one error and the
// message is not shown. Static state sits in one place; Reset forgets it (tests).
// Main thread only.
#include "platform/core/Handle.h"
#include "platform/ui/UiBehaviour.h"

#include <string>
#include <utility>
#include <vector>

class GameObject;

class TopLayerView : public UiBehaviour {
public:
    static constexpr const char* kPath = "UI/Common/TopLayerView";
    static constexpr int kLayer = 200;
    static constexpr double kShowSeconds = 1.2;

    static void FloatingText(const std::string& key);
    static void FloatingTextRaw(const std::string& text);
    // (item type, count) pairs.
    static void FloatingItems(const std::vector<std::pair<int, int>>& items);

    static GameObject* MyViewObj();
    static TopLayerView* MyView();
    static bool ShowItemFloating();
    static void Reset();

    GameObject* floatingTextObj() const { return floatingText.Get(); }
    GameObject* floatingItemsObj() const { return floatingItems.Get(); }

    const char* TypeName() const override { return "TopLayerView"; }
    void Awake() override;
    void OnDestroy() override;

private:
    static TopLayerView* Ensure();
    void ShowText(const std::string& text);
    void ShowItems(const std::vector<std::pair<int, int>>& items);
    Routine HideTextLater();
    Routine HideItemsLater();

    Handle<GameObject> floatingText;
    Handle<GameObject> floatingItems;
    Handle<GameObject> baseItem;
    std::vector<Handle<GameObject>> itemList;
};
