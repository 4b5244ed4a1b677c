#pragma once
// GameEvents: the analytics vocabulary. The numbered events (GameLogEvent, GameSkinEvent,
// GameDailyEvent; the value is the event id), the named SDK behaviours (SdkEvent), and the rules
// that turn a moment of play into an id and its description text. Pure functions; any thread.
//
// Ids computed from a level, item type or skin use the base id of their row. Where the id is
// computed, the description is the name of that exact id when one of the enumerations has one,
// else the id in decimal (item type 3 bought with coins lands on ClickUnlockWaitPos's id).
#include <cstdint>
#include <string>

namespace Zintra {

enum class GameLogEvent : std::int32_t {
    NewInGame = 1000000,
    ClickCar1 = 1000001,
    ClickCar2 = 1000002,
    ClickCar3 = 1000003,
    ClickCar4 = 1000004,
    ClickFinishGoOn = 1000005,
    GetFreeCoin = 1000006,
    UseItemWithAd1 = 1000007,
    UseItemWithAd2 = 1000008,
    UseItemWithAd3 = 1000009,
    UseItemWithCoin1 = 1000010,
    UseItemWithCoin2 = 1000011,
    UseItemWithCoin3 = 1000012,
    ClickUnlockWaitPos = 1000013,
    RelifeGame = 1000014,
    MainGameMultCoin = 1000015,
    ShipGameMultCoin = 1000016,
    ShipFinishGoOn = 1000017,
    MainGameLevelFinish = 1010001,
    MainGameLevelFail = 1020001,
};

enum class GameDailyEvent : std::int32_t {
    FinishGame = 1030000,
    FailedGame = 1030001,
};

enum class GameSkinEvent : std::int32_t {
    UnlockMainGameSkin = 1041000,
    UnlockShipGameSkin = 1042000,
};

enum class SdkEvent {
    level = 0,
    level3 = 1,
    online_20mins = 2,
    ad_impression = 3,
    jlads = 4,
    itemtimes = 5,
    ipu4 = 6,
    ipu10 = 7,
};

// One numbered event as it is sent.
struct GameEvent {
    std::int32_t id = 0;
    std::string description;
    bool operator==(const GameEvent&) const = default;
};

namespace GameEvents {

// The enumeration name of `id`, or the id in decimal when no enumeration names it.
std::string EventName(std::int32_t id);
// "itemtimes" for SdkEvent::itemtimes; empty for a value outside the enumeration.
const char* SdkEventName(SdkEvent event);

// A fixed event: its id and its name.
GameEvent Of(GameLogEvent event);
GameEvent Of(GameDailyEvent event);
// A bus of the first level reached a waiting slot: 1000001 + the bus's counter; the description
// is the id in decimal.
GameEvent ClickCar(std::int32_t clickedIdx);
GameEvent UseItemWithAd(std::int32_t itemType);
GameEvent UseItemWithCoin(std::int32_t itemType);
// The finish screen of main level `levelIndex` (0-based) opened: "MainGameLevelFinish" + index + 1.
GameEvent MainGameLevelFinish(std::int32_t levelIndex);
// The player gave up on main level `levelIndex`: "MainGameLevelFail" + index + 1.
GameEvent MainGameLevelFail(std::int32_t levelIndex);
GameEvent UnlockMainGameSkin(std::int32_t skinIndex);
GameEvent UnlockShipGameSkin(std::int32_t skinIndex);

}  // namespace GameEvents
}  // namespace Zintra
