/*
 * Turns a moment of play into a GameEvent, an id paired with its description. The id is a base
 * plus an offset, summed in 64 bits and saturated by Clamp. The description comes from one of
 * three routes: a lookup in kNames, a fixed name with a number appended, or the bare decimal id.
 */
#include "bridge/GameEvents.h"

#include <array>
#include <cstdint>
#include <string>

namespace Zintra::GameEvents {

namespace {
struct Named {
    std::int32_t id;
    const char* name;
};

// Must agree with the numbered enumerations in the header. Nothing checks this at compile time: an
// id left out here is still sent, but described by its digits.
constexpr std::array kNames = {
    Named{1000000, "NewInGame"},           Named{1000001, "ClickCar1"},
    Named{1000002, "ClickCar2"},           Named{1000003, "ClickCar3"},
    Named{1000004, "ClickCar4"},           Named{1000005, "ClickFinishGoOn"},
    Named{1000006, "GetFreeCoin"},         Named{1000007, "UseItemWithAd1"},
    Named{1000008, "UseItemWithAd2"},      Named{1000009, "UseItemWithAd3"},
    Named{1000010, "UseItemWithCoin1"},    Named{1000011, "UseItemWithCoin2"},
    Named{1000012, "UseItemWithCoin3"},    Named{1000013, "ClickUnlockWaitPos"},
    Named{1000014, "RelifeGame"},          Named{1000015, "MainGameMultCoin"},
    Named{1000016, "ShipGameMultCoin"},    Named{1000017, "ShipFinishGoOn"},
    Named{1010001, "MainGameLevelFinish"}, Named{1020001, "MainGameLevelFail"},
    Named{1030000, "FinishGame"},          Named{1030001, "FailedGame"},
    Named{1041000, "UnlockMainGameSkin"},  Named{1042000, "UnlockShipGameSkin"},
};

// Indexed by the value of SdkEvent, so the order has to follow the enumeration: ipu10 is 7 and
// sits last.
constexpr std::array kSdkNames = {"level", "level3",    "online_20mins", "ad_impression",
                                  "jlads", "itemtimes", "ipu4",          "ipu10"};

// Ids are computed in 64 bits so that an absurd level or skin number cannot overflow.
std::int32_t Clamp(long long id) {
    // Saturates instead of wrapping: level index 2147483647 on base 1010001 gives 2148493648,
    // which is sent as 2147483647.
    return id > INT32_MAX ? INT32_MAX : id < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(id);
}

// The name is looked up after clamping, so the description belongs to the id that is really sent.
// Item type 3 used with an ad gives 1000010 and is therefore described as UseItemWithCoin1.
GameEvent Computed(long long id) {
    const std::int32_t clamped = Clamp(id);
    return {clamped, EventName(clamped)};
}

// Only the id is clamped; the suffix is printed as passed. Level index 4 finished gives id 1010005
// and "MainGameLevelFinish5".
GameEvent Numbered(long long base, long long offset, const char* name, long long suffix) {
    return {Clamp(base + offset), name + std::to_string(suffix)};
}
}  // namespace

std::string EventName(std::int32_t id) {
    for (const Named& n : kNames) {
        if (n.id == id) return n.name;
    }
    return std::to_string(id);
}

const char* SdkEventName(SdkEvent event) {
    const int i = static_cast<int>(event);
    // The range test covers values cast into the enumeration from outside, which would otherwise
    // read past the table.
    return i >= 0 && i < static_cast<int>(kSdkNames.size()) ? kSdkNames[i] : "";
}

GameEvent Of(GameLogEvent event) {
    const auto id = static_cast<std::int32_t>(event);
    return {id, EventName(id)};
}

GameEvent Of(GameDailyEvent event) {
    const auto id = static_cast<std::int32_t>(event);
    return {id, EventName(id)};
}

GameEvent ClickCar(std::int32_t clickedIdx) {
    // Bypasses the name table: counter 0 gives id 1000001 with the text "1000001", not
    // "ClickCar1".
    const std::int32_t id = Clamp(1000001LL + clickedIdx);
    return {id, std::to_string(id)};
}

GameEvent UseItemWithAd(std::int32_t itemType) {
    return Computed(1000007LL + itemType);
}

GameEvent UseItemWithCoin(std::int32_t itemType) {
    return Computed(1000010LL + itemType);
}

GameEvent MainGameLevelFinish(std::int32_t levelIndex) {
    return Numbered(1010001, levelIndex, "MainGameLevelFinish", levelIndex + 1LL);
}

GameEvent MainGameLevelFail(std::int32_t levelIndex) {
    return Numbered(1020001, levelIndex, "MainGameLevelFail", levelIndex + 1LL);
}

// Unlike the level events, the suffix is the index itself: skin 3 gives 1041003 and
// "UnlockMainGameSkin3".
GameEvent UnlockMainGameSkin(std::int32_t skinIndex) {
    return Numbered(1041000, skinIndex, "UnlockMainGameSkin", skinIndex);
}

GameEvent UnlockShipGameSkin(std::int32_t skinIndex) {
    return Numbered(1042000, skinIndex, "UnlockShipGameSkin", skinIndex);
}

}  // namespace Zintra::GameEvents
