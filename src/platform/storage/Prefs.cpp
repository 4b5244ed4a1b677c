#include "platform/storage/Prefs.h"

#include "platform/log/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
// The store keeps ints and texts in one table; a key holds one kind at a time, like the
// engine preferences the game was designed for: writing an int over a text replaces it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER, text_value TEXT) WITHOUT ROWID";

struct Store {
    sqlite3* db = nullptr;
    std::string file;
    std::string quarantined;
    // Prepared once per database: the game reads settings (sound, vibration) on every effect,
    // and compiling the SQL each time cost far more than the look-up.
    std::unordered_map<std::string_view, sqlite3_stmt*> statements;
    // Ints read back, keyed by name; nullopt for a key that holds no int. This process is the
    // store's only writer, so the copy stays exact as long as every write updates or drops it.
    // The settings switches (sound, vibration) are read on every effect, and each read through
    // SQLite cost far more than the effect itself.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::optional<int>, KeyHash, std::equal_to<>> ints;
    // Open batches; the transaction begins with the first and commits with the last.
    int batchDepth = 0;
};

Store& S() {
    static Store store;
    return store;
}

void CloseDb() {
    Store& s = S();
    if (s.db && s.batchDepth > 0) sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    s.batchDepth = 0;
    s.ints.clear();
    for (auto& [sql, stmt] : s.statements) sqlite3_finalize(stmt);
    s.statements.clear();
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.file.clear();
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error("Prefs: {} failed: {}", sql, err ? err : "?");
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Opens and checks a database file; the SQLite result of the first failing step.
int TryOpen(const std::string& file, sqlite3** out) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // NORMAL in WAL mode: each commit survives a killed process; only a power cut may lose
    // the very last commits, and never tears the file.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(check, 0);
            if (!text || std::string(reinterpret_cast<const char*>(text)) != "ok") rc = SQLITE_CORRUPT;
        }
        sqlite3_finalize(check);
    }
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return rc;
    }
    *out = db;
    return SQLITE_OK;
}

sqlite3* Db() {
    Store& s = S();
    if (!s.db) {
        sqlite3_open(":memory:", &s.db);
        Exec(s.db, kSchema);
    }
    return s.db;
}

// One use of a cached prepared statement; reset for the next use when it ends. `sql` must be a
// string literal: it keys the cache.
struct Statement {
    explicit Statement(const char* sql) {
        sqlite3* db = Db();
        sqlite3_stmt*& cached = S().statements[sql];
        if (!cached) sqlite3_prepare_v2(db, sql, -1, &cached, nullptr);
        stmt = cached;
    }
    ~Statement() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Bind(int i, std::string_view text) {
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int i, int value) { sqlite3_bind_int(stmt, i, value); }
    sqlite3_stmt* stmt = nullptr;
};

void ForgetInt(std::string_view key) {
    auto& ints = S().ints;
    if (auto it = ints.find(key); it != ints.end()) ints.erase(it);
}

bool Run(Statement& st, std::string_view what) {
    const int rc = sqlite3_step(st.stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        Log::Error("Prefs: {} failed: {}", what, sqlite3_errmsg(Db()));
        return false;
    }
    return true;
}
}  // namespace

PrefsOpenResult Prefs::Open(const std::string& file) {
    CloseDb();
    Store& s = S();
    s.quarantined.clear();
    std::error_code ec;
    const fs::path parent = fs::path(file).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    sqlite3* db = nullptr;
    int rc = TryOpen(file, &db);
    PrefsOpenResult result = PrefsOpenResult::Opened;
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) {
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        const std::string aside = file + ".corrupt-" + std::to_string(stamp);
        fs::rename(file, aside, ec);
        if (ec) {
            Log::Error("Prefs: {} is corrupt and could not be moved aside: {}", file, ec.message());
            return PrefsOpenResult::Failed;
        }
        // The write-ahead log belongs to the broken file; keep it beside it.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(file + suffix, ec)) fs::rename(file + suffix, aside + suffix, ec);
        }
        Log::Error("Prefs: {} is corrupt ({}); moved it to {} and started a fresh profile", file,
                   sqlite3_errstr(rc), aside);
        s.quarantined = aside;
        rc = TryOpen(file, &db);
        result = PrefsOpenResult::RecoveredFromCorruption;
    }
    if (rc != SQLITE_OK) {
        Log::Error("Prefs: cannot open {}: {}; keeping preferences in memory only", file,
                   sqlite3_errstr(rc));
        return PrefsOpenResult::Failed;
    }
    s.db = db;
    s.file = file;
    return result;
}

