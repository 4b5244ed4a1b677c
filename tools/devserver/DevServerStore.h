#pragma once
// DevServerStore: the development server's data in one SQLite database: users and the policy
// version each accepted, sessions (only a SHA-256 of each bearer token is kept), used sign-in
// nonces, cloud saves per user and key, and gift-code redemptions (one per user and code).
// Every statement is prepared with bound parameters. Safe to call from the HTTP worker
// threads: one mutex serializes all access. Failures return false / nullopt.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class DevServerStore {
public:
    ~DevServerStore();
    bool Open(const std::string& file, std::string& error);

    struct User {
        std::string userId;
        std::string displayName;
        std::string acceptedPolicy;
        bool isNew = false;
    };
    // Creates the user on first sign-in; updates the display name when one is given.
    std::optional<User> UpsertUser(const std::string& userId, const std::string& displayName);
    bool SetAcceptedPolicy(const std::string& userId, const std::string& policy);

    // False when the nonce was used before (it is recorded either way).
    bool ClaimNonce(const std::string& nonce, int64_t now);

    bool AddSession(const std::string& tokenHash, const std::string& userId, int64_t expiresAt);
    // The user of an unexpired session.
    std::optional<std::string> SessionUser(const std::string& tokenHash, int64_t now);

    bool PutSave(const std::string& userId, const std::string& key, const std::string& value,
                 const std::string& updatedAt);
    struct Save {
        std::string value;
        std::string updatedAt;
    };
    std::optional<Save> GetSave(const std::string& userId, const std::string& key);

    enum class RedeemOutcome { Redeemed, AlreadyRedeemed, Failed };
    RedeemOutcome Redeem(const std::string& userId, const std::string& code, int64_t now);

private:
    bool Exec(const char* sql);
    sqlite3* db = nullptr;
    std::mutex mutex;
};
