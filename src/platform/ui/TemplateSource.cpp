/*
 * Copies an object by instantiating the template path stored on it, then laying the original's
 * name, rectangle and local transform over the result.
 */
#include "platform/ui/TemplateSource.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/RectTransform.h"

GameObject* TemplateSource::Copy(const GameObject& original, GameObject* parent) {
    const TemplateSource* source = original.GetComponent<TemplateSource>();
    if (!source || source->path.empty()) {
        Log::Error("TemplateSource: {} says nothing of its template; it cannot be copied",
                   original.Path());
        return nullptr;
    }
    GameObject* copy = Resources::Instantiate(source->path, parent);
    // Nothing is logged here when the template cannot be built, so callers must check for null.
    if (!copy) return nullptr;
    copy->SetName(original.Name());
    const RectTransform* from = RectTransform::Of(original);
    // The rectangle is carried over only when both objects have one; the transform below is set
    // either way.
    if (RectTransform* to = RectTransform::Of(*copy); from && to) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetSizeDelta(from->SizeDelta());
    }
    const Transform& t = original.transform();
    copy->transform().SetLocalPosition(t.LocalPosition());
    copy->transform().SetLocalRotation(t.LocalRotation());
    copy->transform().SetLocalScale(t.LocalScale());
    return copy;
}

void TemplateSource::Load(TemplateFields& fields) {
    path = fields.String("path", path);
}
