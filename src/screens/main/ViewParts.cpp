/*
 * Looks up parts below one root object and reads or writes their text, sprites, fill and position.
 * Lookups need an instance, since they use its root and template path; the readers and writers are
 * static and work on whatever part they are handed. Writers fetch the component they need on each
 * call and skip the write when it is missing, while readers return a neutral value instead. Where
 * a part can carry a shell component and a plain one, the shell component is tried first and the
 * plain one is only a fallback.
 */
#include "screens/main/ViewParts.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"

ViewParts::ViewParts(GameObject& root, std::string templatePath)
    : root(&root), templatePath(std::move(templatePath)) {}

GameObject* ViewParts::FindOptional(const std::string& path) const {
    // The root is held by handle and fetched on each lookup, so a root that is gone gives null
    // here instead of a stale pointer.
    GameObject* r = root.Get();
    return r ? r->FindChild(path) : nullptr;
}

GameObject* ViewParts::Find(const std::string& path) const {
    GameObject* part = FindOptional(path);
    if (!part) Log::Warning("{}: the template has no \"{}\"", templatePath, path);
    return part;
}

void ViewParts::Show(GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

// Reads the part's own active flag, so a part under an inactive parent can still count as shown.
bool ViewParts::Shown(const GameObject* part) {
    return part && part->ActiveSelf();
}

void ViewParts::SetText(GameObject* part, const std::string& text) {
    if (!part) return;
    if (TextSet* ts = part->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = part->GetComponent<Text>())
        t->SetText(text);
}

void ViewParts::SetKeyText(GameObject* part, const std::string& key, const std::string& appended) {
    if (!part) return;
    if (TextSet* ts = part->GetComponent<TextSet>())
        ts->SetText(key, appended);
    else if (Text* t = part->GetComponent<Text>())
        t->SetText(ConfigCtrl::GetStringByKey(key) + appended);
}

void ViewParts::SetFormat(GameObject* part, const std::string& key,
                          const std::vector<std::string>& values) {
    if (!part) return;
    if (TextSet* ts = part->GetComponent<TextSet>())
        ts->SetText(key, values);
    else
        SetText(part, ConfigCtrl::GetFormatString(key, values));
}

std::string ViewParts::ShownText(const GameObject* part) {
    if (!part) return "";
    if (const TextSet* ts = part->GetComponent<TextSet>()) return ts->ShownText();
    if (const Text* t = part->GetComponent<Text>()) return t->GetText();
    return "";
}

// Measures the text the part holds now, so call it after the text is written and again after each
// change.
void ViewParts::FitTextWidth(GameObject* part) {
    if (!part) return;
    if (TextSet* ts = part->GetComponent<TextSet>()) {
        ts->SetPreferredWidth();
    } else if (Text* t = part->GetComponent<Text>()) {
        if (RectTransform* rt = part->GetComponent<RectTransform>())
            rt->SetSizeDelta({t->PreferredWidth(), rt->SizeDelta().y});
    }
}

void ViewParts::SetAtlasSprite(GameObject* part, const std::string& name) {
    if (!part) return;
    if (UIImageSpriteSet* set = part->GetComponent<UIImageSpriteSet>())
        set->SetSpriteName(name);
    else if (Image* img = part->GetComponent<Image>())
        img->SetSpritePath("Sprite/Sprite/" + name);
}

void ViewParts::SetPicture(GameObject* part, const std::string& path, bool native) {
    Image* img = part ? part->GetComponent<Image>() : nullptr;
    if (!img) return;
    // The size is touched only after the new sprite was set, so a failed load does not resize the
    // part.
    if (img->SetSpritePath(path) && native) img->SetNativeSize();
}

bool ViewParts::SetSpritePath(GameObject* part, const std::string& path) {
    // Checking existence first keeps a missing picture from reaching the Image, which is left as
    // it was. False also covers a null part and, below, one without an Image.
    if (!part || !Resources::Exists(path)) return false;
    Image* img = part->GetComponent<Image>();
    return img && img->SetSpritePath(path);
}

void ViewParts::SetFill(GameObject* part, float amount) {
    if (Image* img = part ? part->GetComponent<Image>() : nullptr) img->SetFillAmount(amount);
}

float ViewParts::Fill(const GameObject* part) {
    const Image* img = part ? part->GetComponent<Image>() : nullptr;
    // 0 also stands for a missing part or Image, so it does not prove that a bar is empty.
    return img ? img->FillAmount() : 0.0f;
}

void ViewParts::SetAnchored(GameObject* part, glm::vec2 position) {
    if (RectTransform* rt = part ? part->GetComponent<RectTransform>() : nullptr)
        rt->SetAnchoredPosition(position);
}

glm::vec2 ViewParts::Anchored(const GameObject* part) {
    const RectTransform* rt = part ? part->GetComponent<RectTransform>() : nullptr;
    // A missing part reads as (0, 0), the same as one placed at its anchor.
    return rt ? rt->AnchoredPosition() : glm::vec2(0);
}

RectTransform* ViewParts::Rect(GameObject* part) {
    return part ? part->GetComponent<RectTransform>() : nullptr;
}
