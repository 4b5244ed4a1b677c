#pragma once
// UIToggleActivator: shows and hides objects with its element's toggle: `actives` are shown
// while the toggle is on, `deactives` while it is off. When a grouped toggle goes off because
// another of its group came on, objects that the other toggle's activator also lists are left
// alone, so objects shared by two tabs never flicker off and on. Applied once when created and
// on every change. Missing objects are skipped. Template keys: actives, deactives (lists of
// object paths from this element). Main thread only.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <string>
#include <vector>

class Toggle;

class UIToggleActivator : public Component {
public:
    const std::vector<Handle<GameObject>>& Actives() const { return actives; }
    const std::vector<Handle<GameObject>>& Deactives() const { return deactives; }
    void SetActives(std::vector<GameObject*> objects);
    void SetDeactives(std::vector<GameObject*> objects);
    // Applies the toggle's current state.
    void Perform();

    const char* TypeName() const override { return "UIToggleActivator"; }
    void Load(TemplateFields& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool Lists(const std::vector<Handle<GameObject>>& list, const GameObject* o) const;

    std::vector<Handle<GameObject>> actives;
    std::vector<Handle<GameObject>> deactives;
    std::vector<std::string> activePaths, deactivePaths;
    Handle<Toggle> toggle;
    int listener = 0;
};
