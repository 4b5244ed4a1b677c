/*
 * Classifies reward ids, resolves text keys to ids and carries out grants. KindOf decides whether
 * an id is valid, and SkinIndexOf, IsGrantable, ApplyRewardItem and GetRewardDisplayName all
 * branch on its answer, so a new kind of reward starts there. TryResolveRewardIdentifier turns a
 * key into an id, which ApplyRewardItem can then turn into profile writes through PlayerInfoCtrl.
 */
#include "online/KeltoRewardCatalog.h"

#include "common/GameEnums.h"
#include "config/ConfigCtrl.h"
#include "config/CustomLanguageKey.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "platform/log/Log.h"
#include "progress/PlayerInfoCtrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

namespace Kelto {
namespace {

using C = KeltoRewardCatalog;

// Drops separators and whitespace wherever they stand, so "Bus_Color" and "bus-color" both become
// "buscolor". The cast to unsigned char is needed because isspace and tolower are undefined for
// negative char values.
std::string Normalize(std::string_view key) {
    std::string out;
    for (char c : key) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '-' || std::isspace(u)) continue;
        out.push_back(static_cast<char>(std::tolower(u)));
    }
    return out;
}

// Only leading and trailing blanks are trimmed; one inside keeps the key from matching.
bool HasInnerBlank(std::string_view key) {
    const auto b = key.find_first_not_of(" \t\r\n");
    // A key of blanks alone has no inner blank; the caller refuses it later, when it normalizes to
    // an empty string.
    if (b == std::string_view::npos) return false;
    const auto e = key.find_last_not_of(" \t\r\n");
    for (auto i = b; i <= e; ++i)
        if (std::isspace(static_cast<unsigned char>(key[i]))) return true;
    return false;
}

std::optional<int> ParseNonNegative(std::string_view digits) {
    // Nine digits reach 999999999 at most, which fits an int, so the parse cannot overflow.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12ab".
    if (ec != std::errc() || p != digits.data() + digits.size() || v < 0) return std::nullopt;
    return v;
}

}  // namespace

C::Kind KeltoRewardCatalog::KindOf(int id) {
    // 3 is not an id: as a reward key it stands for PassengerColor, yet KindOf(3) is None.
    if (id == BusColor || id == PassengerColor || id == DirBoard || id == Coins) return Kind::Item;
    const std::pair<int, Kind> ranges[] = {
        {SkinUnlockRewardIdBase, Kind::MainSkin},
        {CurrentSkinRewardIdBase, Kind::MainSkinInUse},
        {ShipSkinUnlockRewardIdBase, Kind::ShipSkin},
        {ShipCurrentSkinRewardIdBase, Kind::ShipSkinInUse},
    };
    for (const auto& [base, kind] : ranges) {
        // The ranges do not overlap, so an id fits one at most: 1250 is past 1100..1199 and lands
        // in 1200..1299 with index 50.
        if (id < base || id >= base + SkinRangeSize) continue;
        const bool ship = kind == Kind::ShipSkin || kind == Kind::ShipSkinInUse;
        const int skins =
            ship ? KeltoCloudSaveAdapter::ShipSkinCount : KeltoCloudSaveAdapter::MainSkinCount;
        // An index past the skin table ends the search here, since no other range can hold the id.
        return id - base < skins ? kind : Kind::None;
    }
    return Kind::None;
}

// Goes through KindOf instead of subtracting a base directly, so an id inside a range but past the
// skin table gives -1 and not an index that is out of bounds.
int KeltoRewardCatalog::SkinIndexOf(int id) {
    switch (KindOf(id)) {
        case Kind::MainSkin:
            return id - SkinUnlockRewardIdBase;
        case Kind::MainSkinInUse:
            return id - CurrentSkinRewardIdBase;
        case Kind::ShipSkin:
            return id - ShipSkinUnlockRewardIdBase;
        case Kind::ShipSkinInUse:
            return id - ShipCurrentSkinRewardIdBase;
        default:
            return -1;
    }
}

bool KeltoRewardCatalog::IsGrantable(int id) {
    return KindOf(id) != Kind::None;
}

