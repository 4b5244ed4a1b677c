// ConfigCtrl's text half: the string table of the current language and the callbacks that
// refresh shown texts when the language changes.
#include "config/ConfigCtrl.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {
// Returned by reference, so SetStoredLanguageSource writes the very pointer that GetStringByKey
// reads; it is null until a source is set.
LocalizationType (*&StoredLanguageSource())() {
    static LocalizationType (*source)() = nullptr;
    return source;
}
}  // namespace

// Matters only if it runs before GetStringByKey's single automatic load; with no source, that load
// uses ENG.
bool ConfigCtrl::SetStoredLanguageSource(LocalizationType (*source)()) {
    StoredLanguageSource() = source;
    return true;
}

// On false the string table is untouched and no callback has run.
bool ConfigCtrl::SetLocalizationKeys(LocalizationType type) {
    state.curLocalizationType = type;
    const std::string path = "Config/Localizations/" + EnumName(type);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("ConfigCtrl: language file {} not found; keeping the current texts", path);
        return false;
    }
    // Filled aside: a value that is not a string makes get throw halfway, and must not leave a
    // half-replaced table.
    std::map<std::string, std::string, std::less<>> keys;
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        // Without this check an empty array, [], would pass as a language with no texts.
        if (!doc.is_object())
            throw nlohmann::json::type_error::create(302, "language file is not an object", &doc);
        for (auto it = doc.begin(); it != doc.end(); ++it)
            keys.emplace(it.key(), it.value().get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        Log::Error("ConfigCtrl: {} is malformed: {}", path, e.what());
        return false;
    }
    // Replaced before the callbacks run, since they may fetch texts through GetStringByKey.
    state.LocalizationKeys = std::move(keys);

    // Read the list afresh at every step: a callback may register another one, which runs too.
    for (size_t i = 0; i < state.LocalizationCallBacks.size(); ++i) {
        // The locked pointer keeps the function alive while it runs, even if the callback drops
        // its last other owner.
        std::shared_ptr<std::function<void()>> cb = state.LocalizationCallBacks[i].lock();
        if (cb && *cb) (*cb)();
    }
    // Dead entries go after the loop, because erasing inside it would shift the indices.
    std::erase_if(state.LocalizationCallBacks, [](const auto& w) { return w.expired(); });
    return true;
}

std::string ConfigCtrl::GetStringByKey(const std::string& key) {
    // The flag is set before the load because callbacks run by that load may come back here; with
    // a table still empty they would load again without end.
    if (state.LocalizationKeys.empty() && !state.languageAutoLoadTried) {
        // Tried once: with the language file missing, every later lookup would otherwise
        // retry the disk and log again.
        state.languageAutoLoadTried = true;
        SetLocalizationKeys(StoredLanguageSource() ? StoredLanguageSource()()
                                                   : LocalizationType::ENG);
    }
    auto it = state.LocalizationKeys.find(key);
    if (it != state.LocalizationKeys.end()) return it->second;
    Log::Error("ConfigCtrl: language {} has no text for key \"{}\"",
               EnumName(state.curLocalizationType), key);
    return key;
}

// With values {"A","B"}, "{1}-{0}-{2}" gives "B-A-{2}": a placeholder past the values stays as
// text.
std::string ConfigCtrl::GetFormatString(const std::string& key,
                                        const std::vector<std::string>& values) {
    const std::string text = GetStringByKey(key);
    // One pass, so a value that itself looks like a placeholder is never filled again.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            // One to three digits: "{123}" has close - i = 4 and passes, "{1234}" has 5 and is
            // copied as text. The limit also keeps std::stoul from overflowing.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                const std::string digits = text.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const size_t n = std::stoul(digits);
                    if (n < values.size()) {
                        out += values[n];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Only the brace is copied on a mismatch, so "{{0}}" still fills its inner placeholder.
        out += text[i++];
    }
    return out;
}

// The list holds weak references, so the caller must keep callBack alive. Adding null or a
// duplicate changes nothing.
void ConfigCtrl::SetLocalizationCallBacks(const LocalizationCallBack& callBack, bool add) {
    auto& list = state.LocalizationCallBacks;
    // Expired entries are skipped, or removing a null callBack would match one of them.
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& w) { return !w.expired() && w.lock() == callBack; });
    if (add) {
        if (callBack && found == list.end()) list.push_back(callBack);
    } else if (found != list.end()) {
        list.erase(found);
    }
}

size_t ConfigCtrl::LocalizationCallBackCount() {
    size_t n = 0;
    for (const auto& w : state.LocalizationCallBacks) n += w.expired() ? 0 : 1;
    return n;
}
