/*
 * Builds the server's settings from a JSON file and command-line options. ApplyArguments walks the
 * options and calls LoadFile for --config, which in turn pulls in the gift code file and the legal
 * directory. Each source writes over the values already held, so the order of sources decides the
 * result. Loaders return false and put a message in error; Validate then checks the finished
 * settings.
 */
#include "DevServerSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A value of the wrong type is treated like a missing one. LoadFile passes the current member as
// fallback, so absent keys leave earlier settings untouched.
std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

// Accepts only JSON integers: 80 is taken, while 80.5 and "80" give the fallback.
template <typename Int>
Int Num(const nlohmann::json& j, const char* key, Int fallback) {
    auto it = j.find(key);
    return (it != j.end() && it->is_number_integer()) ? it->get<Int>() : fallback;
}

}  // namespace

// Lays the file over the present settings. A false return can leave some fields already changed,
// because members are assigned before the gift code file and legal directory are read.
bool DevServerSettings::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read settings file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "settings file " + path + " is not a JSON object";
        return false;
    }
    host = Str(j, "host", host);
    port = Num(j, "port", port);
    dataFile = Str(j, "dataFile", dataFile);
    certFile = Str(j, "certFile", certFile);
    keyFile = Str(j, "keyFile", keyFile);
    appId = Str(j, "appId", appId);
    appSecret = Str(j, "appSecret", appSecret);
    timestampWindowSeconds = Num(j, "timestampWindowSeconds", timestampWindowSeconds);
    tokenLifetimeSeconds = Num(j, "tokenLifetimeSeconds", tokenLifetimeSeconds);
    maxSaveBytes = Num(j, "maxSaveBytes", maxSaveBytes);
    saveFailures = Num(j, "saveFailures", saveFailures);
    // Unlike the single values above, a list that is present replaces the earlier one entirely,
    // even when it is empty.
    if (auto it = j.find("identities"); it != j.end() && it->is_array()) {
        identities.clear();
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            DevIdentity id{Str(e, "id_token", ""), Str(e, "user_id", ""),
                           Str(e, "display_name", "")};
            // Both the token and the user id are required, and incomplete entries are dropped
            // without an error. The display name may be empty.
            if (!id.idToken.empty() && !id.userId.empty()) identities.push_back(id);
        }
    }
    if (auto it = j.find("giftCodes"); it != j.end() && it->is_array()) {
        giftCodes.clear();
        for (const auto& e : *it) {
            if (!e.is_object() || Str(e, "code", "").empty()) continue;
            // The reward may be any JSON value and becomes null when absent; RedeemCode passes it
            // on unchanged.
            giftCodes.push_back({Str(e, "code", ""), e.value("reward", nlohmann::json())});
        }
    }
    // Read after the inline list, so that LoadGiftCodeFile can see those codes and let them take
    // precedence.
    if (std::string file = Str(j, "giftCodeFile", ""); !file.empty()) {
        std::filesystem::path p(file);
        // Relative paths start at the settings file's folder, not the working directory:
        // "codes.json" named in "conf/dev.json" means "conf/codes.json".
        if (p.is_relative()) p = std::filesystem::path(path).parent_path() / p;
        if (!LoadGiftCodeFile(p.string(), error)) return false;
    }
    if (auto it = j.find("legal"); it != j.end() && it->is_object()) {
        policyVersion = Str(*it, "policyVersion", policyVersion);
        defaultLocale = Str(*it, "defaultLocale", defaultLocale);
        legalFailure = Str(*it, "failure", legalFailure);
        // Any legal object discards the bundles loaded before, even if it names no directory or
        // bundles, while its missing text fields keep their old values.
        legalBundles.clear();
        if (std::string dir = Str(*it, "directory", ""); !dir.empty()) {
            std::filesystem::path p(dir);
            if (p.is_relative()) p = std::filesystem::path(path).parent_path() / p;
            if (!LoadLegalDirectory(p.string(), error)) return false;
        }
        // Handled after the directory, so an inline bundle replaces a file bundle of the same
        // name.
        if (auto b = it->find("bundles"); b != it->end() && b->is_object()) {
            for (auto e = b->begin(); e != b->end(); ++e) {
                if (e->is_object()) legalBundles[e.key()] = *e;
            }
        }
    }
    return true;
}

