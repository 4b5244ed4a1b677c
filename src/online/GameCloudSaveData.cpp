/*
 * Converts the save record to and from JSON by walking one field list with different visitors:
 * Encoder writes, Decoder reads, and a small lambda collects the key names. Decoding is tolerant:
 * an unusable field keeps its default and its key is added to the dropped list, while fields that
 * were read are noted in "present". That set is what tells a stored default from a missing value.
 */
#include "online/GameCloudSaveData.h"

#include <charconv>
#include <limits>

namespace Kelto {
namespace {

// Visits every field with its key, in the record's order. One list, so the order of the text,
// the key list and the comparison can never disagree.
template <typename Record, typename Visit>
void ForEachField(Record& r, Visit&& v) {
    // These strings are the stored names; renaming one makes existing records lose that field on
    // load.
    v("version", r.version);
    v("saved_at", r.saved_at);
    v("cur_level", r.cur_level);
    v("ship_cur_level", r.ship_cur_level);
    v("item_counts", r.item_counts);
    v("item_unlock_states", r.item_unlock_states);
    v("skin_states", r.skin_states);
    v("current_skin_index", r.current_skin_index);
    v("ship_skin_states", r.ship_skin_states);
    v("ship_current_skin_index", r.ship_current_skin_index);
    v("language_type", r.language_type);
    v("vibration_enabled", r.vibration_enabled);
    v("sound_enabled", r.sound_enabled);
    v("bgm_enabled", r.bgm_enabled);
    v("collect_act_level", r.collect_act_level);
    v("collect_act_progress", r.collect_act_progress);
    v("collect_act_start_time", r.collect_act_start_time);
    v("collected_info", r.collected_info);
    v("ship_collected_info", r.ship_collected_info);
    v("latest_heart_left_seconds", r.latest_heart_left_seconds);
    v("latest_heart_timestamp", r.latest_heart_timestamp);
    v("ship_main_month_id", r.ship_main_month_id);
    v("ship_main_daily_level_free_timestamp", r.ship_main_daily_level_free_timestamp);
    v("ship_main_daily_level_states", r.ship_main_daily_level_states);
    v("ship_main_daily_box_gift_states", r.ship_main_daily_box_gift_states);
}

template <typename T>
bool ReadInteger(const nlohmann::json& j, T& out) {
    // Unsigned values go first, since one above the int64_t maximum would not survive the signed
    // read below. With T = int32_t, 2147483648 is refused here instead of wrapping.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    // Floating-point numbers stop here, even 3.0.
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
}

bool ReadKey(const std::string& text, int& out) {
    // Ten characters are enough for 2147483647; a larger ten-digit number such as 9999999999 fails
    // in from_chars.
    if (text.empty() || text.size() > 10) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // Requiring p == end refuses trailing text: "12a" parses as 12 but stops early.
    return ec == std::errc() && p == end;
}

struct Decoder {
    const nlohmann::json& j;
    GameCloudSaveData& r;
    std::vector<std::string>& dropped;

    const nlohmann::json* Find(const char* key) {
        auto it = j.find(key);
        // Null counts as absent, so such a field is neither present nor dropped.
        if (it == j.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Took(const char* key) { r.present.insert(key); }

    void operator()(const char* key, int32_t& f) { Integer(key, f); }
    void operator()(const char* key, int64_t& f) { Integer(key, f); }
    template <typename T>
    void Integer(const char* key, T& f) {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (ReadInteger(*v, f))
            Took(key);
        else
            dropped.push_back(key);
    }
    void operator()(const char* key, bool& f) {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (v->is_boolean()) {
            f = v->get<bool>();
            Took(key);
        } else {
            dropped.push_back(key);
        }
    }
    void operator()(const char* key, std::string& f) {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (v->is_string()) {
            f = v->get<std::string>();
            Took(key);
        } else {
            dropped.push_back(key);
        }
    }
    void operator()(const char* key, GameCloudSaveData::IntMap& f) {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (!v->is_object()) {
            dropped.push_back(key);
            return;
        }
        // Marked before the entries are read, so an empty map, or one with bad entries, still
        // counts as present.
        Took(key);
        for (const auto& [name, value] : v->items()) {
            int k = 0;
            int32_t n = 0;
            // Entries fail one by one: {"3": 5, "x": 1} under "item_counts" stores 5 at key 3 and
            // reports "item_counts.x". The reported name is cut to 16 characters.
            if (ReadKey(name, k) && ReadInteger(value, n))
                f[k] = n;
            else
                dropped.push_back(std::string(key) + "." + name.substr(0, 16));
        }
    }
};

struct Encoder {
    nlohmann::ordered_json& j;
    template <typename T>
    void operator()(const char* key, const T& f) {
        j[key] = f;
    }
    // Integer keys become strings so the map is written as a JSON object, the shape Decoder
    // requires; the library's default for non-string keys is an array of pairs.
    void operator()(const char* key, const GameCloudSaveData::IntMap& f) {
        nlohmann::ordered_json m = nlohmann::ordered_json::object();
        for (const auto& [k, v] : f) m[std::to_string(k)] = v;
        j[key] = std::move(m);
    }
};

}  // namespace

const std::vector<std::string>& GameCloudSaveData::Keys() {
    // Built once from a throwaway record, whose values are ignored.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        GameCloudSaveData r;
        ForEachField(r, [&k](const char* key, auto&) { k.emplace_back(key); });
        return k;
    }();
    return keys;
}

void GameCloudSaveData::MarkAllPresent() {
    present = std::set<std::string>(Keys().begin(), Keys().end());
}

// Writes every listed field, whether or not it is in "present".
nlohmann::ordered_json GameCloudSaveData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    ForEachField(*this, Encoder{j});
    return j;
}

GameCloudSaveData GameCloudSaveData::FromJson(const nlohmann::json& j,
                                              std::vector<std::string>& dropped) {
    GameCloudSaveData r;
    // A root that is not an object gives a default record with nothing present and nothing
    // reported as dropped.
    if (!j.is_object()) return r;
    ForEachField(r, Decoder{j, r, dropped});
    return r;
}

bool GameCloudSaveData::operator==(const GameCloudSaveData& o) const {
    // Compares encoded fields, so "present" does not affect equality.
    return ToJson() == o.ToJson();
}

}  // namespace Kelto
