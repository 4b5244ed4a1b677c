/*
 * Gathers the facts the soak compares into one value from three sources: the journal's JSON, the
 * live profile and a cloud record. The two readers of outside text return nothing rather than a
 * partly filled value, so a comparison never rests on defaults standing in for unread fields.
 * Difference turns two such values into a line for a report.
 */
#include "SoakFacts.h"

#include "common/GameEnums.h"
#include "online/GameCloudSaveData.h"
#include "progress/PlayerInfoCtrl.h"

#include <vector>

namespace {
// The length must be exactly N. A bad element returns false with the ones before it already
// written to `out`, so the caller has to discard the whole on failure, as FromJson does.
template <size_t N>
bool ReadArray(const nlohmann::json& j, const char* key, std::array<int, N>& out) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!j[key][i].is_number_integer()) return false;
        out[i] = j[key][i].get<int>();
    }
    return true;
}

bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
    if (!j.contains(key) || !j[key].is_number_integer()) return false;
    out = j[key].get<int>();
    return true;
}

bool ReadBool(const nlohmann::json& j, const char* key, bool& out) {
    if (!j.contains(key) || !j[key].is_boolean()) return false;
    out = j[key].get<bool>();
    return true;
}

// A key that is absent reads as 0, so an item or skin the record does not list counts as none.
int At(const std::map<int, int>& m, int key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

// Equal values add nothing, and the comma goes in only when something is there already: level 3
// against 4 and coins 50 against 70 give "level 3 -> 4, coins 50 -> 70". Flags pass through as 0
// and 1.
void Note(std::string& out, const std::string& what, long long from, long long to) {
    if (from == to) return;
    if (!out.empty()) out += ", ";
    out += what + " " + std::to_string(from) + " -> " + std::to_string(to);
}
}  // namespace

nlohmann::json SoakFacts::ToJson() const {
    return {{"level", level},       {"coins", coins},   {"boosters", boosters},
            {"skins", skins},       {"skinInUse", skinInUse}, {"sound", sound},
            {"music", music},       {"vibration", vibration}, {"language", language}};
}

// Every key ToJson writes is required with its type, so a new fact must be added to both, and to
// Difference as well.
std::optional<SoakFacts> SoakFacts::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    SoakFacts f;
    const bool ok = ReadInt(j, "level", f.level) && ReadInt(j, "coins", f.coins) &&
                    ReadArray(j, "boosters", f.boosters) && ReadArray(j, "skins", f.skins) &&
                    ReadInt(j, "skinInUse", f.skinInUse) && ReadBool(j, "sound", f.sound) &&
                    ReadBool(j, "music", f.music) && ReadBool(j, "vibration", f.vibration) &&
                    ReadInt(j, "language", f.language);
    if (!ok) return std::nullopt;
    return f;
}

SoakFacts SoakFacts::FromProfile() {
    SoakFacts f;
    f.level = PlayerInfoCtrl::GetSavedLevel();
    f.coins = PlayerInfoCtrl::GetCoinCount();
    // The item types 0, 1 and 2 are the boosters; FromCloudRecord reads the same three, which
    // keeps the two comparable.
    for (int t = 0; t < 3; ++t) f.boosters[t] = PlayerInfoCtrl::GetItemCount(static_cast<ItemType>(t));
    for (int i = 0; i < 6; ++i)
        f.skins[i] = PlayerInfoCtrl::GetSkinState(i) == SkinState::IsUnlock ? 1 : 0;
    f.skinInUse = PlayerInfoCtrl::GetCurUseSkinIndex();
    f.sound = PlayerInfoCtrl::GetSound();
    f.music = PlayerInfoCtrl::GetBgm();
    f.vibration = PlayerInfoCtrl::GetVibration();
    f.language = static_cast<int>(PlayerInfoCtrl::GetLanguageType());
    return f;
}

std::optional<SoakFacts> SoakFacts::FromCloudRecord(const std::string& text) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object and so is refused on the next line.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    std::vector<std::string> dropped;
    const Kelto::GameCloudSaveData r = Kelto::GameCloudSaveData::FromJson(j, dropped);
    // A record with any dropped field is refused whole, as is one without a level.
    if (!dropped.empty() || !r.Has("cur_level")) return std::nullopt;
    SoakFacts f;
    f.level = r.cur_level;
    f.coins = At(r.item_counts, static_cast<int>(ItemType::Coin));
    for (int t = 0; t < 3; ++t) f.boosters[t] = At(r.item_counts, t);
    // Only state 1 counts as owned and every other becomes 0, the same two values FromProfile
    // gives.
    for (int i = 0; i < 6; ++i) f.skins[i] = At(r.skin_states, i) == 1 ? 1 : 0;
    f.skinInUse = r.current_skin_index;
    f.sound = r.sound_enabled;
    f.music = r.bgm_enabled;
    f.vibration = r.vibration_enabled;
    f.language = r.language_type;
    return f;
}

// The first argument is the state expected and the second the one found; swapping them would turn
// every arrow round. Equal facts give an empty string.
std::string SoakFacts::Difference(const SoakFacts& e, const SoakFacts& a) {
    std::string out;
    Note(out, "level", e.level, a.level);
    Note(out, "coins", e.coins, a.coins);
    for (size_t t = 0; t < e.boosters.size(); ++t)
        Note(out, "booster " + std::to_string(t), e.boosters[t], a.boosters[t]);
    for (size_t i = 0; i < e.skins.size(); ++i)
        Note(out, "skin " + std::to_string(i), e.skins[i], a.skins[i]);
    Note(out, "skin in use", e.skinInUse, a.skinInUse);
    Note(out, "sound", e.sound, a.sound);
    Note(out, "music", e.music, a.music);
    Note(out, "vibration", e.vibration, a.vibration);
    Note(out, "language", e.language, a.language);
    return out;
}