void Prefs::Close() { CloseDb(); }
const std::string& Prefs::File() { return S().file; }
const std::string& Prefs::LastQuarantined() { return S().quarantined; }

bool Prefs::HasKey(std::string_view key) {
    Statement st("SELECT 1 FROM prefs WHERE key = ?");
    st.Bind(1, key);
    return sqlite3_step(st.stmt) == SQLITE_ROW;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    auto& ints = S().ints;
    if (auto it = ints.find(key); it != ints.end()) return it->second.value_or(fallback);
    Statement st("SELECT int_value FROM prefs WHERE key = ? AND int_value IS NOT NULL");
    st.Bind(1, key);
    std::optional<int> value;
    if (sqlite3_step(st.stmt) == SQLITE_ROW) value = sqlite3_column_int(st.stmt, 0);
    ints.emplace(std::string(key), value);
    return value.value_or(fallback);
}

std::string Prefs::GetString(std::string_view key, const std::string& fallback) {
    Statement st("SELECT text_value FROM prefs WHERE key = ? AND text_value IS NOT NULL");
    st.Bind(1, key);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return fallback;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
    return std::string(text, sqlite3_column_bytes(st.stmt, 0));
}

bool Prefs::SetInt(std::string_view key, int value) {
    Statement st("INSERT INTO prefs (key, int_value, text_value) VALUES (?, ?, NULL) "
                 "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = NULL");
    st.Bind(1, key);
    st.Bind(2, value);
    // Dropped first: after a failed write the stored value is whatever the disk kept.
    ForgetInt(key);
    if (!Run(st, "writing an int")) return false;
    S().ints.emplace(std::string(key), value);
    return true;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    Statement st("INSERT INTO prefs (key, int_value, text_value) VALUES (?, NULL, ?) "
                 "ON CONFLICT(key) DO UPDATE SET text_value = excluded.text_value, int_value = NULL");
    st.Bind(1, key);
    st.Bind(2, value);
    ForgetInt(key);
    return Run(st, "writing a text");
}

bool Prefs::DeleteKey(std::string_view key) {
    Statement st("DELETE FROM prefs WHERE key = ?");
    st.Bind(1, key);
    ForgetInt(key);
    return Run(st, "deleting a key");
}

bool Prefs::DeleteAll() {
    Statement st("DELETE FROM prefs");
    S().ints.clear();
    return Run(st, "deleting all keys");
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    Statement st("SELECT key FROM prefs ORDER BY key");
    while (sqlite3_step(st.stmt) == SQLITE_ROW) {
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0)));
    }
    return keys;
}

void Prefs::BeginBatch() {
    Store& s = S();
    if (s.batchDepth++ == 0) Exec(Db(), "BEGIN IMMEDIATE");
}

bool Prefs::EndBatch() {
    Store& s = S();
    if (s.batchDepth == 0 || --s.batchDepth > 0) return true;
    sqlite3* db = Db();
    if (sqlite3_get_autocommit(db)) return true;  // the BEGIN had failed: each write committed
    if (Exec(db, "COMMIT")) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The copies of the batch's ints were never stored.
    s.ints.clear();
    return false;
}

std::string DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return (fs::path(xdg) / "buspier").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "buspier").string();
    }
    return "buspier-data";
}
