#pragma once
// ProfileStore: typed reads and writes of the profile's keys, each through its row of
// ProfileSchema: the stored text of a key or of a family member, the default an absent (or out
// of range) value reads as, the clamp of a write, the inversion of a switch, and the cloud-save
// notice each write raises through CloudSaveNotices. PlayerInfoCtrl and the collection records
// use it; nothing else touches profile keys.
//
// Reads never fail. A call that does not fit its row (a plain read of a family, a text read of
// an integer) is a slip in the game's code: it logs one error and reads the default or writes
// nothing. A storage failure is logged by Prefs and the game goes on. Main thread only.
#include "progress/ProfileSchema.h"

#include <string>

// Whether a write announces itself. Quiet is for writes a caller announces once for many (the
// calendar's month reset) and for the cloud save's own writes of values it carries.
enum class ProfileWrite { Announce, Quiet };

class ProfileStore {
public:
    // The stored text of a plain key, or of member `member` of a family.
    static std::string KeyText(ProfileKeyId id);
    static std::string KeyText(ProfileKeyId family, int member);

    static bool Has(ProfileKeyId id);
    static bool Has(ProfileKeyId family, int member);

    // Integers: the row's default when absent or outside the row's read range.
    static int GetInt(ProfileKeyId id);
    // The same with a caller's default instead of the row's.
    static int GetIntOr(ProfileKeyId id, int fallback);
    static void SetInt(ProfileKeyId id, int value, ProfileWrite write = ProfileWrite::Announce);

    // Family members (ItemType families take the ItemType value).
    static int GetMember(ProfileKeyId family, int member);
    static void SetMember(ProfileKeyId family, int member, int value,
                          ProfileWrite write = ProfileWrite::Announce);
    // Forgets a member, silently (the month reset announces itself once).
    static void DeleteMember(ProfileKeyId family, int member);

    // Inverted switches: true (on) when the stored integer is 0 or absent.
    static bool GetSwitch(ProfileKeyId id);
    static void SetSwitch(ProfileKeyId id, bool on);

    // Texts: empty when absent.
    static std::string GetText(ProfileKeyId id);
    static void SetText(ProfileKeyId id, const std::string& text);
};
