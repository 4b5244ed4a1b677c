#pragma once
// ProtectedStore: secrets (the session token) kept in Prefs encrypted at rest.
//
// A value is sealed with AES-256-GCM under a per-installation key and stored as text
// ("pv1:" + Base64 of nonce, ciphertext and tag); the preference key is bound in as associated
// data, so a sealed value copied under another key does not open. The key is 32 random bytes in
// a file only the user can read (mode 0600), beside the open Prefs file ("protected.key"), or at
// the path given to SetKeyFile. With the in-memory Prefs store the key lives in memory too.
//
// Reading a value that is not sealed returns it as it stands (values written before protection
// existed) and seals it in place. A sealed value that does not open (key file lost or replaced,
// tampering) logs one warning and reads as missing: the caller signs in again, nothing crashes.
// Main thread only, like Prefs.
#include <optional>
#include <string>
#include <string_view>

class ProtectedStore {
public:
    // Overrides where the key file lives; empty restores the default beside the Prefs file.
    static void SetKeyFile(std::string path);
    // The key file currently in use; empty while the key lives in memory.
    static std::string KeyFile();

    // False (one error logged) when the value could not be sealed or written.
    [[nodiscard]] static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, const std::string& fallback = "");

    // The sealing itself, with `context` as associated data.
    static std::optional<std::string> Seal(std::string_view plain, std::string_view context);
    static std::optional<std::string> Unseal(std::string_view sealed, std::string_view context);
    static bool IsSealed(std::string_view stored);

    // Forgets the cached key and the override (tests).
    static void Reset();
};