// Adds to giftCodes without clearing it. A code that is already listed is skipped, and since the
// list grows during the loop, the first of two duplicates within the file wins too.
bool DevServerSettings::LoadGiftCodeFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the gift code file " + file;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json codes = nlohmann::json::parse(text.str(), nullptr, false);
    if (codes.is_discarded() || !codes.is_array()) {
        error = "gift code file " + file + " is not a JSON array";
        return false;
    }
    for (const auto& e : codes) {
        if (!e.is_object() || Str(e, "code", "").empty()) continue;
        const std::string code = Str(e, "code", "");
        bool listed = false;
        for (const DevGiftCode& g : giftCodes) {
            // The sizes must be compared first, because this form of std::equal reads as many
            // characters from the second string as the first one has. Ignoring case agrees with
            // RedeemCode, where "ABC" and "abc" are the same code.
            if (g.code.size() == code.size() &&
                std::equal(code.begin(), code.end(), g.code.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                }))
                listed = true;
        }
        if (!listed) giftCodes.push_back({code, e.value("reward", nlohmann::json())});
    }
    return true;
}

bool DevServerSettings::LoadLegalDirectory(const std::string& directory, std::string& error) {
    std::error_code ec;
    // With an error code the iterator does not throw when the directory cannot be opened. It
    // equals the end iterator, the loop is skipped and the check after it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the text empty, which does not parse, so it ends in
        // the error below.
        nlohmann::json bundle = nlohmann::json::parse(text.str(), nullptr, false);
        if (bundle.is_discarded() || !bundle.is_object()) {
            error = "legal bundle " + entry.path().string() + " is not a JSON object";
            return false;
        }
        // The file name without its extension is the locale, so "fr-CA.json" is stored as "fr-CA".
        legalBundles[entry.path().stem().string()] = std::move(bundle);
    }
    if (ec) {
        error = "cannot read the legal directory " + directory;
        return false;
    }
    return true;
}

// Options take effect from left to right and the last one wins. After "--port 1 --config f", a
// port in f replaces the 1; in the other order the option wins.
bool DevServerSettings::ApplyArguments(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference and moves it on, so the outer loop does not read the value as an
        // option. The next argument is taken as it is, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--config") {
            if (!value(v) || !LoadFile(v, error)) return false;
        } else if (arg == "--host") {
            if (!value(host)) return false;
        } else if (arg == "--port") {
            if (!value(v)) return false;
            try {
                port = std::stoi(v);
            } catch (...) {
                error = "bad --port " + v;
                return false;
            }
        } else if (arg == "--data") {
            if (!value(dataFile)) return false;
        } else if (arg == "--cert") {
            if (!value(certFile)) return false;
        } else if (arg == "--key") {
            if (!value(keyFile)) return false;
        } else if (arg == "--app-id") {
            if (!value(appId)) return false;
        } else if (arg == "--app-secret-file") {
            // A file rather than the value itself, so the secret never shows in a process list.
            if (!value(v)) return false;
            std::ifstream in(v);
            // Only the first line is used, without its newline. An empty file makes getline fail
            // and is reported like an unreadable one.
            if (!in || !std::getline(in, appSecret)) {
                error = "cannot read the app secret from " + v;
                return false;
            }
        } else if (arg == "--token-lifetime") {
            if (!value(v)) return false;
            try {
                tokenLifetimeSeconds = std::stoll(v);
            } catch (...) {
                error = "bad --token-lifetime " + v;
                return false;
            }
        } else if (arg == "--policy-version") {
            if (!value(policyVersion)) return false;
        } else if (arg == "--legal-failure") {
            if (!value(legalFailure)) return false;
            // An empty value is allowed and switches off a failure mode set by an earlier settings
            // file.
            if (legalFailure != "http_error" && legalFailure != "not_json" &&
                !legalFailure.empty()) {
                error = "bad --legal-failure " + legalFailure + " (http_error or not_json)";
                return false;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Help travels through the error path, so a false return does not always mean bad
            // input; the text to show is in error.
            error = Usage();
            return false;
        } else {
            error = "unknown option " + arg + "\n" + Usage();
            return false;
        }
    }
    return true;
}

// Returns the first problem found, or an empty string when there is none. Call it after all
// sources are applied, since a later option may supply a value the file lacks.
std::string DevServerSettings::Validate() const {
    if (appId.empty()) return "appId is not set (settings file or --app-id)";
    if (appSecret.empty()) return "appSecret is not set (settings file or --app-secret-file)";
    if (certFile.empty() || keyFile.empty()) return "certFile and keyFile are not set";
    // Both ends pass, so 0 and 65535 are accepted.
    if (port < 0 || port > 65535) return "port out of range";
    return {};
}

const char* DevServerSettings::Usage() {
    return "usage: buspier-devserver [--config FILE] [--host ADDR] [--port N] [--data FILE]\n"
           "                         [--cert FILE --key FILE] [--app-id ID]\n"
           "                         [--app-secret-file FILE] [--token-lifetime SECONDS]\n"
           "                         [--policy-version V] [--legal-failure http_error|not_json]\n";
}
