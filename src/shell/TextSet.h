#pragma once
// TextSet: the text component of every screen. It shows a localization key's text (or a
// literal), optionally followed by an appended string or filled with format values, and
// refreshes itself when the language changes (only texts shown through a key: literals stay).
// It re-applies its text each time its element is shown, so an element created hidden shows
// its key's text when it first appears. Template keys: StrKey, UseKey, setPreferredWidth.
// The language callback is owned here and removed when the component is destroyed.
// Lives on the element with the Text; main thread only.
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Text;

class TextSet : public Component {
public:
    std::string StrKey;
    bool UseKey = false;
    std::string addStr;
    bool isFormat = false;
    std::vector<std::string> formatValue;
    bool setPreferredWidth = false;
    std::shared_ptr<std::function<void()>> action;

    // Form 1: the text unchanged, or with `useKey` the text of that key.
    void SetText(const std::string& text, bool useKey);
    // Form 2: the key's text followed by `appended`.
    void SetText(const std::string& key, const std::string& appended);
    void SetText(const std::string& key, const char* appended) {
        SetText(key, std::string(appended));
    }
    // Form 3: the key's text with {0}, {1}, ... replaced by `values`.
    void SetText(const std::string& key, const std::vector<std::string>& values);
    // Width = the text's preferred width (height kept); deferred until the text exists.
    void SetPreferredWidth();
    // What the element shows now.
    std::string ShownText() const;

    const char* TypeName() const override { return "TextSet"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Text* TextElement() const;
    void Show(const std::string& s);
    // Re-shows the keyed forms; with `literalToo` a literal text as well.
    void Reapply(bool literalToo);
    void Register();
    void ApplyPendingWidth();

    bool widthPending = false;
};
