#pragma once
// Prefs: the key-value preference store (integers and texts by string key) that holds the
// player profile and the session. Backed by one SQLite file; every write is its own committed
// transaction (or joins the open batch's), so a process killed at any moment loses nothing
// written before.
//
// Open picks the file; without Open, the store lives in memory (tests, and a desktop that could
// not open its file). A file that SQLite reports as corrupt is renamed aside
// ("<file>.corrupt-<time>"), reported as an error, and a fresh store is started, so the player's
// old data stays on disk for recovery. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PrefsOpenResult { Opened, RecoveredFromCorruption, Failed };

class Prefs {
public:
    // Opens (creating folders as needed) the store at `file`; closes any open one first.
    [[nodiscard]] static PrefsOpenResult Open(const std::string& file);
    // Closes the file and falls back to a fresh in-memory store.
    static void Close();
    static void UseMemory() { Close(); }
    // The file in use; empty for the in-memory store.
    static const std::string& File();
    // The file moved aside by the last Open, if any.
    static const std::string& LastQuarantined();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, const std::string& fallback = "");
    // Writes are committed before they return; false (and one error logged) on a disk failure.
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static std::vector<std::string> Keys();

    // The writes between BeginBatch and the matching EndBatch are committed as one transaction
    // when the outermost batch ends: a process killed before that keeps none of them, one
    // killed after keeps all. Batches nest; an unmatched EndBatch does nothing. False (and one
    // error logged) when the commit failed; the batch's writes are then rolled back.
    static void BeginBatch();
    static bool EndBatch();
};

// The folder for the player's data: $XDG_DATA_HOME/buspier, else ~/.local/share/buspier.
std::string DefaultDataDirectory();
