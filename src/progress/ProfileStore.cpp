/*
 * Turns a key id into its schema row, checks that the row's kind suits the call, and only then
 * touches Prefs. Integer and family reads check the row's read range and their writes go through
 * its clamp; switches and texts skip both. Each setter stores the value first and raises the row's
 * cloud notice last. The class holds no values of its own: what persists is in Prefs.
 */
#include "progress/ProfileStore.h"

#include "common/GameEnums.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "progress/CloudSaveNotices.h"

#include <algorithm>
#include <initializer_list>

namespace {

const ProfileKey& Row(ProfileKeyId id) {
    return ProfileSchema::Row(id);
}

const char* KindName(ProfileKind kind) {
    switch (kind) {
        case ProfileKind::Int:
            return "an integer";
        case ProfileKind::Text:
            return "a text";
        case ProfileKind::InvertedSwitch:
            return "a switch";
        case ProfileKind::NumberFamily:
            return "a numbered family";
        case ProfileKind::ItemNameFamily:
            return "an item family";
    }
    return "unknown";
}

// A call that does not fit its row is the game's own slip; one error line, then the caller's
// safe fallback.
bool Fits(const ProfileKey& row, std::initializer_list<ProfileKind> kinds, const char* use) {
    if (std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end()) return true;
    Log::Error("ProfileStore: \"{}\" is {}, not usable for {}", row.name, KindName(row.kind), use);
    return false;
}

bool FitsFamily(const ProfileKey& row) {
    return Fits(row, {ProfileKind::NumberFamily, ProfileKind::ItemNameFamily}, "a family member");
}

// Name and suffix are joined with nothing between them: a numbered family "Day" with member 3
// gives "Day3". Item families append the text from EnumName, so a change to that text would leave
// values saved under the old key unfound.
std::string MemberText(const ProfileKey& row, int member) {
    const std::string suffix = row.kind == ProfileKind::ItemNameFamily
                                   ? EnumName(static_cast<ItemType>(member))
                                   : std::to_string(member);
    return std::string(row.name) + suffix;
}

// A row without a clamp stores the value unchanged. With limits 0 and 10, -3 is stored as 0 and 12
// as 10. std::clamp requires min not to exceed max, so a row's limits must keep that order.
int Clamped(const ProfileKey& row, int value) {
    if (!row.clamp) return value;
    return std::clamp(value, row.clamp->min, row.clamp->max);
}

int Read(const ProfileKey& row, const std::string& key, int fallback) {
    const int v = Prefs::GetInt(key, fallback);
    // An out-of-range value gives the fallback, not the nearest limit, and stays stored as it is.
    // The fallback itself is not checked: with a range of 0 to 5 and a fallback of -1, a stored 9
    // reads as -1.
    if (row.readRange && !row.readRange->Contains(v)) return fallback;
    return v;
}

// The row picks between an immediate cloud save and a mere dirty mark. The member matters only
// when the row's reason ends in an item name.
void Announce(const ProfileKey& row, int member, ProfileWrite write) {
    if (write == ProfileWrite::Quiet || row.cloud.notice == CloudNotice::None) return;
    std::string reason(row.cloud.reason);
    if (row.cloud.reasonTakesItemName) reason += EnumName(static_cast<ItemType>(member));
    if (row.cloud.notice == CloudNotice::SaveNow)
        CloudSaveNotices::Get().SaveCloudSaveNow(reason);
    else
        CloudSaveNotices::Get().MarkCloudSaveDirty(reason);
}

constexpr std::initializer_list<ProfileKind> kAnyPlain = {ProfileKind::Int, ProfileKind::Text,
                                                          ProfileKind::InvertedSwitch};
}  // namespace

std::string ProfileStore::KeyText(ProfileKeyId id) {
    // A family row logs the misfit but still yields its bare name, as there is no member to
    // append.
    const ProfileKey& row = Row(id);
    (void)Fits(row, kAnyPlain, "a plain key");
    return std::string(row.name);
}

std::string ProfileStore::KeyText(ProfileKeyId family, int member) {
    const ProfileKey& row = Row(family);
    if (!FitsFamily(row)) return std::string(row.name);
    return MemberText(row, member);
}

bool ProfileStore::Has(ProfileKeyId id) {
    const ProfileKey& row = Row(id);
    return Fits(row, kAnyPlain, "a plain key") && Prefs::HasKey(row.name);
}

bool ProfileStore::Has(ProfileKeyId family, int member) {
    const ProfileKey& row = Row(family);
    return FitsFamily(row) && Prefs::HasKey(MemberText(row, member));
}

int ProfileStore::GetInt(ProfileKeyId id) {
    // Goes through GetIntOr so that the kind and range checks exist once for both reads.
    return GetIntOr(id, Row(id).defaultValue);
}

int ProfileStore::GetIntOr(ProfileKeyId id, int fallback) {
    const ProfileKey& row = Row(id);
    if (!Fits(row, {ProfileKind::Int}, "an integer")) return fallback;
    return Read(row, std::string(row.name), fallback);
}

void ProfileStore::SetInt(ProfileKeyId id, int value, ProfileWrite write) {
    const ProfileKey& row = Row(id);
    if (!Fits(row, {ProfileKind::Int}, "an integer")) return;
    Prefs::SetInt(row.name, Clamped(row, value));
    // A plain key has no member; the 0 is ignored unless the row's reason takes an item name.
    Announce(row, 0, write);
}

int ProfileStore::GetMember(ProfileKeyId family, int member) {
    const ProfileKey& row = Row(family);
    if (!FitsFamily(row)) return row.defaultValue;
    return Read(row, MemberText(row, member), row.defaultValue);
}

void ProfileStore::SetMember(ProfileKeyId family, int member, int value, ProfileWrite write) {
    const ProfileKey& row = Row(family);
    if (!FitsFamily(row)) return;
    Prefs::SetInt(MemberText(row, member), Clamped(row, value));
    Announce(row, member, write);
}

void ProfileStore::DeleteMember(ProfileKeyId family, int member) {
    const ProfileKey& row = Row(family);
    if (!FitsFamily(row)) return;
    Prefs::DeleteKey(MemberText(row, member));
}

bool ProfileStore::GetSwitch(ProfileKeyId id) {
    const ProfileKey& row = Row(id);
    // A misfit reads as on, whatever the row's default says.
    if (!Fits(row, {ProfileKind::InvertedSwitch}, "a switch")) return true;
    // Stored values are inverted: 0 is on and anything else is off. SetSwitch must keep the same
    // sense, writing 0 for on and 1 for off.
    return Prefs::GetInt(row.name, row.defaultValue) == 0;
}

void ProfileStore::SetSwitch(ProfileKeyId id, bool on) {
    const ProfileKey& row = Row(id);
    if (!Fits(row, {ProfileKind::InvertedSwitch}, "a switch")) return;
    Prefs::SetInt(row.name, on ? 0 : 1);
    Announce(row, 0, ProfileWrite::Announce);
}

std::string ProfileStore::GetText(ProfileKeyId id) {
    const ProfileKey& row = Row(id);
    if (!Fits(row, {ProfileKind::Text}, "a text")) return {};
    return Prefs::GetString(row.name);
}

void ProfileStore::SetText(ProfileKeyId id, const std::string& text) {
    const ProfileKey& row = Row(id);
    if (!Fits(row, {ProfileKind::Text}, "a text")) return;
    Prefs::SetString(row.name, text);
    Announce(row, 0, ProfileWrite::Announce);
}
