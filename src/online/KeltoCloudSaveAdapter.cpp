/*
 * Turns the player's profile into a cloud record and back, and decides which values survive when
 * device and cloud differ. Deserialize decodes downloaded text and has Sanitize clamp or drop bad
 * values, Merge joins the result with a local snapshot, and ApplySnapshot writes a record to the
 * profile. The record's set of present keys links these steps: Sanitize erases a dropped setting
 * from it, and MergeRecords then keeps the device's value. Merging and applying read the maps
 * through ValueOr0, so a missing key counts as 0.
 */
#include "online/KeltoCloudSaveAdapter.h"

#include "common/GameEnums.h"
#include "common/PublicConst.h"
#include "config/ConfigCtrl.h"
#include "online/GoogleSdkRuntime.h"
#include "online/JwtSession.h"
#include "online/WireJson.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "progress/PlayerInfoCtrl.h"

#include <algorithm>
#include <limits>

namespace Kelto {
namespace {

using A = KeltoCloudSaveAdapter;
using IntMap = GameCloudSaveData::IntMap;

// Both numbers of a collection text ("3-7"); the profile reads nothing else.
bool IsCollectionText(const std::string& s) {
    // An empty part has to be refused here, because all_of is true for an empty range: "-7" fails
    // on dash == 0 and "3-" on dash + 1 >= size. A second dash, as in "3-7-1", fails the digit
    // test below. Two ten-digit numbers with their dash take 21 characters, so the limit of 24
    // leaves room for any pair of 32-bit values.
    const auto dash = s.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 >= s.size() || s.size() > 24)
        return false;
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(std::string_view(s).substr(0, dash)) &&
           digits(std::string_view(s).substr(dash + 1));
}

std::string CollectionText(int index, int condition) {
    return std::to_string(index) + "-" + std::to_string(condition);
}

// Looks the key up with find because operator[] would insert it, which a const map does not allow.
int ValueOr0(const IntMap& m, int key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

// Fills every key from first to last, both included, so the merged map has no gaps; keys outside
// that range are not copied. With a = {0: 3} and b = {0: 5, 1: 2} over 0..2 the result is 5, 2, 0.
void MaxPerKey(IntMap& out, const IntMap& a, const IntMap& b, int first, int last) {
    for (int k = first; k <= last; ++k) out[k] = std::max(ValueOr0(a, k), ValueOr0(b, k));
}

// The writes of a downloaded record are not changes to report back; the bracket closes on every
// path out, also when a step throws.
struct SuppressedNotices {
    SuppressedNotices() { GoogleSdkRuntime::SuppressCloudSaveNotifications(true); }
    ~SuppressedNotices() { GoogleSdkRuntime::SuppressCloudSaveNotifications(false); }
    // A copy would run the destructor a second time and lift the suppression while the original is
    // still in scope.
    SuppressedNotices(const SuppressedNotices&) = delete;
    SuppressedNotices& operator=(const SuppressedNotices&) = delete;
};

// Applies one bound to one field of the record and notes the field's name in the matching list. It
// holds references only, so the record and both lists must outlive it.
class Rules {
public:
    Rules(GameCloudSaveData& r, std::vector<std::string>& dropped,
          std::vector<std::string>& clamped)
        : r(r), dropped(dropped), clamped(clamped) {}

    template <typename T>
    void Clamp(const char* key, T& v, T lo, T hi) {
        // A key the record lacks is left alone and not reported. A clamped key stays present, so
        // its bent value still takes part in the merge: a cur_level of -5 becomes 0.
        if (!r.Has(key) || (v >= lo && v <= hi)) return;
        v = std::clamp(v, lo, hi);
        clamped.emplace_back(key);
    }
    void NotNegative(const char* key, int32_t& v) {
        Clamp<int32_t>(key, v, 0, std::numeric_limits<int32_t>::max());
    }
    // An index outside its table is not a value to bend into range: the local one stays.
    void Index(const char* key, int32_t& v, int lo, int hi) {
        if (!r.Has(key) || (v >= lo && v <= hi)) return;
        // Erasing the key is what lets the local value win, since MergeRecords asks Has before it
        // takes a setting from the cloud. The 0 set next matters for a field merged by maximum,
        // such as ship_main_month_id, where it cannot beat a higher local value.
        r.present.erase(key);
        v = 0;
        dropped.emplace_back(key);
    }
    void Map(const char* key, IntMap& m, int firstKey, int lastKey, int lo, int hi) {
        for (auto it = m.begin(); it != m.end();) {
            // Entries are reported one by one as field and key, for example "item_counts.7".
            const std::string name = std::string(key) + "." + std::to_string(it->first);
            if (it->first < firstKey || it->first > lastKey) {
                dropped.push_back(name);
                // erase returns the next entry, so the loop must go on without the increment
                // below, which would skip that entry or step past the end.
                it = m.erase(it);
                continue;
            }
            if (it->second < lo || it->second > hi) {
                it->second = std::clamp(it->second, lo, hi);
                clamped.push_back(name);
            }
            ++it;
        }
    }
    void Collection(const char* key, std::string& s) {
        // Empty text passes without a report because it already means no value: the merge then
        // takes the local text, and ApplySnapshot leaves the profile's own. Malformed text is
        // brought to that same state below.
        if (!r.Has(key) || s.empty() || IsCollectionText(s)) return;
        s.clear();
        r.present.erase(key);
        dropped.emplace_back(key);
    }

private:
    GameCloudSaveData& r;
    std::vector<std::string>& dropped;
    std::vector<std::string>& clamped;
};

// A hostile record could name thousands of keys; the line names the first few.
std::string JoinNames(const std::vector<std::string>& names) {
    constexpr size_t shown = 12;
    std::string out;
    for (size_t i = 0; i < names.size() && i < shown; ++i) {
        if (!out.empty()) out += ", ";
        out += names[i];
    }
    // Fifteen names give the first twelve followed by " and 3 more".
    if (names.size() > shown) out += " and " + std::to_string(names.size() - shown) + " more";
    return out;
}

}  // namespace

GameCloudSaveData KeltoCloudSaveAdapter::BuildSnapshot() {
    // Reading may store a default (the activity window's first start); that is not a change to
    // upload, and an upload's own snapshot must not queue another upload.
    SuppressedNotices quiet;
    GameCloudSaveData s;
    s.saved_at = JwtSession::NowSeconds();
    s.cur_level = PlayerInfoCtrl::GetSavedLevel();
    s.ship_cur_level = PlayerInfoCtrl::GetShipSavedLevel();
    for (int t = 0; t < ItemTypeCount; ++t) {
        const auto type = static_cast<ItemType>(t);
        s.item_counts[t] = PlayerInfoCtrl::GetItemCount(type);
        // Only a stored flag of exactly 1 counts as unlocked; any other value is recorded as 0.
        s.item_unlock_states[t] = PlayerInfoCtrl::GetItemUnlockedFlag(type) == 1 ? 1 : 0;
    }
    for (int i = 0; i < MainSkinCount; ++i)
        s.skin_states[i] = static_cast<int>(PlayerInfoCtrl::GetSkinState(i));
    s.current_skin_index = PlayerInfoCtrl::GetCurUseSkinIndex();
    for (int i = 0; i < ShipSkinCount; ++i)
        s.ship_skin_states[i] = static_cast<int>(PlayerInfoCtrl::GetShipSkinState(i));
    s.ship_current_skin_index = PlayerInfoCtrl::GetShipCurUseSkinIndex();
    s.language_type = static_cast<int>(PlayerInfoCtrl::GetLanguageType());
    s.vibration_enabled = PlayerInfoCtrl::GetVibration();
    s.sound_enabled = PlayerInfoCtrl::GetSound();
    s.bgm_enabled = PlayerInfoCtrl::GetBgm();
    int progress = 0;
    // The getter returns the level and hands the progress back through its argument, so progress
    // may be read only after this call.
    s.collect_act_level = PlayerInfoCtrl::GetCollectActInfo(progress);
    s.collect_act_progress = progress;
    s.collect_act_start_time = PlayerInfoCtrl::GetLatestCollectActStartTime();
    int condition = 0;
    int index = PlayerInfoCtrl::GetCollectIndex(condition);
    // The text must be built before the ship's getter runs, because both getters report through
    // the same condition variable.
    s.collected_info = CollectionText(index, condition);
    index = PlayerInfoCtrl::GetShipCollectIndex(condition);
    s.ship_collected_info = CollectionText(index, condition);
    s.latest_heart_left_seconds = PlayerInfoCtrl::GetLatestLeftSecond();
    s.latest_heart_timestamp = PlayerInfoCtrl::GetLatestTimeStamp();
    // Without a running engine there is no local clock to ask, and the month falls back to 1.
    const int month = Engine::HasCurrent() ? Engine::Current().GetClock().LocalNow().month : 1;
    s.ship_main_month_id = PlayerInfoCtrl::GetShipMainMonthId(month);
    s.ship_main_daily_level_free_timestamp = PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp();
    for (int d = FirstDay; d <= LastDay; ++d)
        s.ship_main_daily_level_states[d] = PlayerInfoCtrl::GetShipMainDailyLevelDayState(d);
    for (int b = 0; b < BoxCount; ++b)
        s.ship_main_daily_box_gift_states[b] = PlayerInfoCtrl::GetShipMainDailyBoxGiftState(b);
    // Every field was read from the profile, so all keys are declared present; otherwise Has would
    // report these values as missing.
    s.MarkAllPresent();
    return s;
}

void KeltoCloudSaveAdapter::ApplyUnlockFallback(GameCloudSaveData& record, int curLevel) {
    // try_emplace adds only the missing keys, so an unlock already in the record is kept.
    for (int k = 0; k < ItemTypeCount; ++k) record.item_unlock_states.try_emplace(k, 0);
    const auto& levels = PublicConst::ItemUnLockLevel;
    for (size_t k = 0; k < levels.size(); ++k) {
        // The level is compared one ahead: an item with unlock level 10 opens at a curLevel of 9.
        // The sum is done in 64 bits because Sanitize lets a level reach the largest 32-bit value,
        // where adding 1 would overflow. This step only sets flags to 1 and never takes an unlock
        // away.
        if (static_cast<int64_t>(curLevel) + 1 >= levels[k])
            record.item_unlock_states[static_cast<int>(k)] = 1;
    }
}

GameCloudSaveData KeltoCloudSaveAdapter::MergeRecords(const GameCloudSaveData& local,
                                                      const GameCloudSaveData& remote) {
    GameCloudSaveData m;
    // Each field below gets a value from one side or the other, so the merged record counts as
    // complete even where the remote one had gaps.
    m.MarkAllPresent();
    m.version = std::max(local.version, remote.version);
    m.saved_at = std::max(local.saved_at, remote.saved_at);
    m.cur_level = std::max(local.cur_level, remote.cur_level);
    m.ship_cur_level = std::max(local.ship_cur_level, remote.ship_cur_level);
    m.collect_act_level = std::max(local.collect_act_level, remote.collect_act_level);
    m.collect_act_progress = std::max(local.collect_act_progress, remote.collect_act_progress);
    m.collect_act_start_time =
        std::max(local.collect_act_start_time, remote.collect_act_start_time);
    m.latest_heart_left_seconds =
        std::max(local.latest_heart_left_seconds, remote.latest_heart_left_seconds);
    m.latest_heart_timestamp =
        std::max(local.latest_heart_timestamp, remote.latest_heart_timestamp);
    m.ship_main_month_id = std::max(local.ship_main_month_id, remote.ship_main_month_id);
    m.ship_main_daily_level_free_timestamp = std::max(local.ship_main_daily_level_free_timestamp,
                                                      remote.ship_main_daily_level_free_timestamp);

    // The cloud's choices win, but only those it actually made: a key the record lacks (or that
    // did not decode) keeps the device's value.
    auto fromCloud = [&](const char* key, auto member) {
        // The field is passed as a member pointer, which lets the same rule serve the integer and
        // the boolean settings. The key must be spelled as in the record, since Has looks it up by
        // that name.
        m.*member = remote.Has(key) ? remote.*member : local.*member;
    };
    fromCloud("current_skin_index", &GameCloudSaveData::current_skin_index);
    fromCloud("ship_current_skin_index", &GameCloudSaveData::ship_current_skin_index);
    fromCloud("language_type", &GameCloudSaveData::language_type);
    fromCloud("vibration_enabled", &GameCloudSaveData::vibration_enabled);
    fromCloud("sound_enabled", &GameCloudSaveData::sound_enabled);
    fromCloud("bgm_enabled", &GameCloudSaveData::bgm_enabled);
    m.collected_info = remote.collected_info.empty() ? local.collected_info : remote.collected_info;
    m.ship_collected_info =
        remote.ship_collected_info.empty() ? local.ship_collected_info : remote.ship_collected_info;

    // Counts take the higher side and are not added up: 3 on the device and 5 in the cloud give 5.
    // Adding them would grow the count with each sync of the same items.
    MaxPerKey(m.item_counts, local.item_counts, remote.item_counts, 0, ItemTypeCount - 1);
    MaxPerKey(m.skin_states, local.skin_states, remote.skin_states, 0, MainSkinCount - 1);
    MaxPerKey(m.ship_skin_states, local.ship_skin_states, remote.ship_skin_states, 0,
              ShipSkinCount - 1);
    MaxPerKey(m.ship_main_daily_level_states, local.ship_main_daily_level_states,
              remote.ship_main_daily_level_states, FirstDay, LastDay);
    MaxPerKey(m.ship_main_daily_box_gift_states, local.ship_main_daily_box_gift_states,
              remote.ship_main_daily_box_gift_states, 0, BoxCount - 1);
    for (int k = 0; k < ItemTypeCount; ++k) {
        // An item unlocked on either side stays unlocked.
        m.item_unlock_states[k] =
            ValueOr0(local.item_unlock_states, k) > 0 || ValueOr0(remote.item_unlock_states, k) > 0
                ? 1
                : 0;
    }

    const int owned = static_cast<int>(SkinState::IsUnlock);
    // This check needs the merged skin states, so it has to follow the MaxPerKey calls. If the
    // cloud selects skin 5 and neither side owns it, the device's own selection returns. An index
    // outside the table reads as 0 from ValueOr0 and is judged by the same test.
    if (ValueOr0(m.skin_states, m.current_skin_index) != owned)
        m.current_skin_index = local.current_skin_index;
    if (ValueOr0(m.ship_skin_states, m.ship_current_skin_index) != owned)
        m.ship_current_skin_index = local.ship_current_skin_index;

    // The merged level is used, so progress from one side also opens items on the other. With
    // levels 4 and 9, an item with unlock level 10 is opened by the 9.
    ApplyUnlockFallback(m, m.cur_level);
    return m;
}

std::optional<GameCloudSaveData> KeltoCloudSaveAdapter::Merge(
    const std::optional<GameCloudSaveData>& localData,
    const std::optional<GameCloudSaveData>& remoteData) {
    // When both sides are missing this returns the empty local value, which gives the caller none.
    // A record with no counterpart is passed on unchanged, without the ownership check or the
    // unlock fallback of MergeRecords.
    if (!remoteData) return localData;
    if (!localData) return remoteData;
    return MergeRecords(*localData, *remoteData);
}

void KeltoCloudSaveAdapter::ApplySnapshot(const std::optional<GameCloudSaveData>& snapshot) {
    if (!snapshot) return;
    SuppressedNotices quiet;
    // The copy is needed because the unlock fallback below changes the record, while the caller's
    // snapshot is const.
    GameCloudSaveData r = *snapshot;
    PlayerInfoCtrl::SaveLevel(r.cur_level);
    PlayerInfoCtrl::SaveShipLevel(r.ship_cur_level);
    // Present keys are not consulted while applying: a count the map lacks is written as 0 and
    // replaces the stored one. A partial record should therefore go through MergeRecords first,
    // which fills the gaps from the device.
    for (int t = 0; t < ItemTypeCount; ++t)
        PlayerInfoCtrl::SaveItemCount(static_cast<ItemType>(t), ValueOr0(r.item_counts, t));
    // Must run before the unlock flags are written, so that a record whose flags lag behind its
    // level still opens the items that level has earned.
    ApplyUnlockFallback(r, r.cur_level);
    for (size_t k = 0; k < PublicConst::ItemUnLockLevel.size(); ++k) {
        const int key = static_cast<int>(k);
        PlayerInfoCtrl::SetItemUnlockedFlag(static_cast<ItemType>(key),
                                            ValueOr0(r.item_unlock_states, key) > 0 ? 1 : 0);
    }
    for (int i = 0; i < MainSkinCount; ++i)
        PlayerInfoCtrl::SaveSkinState(i, static_cast<SkinState>(ValueOr0(r.skin_states, i)));
    PlayerInfoCtrl::SaveCurUseSkinIndex(r.current_skin_index);
    for (int i = 0; i < ShipSkinCount; ++i)
        PlayerInfoCtrl::SaveShipSkinState(i,
                                          static_cast<SkinState>(ValueOr0(r.ship_skin_states, i)));
    PlayerInfoCtrl::SaveShipCurUseSkinIndex(r.ship_current_skin_index);
    PlayerInfoCtrl::SetLanguageType(static_cast<LocalizationType>(r.language_type));
    PlayerInfoCtrl::SetVibration(r.vibration_enabled);
    PlayerInfoCtrl::SetSound(r.sound_enabled);
    PlayerInfoCtrl::SetBgm(r.bgm_enabled);
    PlayerInfoCtrl::SaveCollectActLevel(r.collect_act_level, r.collect_act_progress);
    PlayerInfoCtrl::SaveCollectActStartTime(r.collect_act_start_time);
    // Empty text means the record has no value here, so the profile keeps its own.
    if (!r.collected_info.empty()) PlayerInfoCtrl::SetCollectIndex(r.collected_info);
    if (!r.ship_collected_info.empty()) PlayerInfoCtrl::SetShipCollectIndex(r.ship_collected_info);
    PlayerInfoCtrl::SetLatestTimeStamp(r.latest_heart_timestamp);
    PlayerInfoCtrl::SetLatestLeftSecond(r.latest_heart_left_seconds);
    PlayerInfoCtrl::SetShipMainMonthId(r.ship_main_month_id);
    PlayerInfoCtrl::SetShipMainDailyLevelFreeTimeStamp(r.ship_main_daily_level_free_timestamp);
    for (int d = FirstDay; d <= LastDay; ++d)
        PlayerInfoCtrl::SetShipMainDailyLevelDayState(d,
                                                      ValueOr0(r.ship_main_daily_level_states, d));
    for (int b = 0; b < BoxCount; ++b)
        PlayerInfoCtrl::SetShipMainDailyBoxGiftState(
            b, ValueOr0(r.ship_main_daily_box_gift_states, b));
    // Has to come after SetLanguageType, because the language is read back from the profile to
    // choose the texts.
    ConfigCtrl::SetLocalizationKeys(PlayerInfoCtrl::GetLanguageType());
}

std::string KeltoCloudSaveAdapter::Serialize(const GameCloudSaveData& snapshot) {
    return WireJson::Dump(snapshot.ToJson());
}

// Single numbers and map values are clamped, while selections, the month, malformed collection
// texts and unknown map keys are dropped. The lists are appended to and not cleared, so names
// already in them stay.
void KeltoCloudSaveAdapter::Sanitize(GameCloudSaveData& r, std::vector<std::string>& dropped,
                                     std::vector<std::string>& clamped) {
    Rules rules(r, dropped, clamped);
    rules.NotNegative("cur_level", r.cur_level);
    rules.NotNegative("ship_cur_level", r.ship_cur_level);
    const int maxInt = std::numeric_limits<int32_t>::max();
    rules.Map("item_counts", r.item_counts, 0, ItemTypeCount - 1, 0, maxInt);
    // A flag above 1 is clamped, so 7 becomes 1 and still counts as unlocked.
    rules.Map("item_unlock_states", r.item_unlock_states, 0, ItemTypeCount - 1, 0, 1);
    rules.Map("skin_states", r.skin_states, 0, MainSkinCount - 1, 0, 1);
    rules.Map("ship_skin_states", r.ship_skin_states, 0, ShipSkinCount - 1, 0, 1);
    rules.Index("current_skin_index", r.current_skin_index, 0, MainSkinCount - 1);
    rules.Index("ship_current_skin_index", r.ship_current_skin_index, 0, ShipSkinCount - 1);
    rules.Index("language_type", r.language_type, 0, kLocalizationCount - 1);
    rules.NotNegative("collect_act_level", r.collect_act_level);
    rules.NotNegative("collect_act_progress", r.collect_act_progress);
    rules.Clamp<int64_t>("collect_act_start_time", r.collect_act_start_time, 0,
                         std::numeric_limits<int64_t>::max());
    rules.Collection("collected_info", r.collected_info);
    rules.Collection("ship_collected_info", r.ship_collected_info);
    // Both 0 and 12 are accepted; 13 is dropped and not turned into December.
    rules.Index("ship_main_month_id", r.ship_main_month_id, 0, 12);
    rules.NotNegative("ship_main_daily_level_free_timestamp",
                      r.ship_main_daily_level_free_timestamp);
    // The state bounds come from the enum, so a new state after HasDone would be clamped back to
    // HasDone until this range is widened.
    rules.Map("ship_main_daily_level_states", r.ship_main_daily_level_states, FirstDay, LastDay,
              static_cast<int>(DailyDayLevelState::NotOpen),
              static_cast<int>(DailyDayLevelState::HasDone));
    rules.Map("ship_main_daily_box_gift_states", r.ship_main_daily_box_gift_states, 0, BoxCount - 1,
              0, 1);
}

std::optional<GameCloudSaveData> KeltoCloudSaveAdapter::Deserialize(const std::string& json) {
    // Empty text returns quietly, while the refusals below each log a warning.
    if (json.empty()) return std::nullopt;
    // The size is checked before parsing, so an oversized text costs no parse time or memory.
    if (json.size() > MaxRecordBytes) {
        Log::Warning("KeltoCloudSaveAdapter: cloud record of {} bytes ignored (limit {})",
                     json.size(), MaxRecordBytes);
        return std::nullopt;
    }
    nlohmann::json parsed;
    std::string error;
    // Valid JSON is not enough: an array or a bare number parses but has no named fields to read.
    if (!WireJson::TryParse(json, parsed, error) || !parsed.is_object()) {
        Log::Warning("KeltoCloudSaveAdapter: cloud record ignored: not a JSON object");
        return std::nullopt;
    }
    std::vector<std::string> dropped, clamped;
    // FromJson and Sanitize add to the same dropped list, so values of the wrong type and values
    // out of range end up in one warning.
    GameCloudSaveData r = GameCloudSaveData::FromJson(parsed, dropped);
    Sanitize(r, dropped, clamped);
    if (!dropped.empty() || !clamped.empty()) {
        Log::Warning("KeltoCloudSaveAdapter: cloud record: dropped [{}] clamped [{}]",
                     JoinNames(dropped), JoinNames(clamped));
    }
    // A record that lost some fields is still returned, so one bad value does not cost the player
    // the rest of the save.
    return r;
}

}  // namespace Kelto
