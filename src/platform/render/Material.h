#pragma once
// Material: the colour and number properties a mesh is drawn with, set by name the way game code
// names them. Plain data: the renderer reads it each frame, nothing here touches the GPU.
//
//   "_Color"          base colour (rgba), default white
//   "_EmissionColor"  light the surface gives off by itself (rgb), default black
//   "_Glossiness"     0 (matte) .. 1 (shiny), default 0.5
//   "_OutlineColor"   colour of the silhouette outline, default black
//   "_Width"          outline thickness in tenths of a world unit; 0 (default) draws none
// Any other name is kept as given (so game code can read back what it wrote) and ignored by the
// renderer.
//
// A material resource (for example "Prefab/Skin/0/Color/0/3") is a JSON file with the same keys:
//   {"_Color": "#FF5A5A", "_EmissionColor": [0, 0, 0], "_Glossiness": 0.6}
// Values are colours as TemplateFields reads them ("#RRGGBB", [r, g, b] or [r, g, b, a]) or
// numbers. Value type; copies are independent. Main thread only.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TemplateFields;

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmissionColor = "_EmissionColor";
    static constexpr const char* kGlossiness = "_Glossiness";
    static constexpr const char* kOutlineColor = "_OutlineColor";
    static constexpr const char* kWidth = "_Width";

    Material() = default;
    explicit Material(glm::vec4 color) : color(color) {}

    void SetColor(std::string_view name, const glm::vec4& value);
    // The colour under `name`; `fallback` when it was never set and has no built-in default.
    glm::vec4 GetColor(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    // True for the five built-in properties and for any name set before.
    bool HasProperty(std::string_view name) const;

    // Where the material came from ("Prefab/Skin/0/Color/0/3"), or empty for one made in code.
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    // What the renderer reads.
    const glm::vec4& Color() const { return color; }
    const glm::vec4& EmissionColor() const { return emission; }
    float Glossiness() const { return glossiness; }
    const glm::vec4& OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }

    // Reads the properties of a JSON object (a material file or an inline "material" setting);
    // a key that is neither a colour nor a number logs one error naming `context` and is skipped.
    void ApplyJson(const nlohmann::json& object, const std::string& context);
    // The same, with the place put into words only for a log line.
    void ApplyJson(const nlohmann::json& object, const std::function<std::string()>& context);
    // The material resource at `path` (the file is read once per engine); nullopt (one error
    // logged) when the file is missing or is not a JSON object.
    static std::optional<Material> Load(std::string_view path);

    bool operator==(const Material& other) const = default;

private:
    std::string name;
    glm::vec4 color{1, 1, 1, 1};
    glm::vec4 emission{0, 0, 0, 1};
    float glossiness = 0.5f;
    glm::vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    std::vector<std::pair<std::string, glm::vec4>> extraColors;
    std::vector<std::pair<std::string, float>> extraFloats;
};
