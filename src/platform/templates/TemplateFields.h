#pragma once
// TemplateFields: the settings of one component (or object) in a template, read key by key with
// an explicit default. A value of the wrong type logs one error and gives the default; keys that
// nobody read are reported by ReportUnknown, so a misspelt setting never goes unnoticed.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

class TemplateFields {
public:
    // `context` names the place for log lines ("Prefab/RoleModel: Body/BoxCollider").
    TemplateFields(const nlohmann::json& object, std::string context);
    // The same place as "<source>: <object's path>[/<component>]", put into words only when a
    // log line needs it: a level builds thousands of these and logs none. The three must
    // outlive the fields.
    TemplateFields(const nlohmann::json& object, const std::string& source,
                   const GameObject& where, const std::string* component = nullptr);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, const std::string& fallback);
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback);
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback);
    glm::vec4 Vec4(std::string_view key, glm::vec4 fallback);
    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    glm::vec4 Color(std::string_view key, glm::vec4 fallback);
    std::vector<std::string> StringList(std::string_view key);
    std::vector<float> FloatList(std::string_view key);
    // The raw value (marked as read); null when absent.
    const nlohmann::json* Raw(std::string_view key);

    // Marks keys that the caller handles itself as read.
    void Ignore(std::string_view key);
    // Logs one warning per key that was never read; returns how many there were.
    int ReportUnknown() const;
    const std::string& Context() const;

private:
    const nlohmann::json* Lookup(std::string_view key);
    void MarkUsed(const std::string& storedKey);
    bool WasUsed(const std::string& storedKey) const;
    void WrongType(std::string_view key, const char* expected) const;

    const nlohmann::json& object;
    mutable std::string context;  // empty until needed when the parts below are set
    const std::string* source = nullptr;
    const GameObject* where = nullptr;
    const std::string* component = nullptr;
    // The keys read, as the object's own key strings: a handful per object, kept without
    // allocating.
    std::array<const std::string*, 12> used{};
    size_t usedCount = 0;
    std::vector<const std::string*> usedMore;
};

// Parses a colour value as TemplateFields::Color does; false when it is not one.
bool ParseColor(const nlohmann::json& value, glm::vec4& out);
