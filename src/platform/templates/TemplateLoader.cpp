/*
 * Builds GameObject trees from JSON by recursion. Instantiate suspends Awake, lets Build make the
 * root with its components and children, applies an optional pose, then resumes Awake and notifies
 * the finished tree. A node with a "template" key first builds that template, and its own keys are
 * then laid over the result. Where templates chain, the innermost one creates the object and each
 * outer node adjusts it. Scene documents go through ValidateScene before InstantiateScene reads
 * them.
 */
#include "platform/templates/TemplateLoader.h"

#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateFields.h"

namespace {
// Counts template-in-template steps, not tree depth: children are built with their parent's depth.
// The root starts at 0, so depths 0 to 16 build and a step to 17 is refused, which stops a
// template that includes itself.
constexpr int kMaxNesting = 16;

std::string LastSegment(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& source,
                  const std::string& defaultName, int depth);

void AddComponents(GameObject& object, TemplateFields& fields, const std::string& source) {
    const nlohmann::json* list = fields.Raw("components");
    if (!list) return;
    if (!list->is_array()) {
        Log::Error("Template: {}: {}: \"components\" should be a list", source, object.Path());
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::Error("Template: {}: {}: a component without a \"type\"", source, object.Path());
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        std::unique_ptr<Component> component = ComponentRegistry::Create(type);
        if (!component) {
            Log::Error("Template: {}: {}: unknown component type \"{}\"", source, object.Path(),
                       type);
            continue;
        }
        // Keeps pointers to source, object and type rather than copies, so all three have to
        // outlive it; type is declared before it for that reason.
        TemplateFields settings(entry, source, object, &type);
        settings.Ignore("type");
        component->SetEnabled(settings.Bool("enabled", true));
        // Load runs before the component is attached, so inside Load a component names its place
        // through the fields' Context() and not through its object. ReportUnknown has to follow
        // Load, which marks the keys it reads.
        component->Load(settings);
        settings.ReportUnknown();
        object.AttachComponent(std::move(component));
    }
}

// Each null return comes before this node has an object, so a failed node leaves nothing half
// built. Its caller drops it and goes on with the siblings.
GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& source,
                  const std::string& defaultName, int depth) {
    if (!node.is_object()) {
        Log::Error("Template: {}: an object node should be a JSON object", source);
        return nullptr;
    }
    if (depth > kMaxNesting) {
        Log::Error("Template: {}: templates nest deeper than {} (a template that includes itself?)",
                   source, kMaxNesting);
        return nullptr;
    }
    GameObject* object = nullptr;
    const auto nested = node.find("template");
    if (nested != node.end()) {
        if (!nested->is_string()) {
            Log::Error("Template: {}: \"template\" should be a resource path", source);
            return nullptr;
        }
        const std::string path = nested->get<std::string>();
        auto doc = Engine::Current().GetResources().LoadTemplate(path);
        if (!doc) return nullptr;
        object = Build(*doc, parent, path, LastSegment(path), depth + 1);
        if (!object) return nullptr;
    } else {
        object = GameObject::Create(defaultName, parent);
    }
    if (auto name = node.find("name"); name != node.end() && name->is_string()) {
        object->SetName(name->get<std::string>());
    }

    TemplateFields fields(node, source, *object);
    fields.Ignore("name");
    fields.Ignore("template");
    if (fields.Has("tag")) object->SetTag(fields.String("tag", object->Tag()));
    // The object's present value is the fallback, so a key this node leaves out keeps what the
    // nested template set. Position and scale work the same way.
    object->SetLayer(fields.Int("layer", object->Layer()));
    // Direct assignment: nothing has woken yet, so there is nobody to notify.
    if (fields.Has("active")) object->SetActive(fields.Bool("active", true));
    Transform& t = object->transform();
    t.SetLocalPosition(fields.Vec3("position", t.LocalPosition()));
    if (fields.Has("rotation")) t.SetLocalEulerAngles(fields.Vec3("rotation", {0, 0, 0}));
    t.SetLocalScale(fields.Vec3("scale", t.LocalScale()));

    // Components load before this node's own children are built, so looking up those children has
    // to wait until Awake.
    AddComponents(*object, fields, source);

    if (const nlohmann::json* children = fields.Raw("children")) {
        if (!children->is_array()) {
            Log::Error("Template: {}: {}: \"children\" should be a list", source, object->Path());
        } else {
            for (const auto& child : *children) Build(child, object, source, "GameObject", depth);
        }
    }
    fields.ReportUnknown();
    return object;
}
}  // namespace

GameObject* TemplateLoader::Instantiate(const nlohmann::json& node, GameObject* parent,
                                        const std::string& source,
                                        const std::optional<TemplatePose>& pose) {
    Engine& engine = Engine::Current();
    engine.SuspendAwake();
    GameObject* root = Build(node, parent, source, LastSegment(source), 0);
    // Set while Awake is still suspended, so components wake at the final pose. The template's
    // scale stays.
    if (root && pose) {
        root->transform().SetLocalPosition(pose->position);
        root->transform().SetLocalRotation(MathUtil::Euler(pose->eulerDegrees));
    }
    engine.ResumeAwake();
    // Awake can still be suspended here when a caller suspended it too; the notification is then
    // not sent from this call.
    if (root && !engine.AwakeSuspended() && root->ActiveInHierarchy()) {
        GameObject::NotifyActivation(root, true);
    }
    return root;
}

bool TemplateLoader::ValidateScene(const nlohmann::json& doc, const std::string& source) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error("Template: {}: a scene needs an \"objects\" list", source);
        return false;
    }
    return true;
}

// Expects a document that passed ValidateScene, as "objects" is read unchecked. Each top-level
// node is a separate Instantiate, so unless Awake is already suspended, one object can wake before
// the next is built.
void TemplateLoader::InstantiateScene(const nlohmann::json& doc, Scene& scene,
                                      const std::string& source) {
    for (const auto& node : doc["objects"]) Instantiate(node, &scene.Root(), source);
}
