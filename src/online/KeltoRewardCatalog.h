#pragma once
// KeltoRewardCatalog: the reward vocabulary shared by the gift-code reader and the server
// reward reader: which item ids can be granted (boosters 0, 1, 2, coins 4, and four ranges of
// skin ids), how a reward key names one of them, what granting one does to the profile and the
// name a player sees for it. A skin id whose index is past this game's skin table is not
// grantable, whatever the server says. Stateless; main thread (granting writes the profile).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelto {

class KeltoRewardCatalog {
public:
    static constexpr int BusColor = 0;
    static constexpr int PassengerColor = 1;
    static constexpr int DirBoard = 2;
    static constexpr int Coins = 4;
    static constexpr int SkinUnlockRewardIdBase = 1100;
    static constexpr int CurrentSkinRewardIdBase = 1200;
    static constexpr int ShipSkinUnlockRewardIdBase = 1300;
    static constexpr int ShipCurrentSkinRewardIdBase = 1400;
    static constexpr int SkinRangeSize = 100;

    enum class Kind { None, Item, MainSkin, MainSkinInUse, ShipSkin, ShipSkinInUse };
    static Kind KindOf(int itemId);
    // The skin index of a skin id; -1 for other ids.
    static int SkinIndexOf(int itemId);
    static bool IsGrantable(int itemId);

    // Trimmed, lower-cased, without "_" and "-": a number (1 and 4 coins, 2 the bus-colour
    // booster, 3 the passenger-colour booster, other grantable ids themselves) or a name.
    static std::optional<int> TryResolveRewardIdentifier(std::string_view rewardKey);

    // Grants `amount` (above 0) of the item; false, with one warning, for an id outside the
    // table. Counts saturate rather than overflow.
    static bool ApplyRewardItem(int itemId, int32_t amount);
    static std::string GetRewardDisplayName(int itemId);
};

}  // namespace Kelto
