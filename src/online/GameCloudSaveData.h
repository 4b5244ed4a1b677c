#pragma once
// GameCloudSaveData: the player's progress as the cloud slot holds it: one compact JSON object
// whose keys always come in the same order (integer-keyed maps are objects named by the decimal
// key). Which keys a decoded record actually carried is kept, so a merge can tell "the cloud
// says 0" from "the cloud said nothing". Plain data; any thread.
//
// FromJson never throws: a member of the wrong type, an integer that does not fit, or a map key
// that is not a decimal integer is left out (as if absent) and named in `dropped`.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kelto {

struct GameCloudSaveData {
    using IntMap = std::map<int, int>;

    int32_t version = 1;
    int64_t saved_at = 0;
    int32_t cur_level = 0;
    int32_t ship_cur_level = 0;
    IntMap item_counts;
    IntMap item_unlock_states;
    IntMap skin_states;
    int32_t current_skin_index = 0;
    IntMap ship_skin_states;
    int32_t ship_current_skin_index = 0;
    int32_t language_type = 0;
    bool vibration_enabled = false;
    bool sound_enabled = false;
    bool bgm_enabled = false;
    int32_t collect_act_level = 0;
    int32_t collect_act_progress = 0;
    int64_t collect_act_start_time = 0;
    std::string collected_info;
    std::string ship_collected_info;
    int32_t latest_heart_left_seconds = 0;
    int32_t latest_heart_timestamp = 0;
    int32_t ship_main_month_id = 0;
    int32_t ship_main_daily_level_free_timestamp = 0;
    IntMap ship_main_daily_level_states;
    IntMap ship_main_daily_box_gift_states;

    // The keys this record holds a value for; a built snapshot holds them all.
    std::set<std::string> present;
    bool Has(const std::string& key) const { return present.count(key) > 0; }
    void MarkAllPresent();

    // Every key, in the record's order.
    static const std::vector<std::string>& Keys();

    nlohmann::ordered_json ToJson() const;
    static GameCloudSaveData FromJson(const nlohmann::json& j, std::vector<std::string>& dropped);

    bool operator==(const GameCloudSaveData& o) const;
};

}  // namespace Kelto
