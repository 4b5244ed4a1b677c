#pragma once
// TemplateSource: remembers which template an object was built from, so screens can make more
// of it (list rows made from an "ItemBase" in the view). In a template:
//   {"name": "ItemBase", "template": "UI/Common/TopLayerItem",
//    "components": [{"type": "TemplateSource", "path": "UI/Common/TopLayerItem"}]}
// Copy builds that template again under the wanted parent, with the original's name, rectangle
// and local transform; what code changed on the original afterwards is not copied.
// An object without a TemplateSource cannot be copied (one error, null). Main thread only.
#include "platform/core/Component.h"

#include <string>

class TemplateSource : public Component {
public:
    std::string path;

    // A fresh copy of `original` under `parent`; null (one error) when it has no source.
    static GameObject* Copy(const GameObject& original, GameObject* parent);

    const char* TypeName() const override { return "TemplateSource"; }
    void Load(TemplateFields& fields) override;
};
