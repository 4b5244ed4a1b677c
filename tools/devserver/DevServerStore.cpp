/*
 * Keeps users, sessions, nonces, saves and gift-code redemptions in SQLite tables reached through
 * one connection. Open has to succeed first, because it sets the handle and creates the tables the
 * other methods query. Each of those takes the mutex, prepares its statements, binds values by
 * position and steps them. The rules on duplicates rest on primary keys: a second insert of a
 * nonce, token hash or redemption is refused, while a repeated user or save is updated in place.
 */
#include "DevServerStore.h"

namespace {

// Owns one prepared statement for the length of a scope. If the SQL cannot be prepared the pointer
// stays null, Bind does nothing and Step answers SQLITE_ERROR, so callers need to check only the
// step result.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt); }
    bool Ok() const { return stmt != nullptr; }
    Statement& Bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive this call.
        // Parameter indexes count from 1, but the columns read by Text count from 0.
        if (stmt)
            sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (stmt) sqlite3_bind_int64(stmt, index, value);
        return *this;
    }
    int Step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
    std::string Text(int column) const {
        // Needs a current row, so call it only after Step gave SQLITE_ROW. The text is fetched
        // before its byte count because fetching may convert the value; a NULL column becomes an
        // empty string.
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                 : std::string();
    }

private:
    sqlite3_stmt* stmt = nullptr;
};

}  // namespace

DevServerStore::~DevServerStore() {
    // Closing a null handle does nothing, so a store that was never opened can be destroyed too.
    sqlite3_close(db);
}

bool DevServerStore::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Takes no lock, so it must finish before other threads use the store.
bool DevServerStore::Open(const std::string& file, std::string& error) {
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        error = "cannot open database " + file + ": " + sqlite3_errmsg(db);
        return false;
    }
    // When another connection holds a lock, a statement retries for up to 2000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(db, 2000);
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS users(user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL,"
        " accepted_policy TEXT NOT NULL DEFAULT '');"
        "CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS nonces(nonce TEXT PRIMARY KEY, used_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS saves(user_id TEXT NOT NULL, key TEXT NOT NULL,"
        " value TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY(user_id, key));"
        "CREATE TABLE IF NOT EXISTS redemptions(user_id TEXT NOT NULL, code TEXT NOT NULL,"
        " redeemed_at INTEGER NOT NULL, PRIMARY KEY(user_id, code));";
    if (!Exec(schema)) {
        error = std::string("cannot create tables: ") + sqlite3_errmsg(db);
        return false;
    }
    return true;
}

std::optional<DevServerStore::User> DevServerStore::UpsertUser(const std::string& userId,
                                                               const std::string& displayName) {
    std::lock_guard lock(mutex);
    User user;
    user.userId = userId;
    {
        // The inner block finalizes this read before the write below begins.
        Statement find(db, "SELECT display_name, accepted_policy FROM users WHERE user_id = ?");
        find.Bind(1, userId);
        int rc = find.Step();
        if (rc == SQLITE_ROW) {
            user.displayName = find.Text(0);
            user.acceptedPolicy = find.Text(1);
        } else if (rc == SQLITE_DONE) {
            user.isNew = true;
        } else {
            return std::nullopt;
        }
    }
    // An empty name keeps the stored one: with "Ann" on record, signing in with "" writes "Ann"
    // back. A new user without a name is stored with an empty one, as the column refuses NULL.
    if (!displayName.empty()) user.displayName = displayName;
    // The conflict branch sets only the display name, so the accepted policy survives later
    // sign-ins.
    Statement put(db,
                  "INSERT INTO users(user_id, display_name) VALUES(?, ?) "
                  "ON CONFLICT(user_id) DO UPDATE SET display_name = excluded.display_name");
    put.Bind(1, userId).Bind(2, user.displayName);
    if (put.Step() != SQLITE_DONE) return std::nullopt;
    return user;
}

// True means the update ran, which includes matching no row when the user id is unknown.
bool DevServerStore::SetAcceptedPolicy(const std::string& userId, const std::string& policy) {
    std::lock_guard lock(mutex);
    Statement s(db, "UPDATE users SET accepted_policy = ? WHERE user_id = ?");
    s.Bind(1, policy).Bind(2, userId);
    return s.Step() == SQLITE_DONE;
}

// The insert itself is the check, so two requests with the same nonce cannot both succeed. A
// database error also gives false, the same answer as a used nonce.
bool DevServerStore::ClaimNonce(const std::string& nonce, int64_t now) {
    std::lock_guard lock(mutex);
    Statement s(db, "INSERT INTO nonces(nonce, used_at) VALUES(?, ?)");
    s.Bind(1, nonce).Bind(2, now);
    return s.Step() == SQLITE_DONE;
}

bool DevServerStore::AddSession(const std::string& tokenHash, const std::string& userId,
                                int64_t expiresAt) {
    std::lock_guard lock(mutex);
    Statement s(db, "INSERT INTO sessions(token_hash, user_id, expires_at) VALUES(?, ?, ?)");
    s.Bind(1, tokenHash).Bind(2, userId).Bind(3, expiresAt);
    return s.Step() == SQLITE_DONE;
}

std::optional<std::string> DevServerStore::SessionUser(const std::string& tokenHash, int64_t now) {
    std::lock_guard lock(mutex);
    // The expiry second is already too late: a session with expires_at 7200 is found at 7199 but
    // not at 7200.
    Statement s(db, "SELECT user_id FROM sessions WHERE token_hash = ? AND expires_at > ?");
    s.Bind(1, tokenHash).Bind(2, now);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Text(0);
}

bool DevServerStore::PutSave(const std::string& userId, const std::string& key,
                             const std::string& value, const std::string& updatedAt) {
    std::lock_guard lock(mutex);
    Statement s(db,
                "INSERT INTO saves(user_id, key, value, updated_at) VALUES(?, ?, ?, ?) "
                "ON CONFLICT(user_id, key) DO UPDATE SET value = excluded.value, "
                "updated_at = excluded.updated_at");
    s.Bind(1, userId).Bind(2, key).Bind(3, value).Bind(4, updatedAt);
    return s.Step() == SQLITE_DONE;
}

std::optional<DevServerStore::Save> DevServerStore::GetSave(const std::string& userId,
                                                            const std::string& key) {
    std::lock_guard lock(mutex);
    Statement s(db, "SELECT value, updated_at FROM saves WHERE user_id = ? AND key = ?");
    s.Bind(1, userId).Bind(2, key);
    // A missing save and a failed query both come back as nullopt.
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return Save{s.Text(0), s.Text(1)};
}

DevServerStore::RedeemOutcome DevServerStore::Redeem(const std::string& userId,
                                                     const std::string& code, int64_t now) {
    std::lock_guard lock(mutex);
    // The primary key makes the check and the insert one atomic step.
    Statement s(db, "INSERT INTO redemptions(user_id, code, redeemed_at) VALUES(?, ?, ?)");
    s.Bind(1, userId).Bind(2, code).Bind(3, now);
    int rc = s.Step();
    if (rc == SQLITE_DONE) return RedeemOutcome::Redeemed;
    // Only a constraint failure means the code was used before; other errors stay separate, so a
    // busy database is not reported as a spent code.
    if (rc == SQLITE_CONSTRAINT) return RedeemOutcome::AlreadyRedeemed;
    return RedeemOutcome::Failed;
}
