/*
 * Finds the parts of a screen and writes texts and pictures into them. Find logs a missing part
 * and returns null, and the static setters ignore null, so a screen can pass one result straight
 * to the other. Text goes to a TextSet if the object has one, otherwise to a plain Text.
 */
#include "screens/main/ScreenParts.h"

#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/TextSet.h"
#include "shell/UIImageSpriteSet.h"

ScreenParts::ScreenParts(GameObject& root, std::string templatePath)
    : root(root), templatePath(std::move(templatePath)) {}

GameObject* ScreenParts::Find(const std::string& path) const {
    GameObject* o = root.FindChild(path);
    if (!o) Log::Warning("{}: {} has no \"{}\"", root.Name(), templatePath, path);
    return o;
}

void ScreenParts::SetText(GameObject* o, const std::string& text) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(text, false);
    else if (Text* t = o->GetComponent<Text>())
        t->SetText(text);
}

// A TextSet receives the key itself; a plain Text receives only the string the key stands for at
// this moment.
void ScreenParts::SetKey(GameObject* o, const std::string& key) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(key, true);
    else
        SetText(o, ConfigCtrl::GetStringByKey(key));
}

// The appended part is added as it is, without a lookup: a key that reads "Level " with "3"
// appended shows "Level 3" in a plain Text.
void ScreenParts::SetKey(GameObject* o, const std::string& key, const std::string& appended) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>())
        ts->SetText(key, appended);
    else
        SetText(o, ConfigCtrl::GetStringByKey(key) + appended);
}

void ScreenParts::SetFormat(GameObject* o, const std::string& key,
                            const std::vector<std::string>& values) {
    if (!o) return;
    if (TextSet* ts = o->GetComponent<TextSet>()) {
        ts->SetText(key, values);
        return;
    }
    SetText(o, ConfigCtrl::GetFormatString(key, values));
}

// Looks in the same order as the setters. An empty result can also mean a null object or one
// without a text component.
std::string ScreenParts::ShownText(const GameObject* o) {
    if (!o) return "";
    if (const TextSet* ts = o->GetComponent<TextSet>()) return ts->ShownText();
    if (const Text* t = o->GetComponent<Text>()) return t->GetText();
    return "";
}

// Takes a bare sprite name; an object with only an Image gets it joined to the default atlas path.
void ScreenParts::SetSprite(GameObject* o, const std::string& name) {
    if (!o) return;
    if (auto* set = o->GetComponent<UIImageSpriteSet>())
        set->SetSpriteName(name);
    else if (auto* image = o->GetComponent<Image>())
        image->SetSpritePath(std::string(SpriteAtlas::kDefaultPath) + "/" + name);
}

// Takes a full path, unlike SetSprite. Checking that it exists first leaves the current picture
// alone when the new one is missing, and false tells the caller to choose something else.
bool ScreenParts::SetSpritePath(GameObject* o, const std::string& path) {
    if (!o || !Resources::Exists(path)) return false;
    auto* image = o->GetComponent<Image>();
    return image && image->SetSpritePath(path);
}

void ScreenParts::SetActive(GameObject* o, bool active) {
    // Acts only on a real change, so callers may repeat the same state freely.
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

RectTransform* ScreenParts::Rect(GameObject* o) {
    return o ? o->GetComponent<RectTransform>() : nullptr;
}