std::optional<int> KeltoRewardCatalog::TryResolveRewardIdentifier(std::string_view rewardKey) {
    // Has to look at the raw key, because Normalize removes the very blanks this checks for: "
    // buscolor " passes, "bus color" does not.
    if (HasInnerBlank(rewardKey)) return std::nullopt;
    const std::string key = Normalize(rewardKey);
    if (key.empty()) return std::nullopt;
    // Keys 1 to 4 have their own numbering, which differs from the ids: key "2" gives BusColor,
    // whose id is 0, although id 2 is DirBoard. Key "0" takes the default branch and gives
    // BusColor too.
    if (auto n = ParseNonNegative(key)) {
        switch (*n) {
            case 1:
            case 4:
                return Coins;
            case 2:
                return BusColor;
            case 3:
                return PassengerColor;
            default:
                return IsGrantable(*n) ? std::optional<int>(*n) : std::nullopt;
        }
    }
    if (key == "buscolor") return BusColor;
    if (key == "passengercolor") return PassengerColor;
    if (key == "dirboard" || key == "queuejump") return DirBoard;
    if (key == "coins" || key == "coin" || key == "money" || key == "gold") return Coins;
    const std::pair<std::string_view, int> prefixes[] = {
        {"skinunlock", SkinUnlockRewardIdBase},
        {"currentskin", CurrentSkinRewardIdBase},
        {"shipskinunlock", ShipSkinUnlockRewardIdBase},
        {"shipcurrentskin", ShipCurrentSkinRewardIdBase},
    };
    for (const auto& [prefix, base] : prefixes) {
        // A bare prefix with no number after it is skipped as well, hence the "<=".
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) continue;
        const auto n = ParseNonNegative(std::string_view(key).substr(prefix.size()));
        if (!n) continue;
        // Without the range check "skinunlock150" would become 1250, an id of the next range.
        if (*n >= SkinRangeSize || !IsGrantable(base + *n)) return std::nullopt;
        return base + *n;
    }
    return std::nullopt;
}

bool KeltoRewardCatalog::ApplyRewardItem(int id, int32_t amount) {
    if (amount <= 0) return false;
    const Kind kind = KindOf(id);
    // -1 for Item and None; only the skin cases below use it.
    const int skin = SkinIndexOf(id);
    switch (kind) {
        case Kind::Item:
            PlayerInfoCtrl::AddItemCount(static_cast<ItemType>(id), amount);
            return true;
        // For skins the amount only has to be above 0; its size changes nothing. The unlock is
        // saved before the selection, so the profile does not name a locked skin as the one in
        // use.
        case Kind::MainSkinInUse:
            PlayerInfoCtrl::SaveSkinState(skin, SkinState::IsUnlock);
            PlayerInfoCtrl::SaveCurUseSkinIndex(skin);
            return true;
        case Kind::MainSkin:
            PlayerInfoCtrl::SaveSkinState(skin, SkinState::IsUnlock);
            return true;
        case Kind::ShipSkinInUse:
            PlayerInfoCtrl::SaveShipSkinState(skin, SkinState::IsUnlock);
            PlayerInfoCtrl::SaveShipCurUseSkinIndex(skin);
            return true;
        case Kind::ShipSkin:
            PlayerInfoCtrl::SaveShipSkinState(skin, SkinState::IsUnlock);
            return true;
        case Kind::None:
            break;
    }
    // Reached for Kind::None only, as the other cases return.
    Log::Warning("KeltoRewardCatalog: unsupported reward item id={}", id);
    return false;
}

std::string KeltoRewardCatalog::GetRewardDisplayName(int id) {
    switch (KindOf(id)) {
        case Kind::Item:
            // Coins must leave first: the ids that go on are 0, 1 and 2, and they index the title
            // table directly.
            if (id == Coins) return "Coins";
            return ConfigCtrl::GetStringByKey(
                CustomLanguageKey::ItemTitle[static_cast<size_t>(id)]);
        case Kind::MainSkin:
        case Kind::MainSkinInUse:
            return "Bus Skin";
        case Kind::ShipSkin:
        case Kind::ShipSkinInUse:
            return "Ship Skin";
        case Kind::None:
            break;
    }
    return "Reward";
}

}  // namespace Kelto
