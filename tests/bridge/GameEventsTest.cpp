// The analytics vocabulary: ids, names and descriptions of every numbered event.
#include "bridge/GameEvents.h"

#include <gtest/gtest.h>

using namespace Zintra;
using namespace Zintra::GameEvents;

TEST(GameEvents, EachMomentGivesItsIdAndDescription) {
    // Every row of the event table, with the computed rows at their edges.
    struct Case {
        GameEvent got;
        std::int32_t id;
        const char* description;
    };
    const Case cases[] = {
        {Of(GameLogEvent::NewInGame), 1000000, "NewInGame"},
        {ClickCar(0), 1000001, "1000001"},
        {ClickCar(3), 1000004, "1000004"},
        {ClickCar(4), 1000005, "1000005"},  // always the id in decimal
        {Of(GameLogEvent::ClickFinishGoOn), 1000005, "ClickFinishGoOn"},
        {Of(GameLogEvent::GetFreeCoin), 1000006, "GetFreeCoin"},
        {UseItemWithAd(0), 1000007, "UseItemWithAd1"},
        {UseItemWithAd(2), 1000009, "UseItemWithAd3"},
        {UseItemWithCoin(0), 1000010, "UseItemWithCoin1"},
        {UseItemWithCoin(2), 1000012, "UseItemWithCoin3"},
        {UseItemWithCoin(3), 1000013, "ClickUnlockWaitPos"},  // the name of that exact id
        {UseItemWithCoin(9), 1000019, "1000019"},             // no name: the id
        {Of(GameLogEvent::ClickUnlockWaitPos), 1000013, "ClickUnlockWaitPos"},
        {Of(GameLogEvent::RelifeGame), 1000014, "RelifeGame"},
        {Of(GameLogEvent::ShipGameMultCoin), 1000016, "ShipGameMultCoin"},
        {Of(GameLogEvent::ShipFinishGoOn), 1000017, "ShipFinishGoOn"},
        {MainGameLevelFinish(0), 1010001, "MainGameLevelFinish1"},
        {MainGameLevelFinish(4), 1010005, "MainGameLevelFinish5"},
        {MainGameLevelFail(4), 1020005, "MainGameLevelFail5"},
        {Of(GameDailyEvent::FinishGame), 1030000, "FinishGame"},
        {Of(GameDailyEvent::FailedGame), 1030001, "FailedGame"},
        {UnlockMainGameSkin(0), 1041000, "UnlockMainGameSkin0"},
        {UnlockShipGameSkin(3), 1042003, "UnlockShipGameSkin3"},
        {MainGameLevelFinish(INT32_MAX), INT32_MAX, "MainGameLevelFinish2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.id, c.id) << c.description;
        EXPECT_EQ(c.got.description, c.description);
    }
}

TEST(GameEvents, NamedBehavioursKeepTheirSdkNames) {
    // The SDK matches behaviours by these exact names.
    const char* names[] = {"level", "level3",    "online_20mins", "ad_impression",
                           "jlads", "itemtimes", "ipu4",          "ipu10"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(SdkEventName(static_cast<SdkEvent>(i)), names[i]);
    EXPECT_STREQ(SdkEventName(static_cast<SdkEvent>(8)), "");
}
