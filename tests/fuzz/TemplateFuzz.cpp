// A view or prefab template: whatever the file holds, the objects it describes are built (or
// refused with an error), live through their first frames and go away again.
#include "FuzzSupport.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateLoader.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HeadlessDriver& driver = Fuzz::Driver(true);
    const nlohmann::json doc =
        nlohmann::json::parse(Fuzz::Text(data, size), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return 0;
    GameObject* root = TemplateLoader::Instantiate(doc, nullptr, "fuzz");
    driver.StepFrames(2);
    if (root) GameObject::Destroy(root);
    driver.StepFrame();
    Fuzz::TakeErrors();
    return 0;
}
