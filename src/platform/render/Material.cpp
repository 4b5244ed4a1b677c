/*
 * Stores and looks up material properties by name, and fills a material from JSON. Built-in names
 * map to dedicated fields, while other names go into two lists, one for colours and one for
 * numbers, which are searched linearly. Load takes the parsed document from the engine's resource
 * cache and passes it to ApplyJson, which sends each value through SetFloat or SetColor. The
 * cached document is only read, so later changes to a material never reach it.
 */
#include "platform/render/Material.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"

namespace {
// The returned pointer is into the vector's storage, so it holds only until the next append to
// that list.
template <typename T>
T* FindExtra(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [key, value] : list) {
        if (key == name) return &value;
    }
    return nullptr;
}
template <typename T>
const T* FindExtra(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (const auto& [key, value] : list) {
        if (key == name) return &value;
    }
    return nullptr;
}
}  // namespace

// A new name is appended, so extras stay in the order they were first set, and the defaulted
// operator== compares that order too.
void Material::SetColor(std::string_view key, const glm::vec4& value) {
    if (key == kColor)
        color = value;
    else if (key == kEmissionColor)
        emission = value;
    else if (key == kOutlineColor)
        outlineColor = value;
    else if (glm::vec4* v = FindExtra(extraColors, key))
        *v = value;
    else
        extraColors.emplace_back(std::string(key), value);
}

glm::vec4 Material::GetColor(std::string_view key, glm::vec4 fallback) const {
    if (key == kColor) return color;
    if (key == kEmissionColor) return emission;
    if (key == kOutlineColor) return outlineColor;
    if (const glm::vec4* v = FindExtra(extraColors, key)) return *v;
    return fallback;
}

// The value's type picks the store: SetFloat("_Color", 1) adds a number extra named "_Color" and
// leaves the base colour as it was.
void Material::SetFloat(std::string_view key, float value) {
    if (key == kGlossiness)
        glossiness = value;
    else if (key == kWidth)
        outlineWidth = value;
    else if (float* v = FindExtra(extraFloats, key))
        *v = value;
    else
        extraFloats.emplace_back(std::string(key), value);
}

float Material::GetFloat(std::string_view key, float fallback) const {
    if (key == kGlossiness) return glossiness;
    if (key == kWidth) return outlineWidth;
    if (const float* v = FindExtra(extraFloats, key)) return *v;
    return fallback;
}

bool Material::HasProperty(std::string_view key) const {
    return key == kColor || key == kEmissionColor || key == kOutlineColor || key == kGlossiness ||
           key == kWidth || FindExtra(extraColors, key) || FindExtra(extraFloats, key);
}

void Material::ApplyJson(const nlohmann::json& object, const std::string& context) {
    // The lambda borrows the string, which is enough because it is called only before this call
    // returns.
    ApplyJson(object, [&] { return context; });
}

void Material::ApplyJson(const nlohmann::json& object,
                         const std::function<std::string()>& context) {
    if (!object.is_object()) {
        Log::Error("Material: {}: expected an object of properties", context());
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        // A descriptive "name" entry is not a property and must not reach the error below.
        if (key == "name") continue;
        glm::vec4 c;
        if (it->is_number()) {
            SetFloat(key, it->get<float>());
        } else if (ParseColor(*it, c)) {
            SetColor(key, c);
        } else {
            Log::Error("Material: {}: \"{}\" is neither a colour nor a number", context(), key);
        }
    }
}

std::optional<Material> Material::Load(std::string_view path) {
    // The parsed file is kept by the engine's resource cache: every renderer of a level that
    // names a material reads one of a few dozen files, from disk each time otherwise.
    std::shared_ptr<const nlohmann::json> doc = Engine::Current().GetResources().LoadTemplate(path);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        Log::Error("Material: {} is not a JSON object", path);
        return std::nullopt;
    }
    Material m;
    m.SetName(std::string(path));
    // A bad property is logged and skipped, so the material still loads with that property at its
    // default.
    m.ApplyJson(*doc, std::string(path));
    return m;
}
