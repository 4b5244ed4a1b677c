#pragma once
// DevServerSettings: everything the development game server is told: where it listens, where it
// keeps its data and certificate, the app id and secret it checks signatures with, the
// development identity tokens it accepts, its gift codes and its legal documents.
// Read from a JSON settings file, then overridden by command-line options. Nothing secret is
// built in: without an app secret the server refuses to start.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DevIdentity {
    std::string idToken;  // the development identity token a client presents
    std::string userId;
    std::string displayName;
};

struct DevGiftCode {
    std::string code;  // matched ignoring case
    nlohmann::json reward;
};

struct DevServerSettings {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port (printed when ready)
    std::string dataFile = ":memory:";
    std::string certFile;  // generated with keyFile when both are missing
    std::string keyFile;
    std::string appId;
    std::string appSecret;
    int64_t timestampWindowSeconds = 300;
    int64_t tokenLifetimeSeconds = 7200;
    std::size_t maxSaveBytes = 1 << 20;
    // The first this many cloud uploads answer HTTP 503 on purpose (to try the game's retries).
    int saveFailures = 0;
    std::vector<DevIdentity> identities;
    // Inline codes, then those of `giftCodeFile` (a JSON array of {"code", "reward"} relative to
    // the settings file) that are not listed inline.
    std::vector<DevGiftCode> giftCodes;
    // Legal documents: the current policy version and one bundle per locale. A bundle that has a
    // "policy_set_id" is served with the policy version in its place (when set), so a new
    // version asks every player for consent again. Bundles come from `legal.directory` (one
    // "<locale>.json" per locale, relative to the settings file) and from `legal.bundles`, which
    // win.
    std::string policyVersion;
    std::string defaultLocale = "en-US";
    std::map<std::string, nlohmann::json> legalBundles;
    // How the legal bundle fails on purpose: "" (it does not), "http_error" (HTTP 503 with a
    // plain-text body) or "not_json" (HTTP 200 with a body that is not JSON).
    std::string legalFailure;

    // Reads a settings file; false with `error` set when it cannot be read or decoded.
    bool LoadFile(const std::string& path, std::string& error);
    // Applies command-line options (after any --config file); false with `error` on a bad one.
    bool ApplyArguments(int argc, char** argv, std::string& error);
    // What is still missing before the server can start; empty when ready.
    std::string Validate() const;

    static const char* Usage();

private:
    bool LoadLegalDirectory(const std::string& directory, std::string& error);
    bool LoadGiftCodeFile(const std::string& file, std::string& error);
};
