// The other configuration files (first byte picks which): the ship level index, the daily
// calendar, the two collection tables, the weekly activity and the shop. Each loads or is
// refused with an error, and every lookup the screens make afterwards stays inside the lists.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

#include <array>

namespace {
struct File {
    const char* path;
    bool (*load)();
    bool reportsMissing;
};
const std::array<File, 6> kFiles{{
    {"Config/shiplevelconfig.json", &ConfigCtrl::LoadShipTotalConfig, true},
    {"Config/ShipDailyConfig.json", &ConfigCtrl::LoadDailyLevelConfig, true},
    {"Config/collect.json", &ConfigCtrl::SetCollectConfig, false},
    {"Config/shipcollect.json", &ConfigCtrl::SetShipCollectConfig, false},
    {"Config/Activity/CollectionAct.json", &ConfigCtrl::LoadCollectionActCfg, true},
    {"Config/Activity/ShopConfig.json", &ConfigCtrl::LoadShopCfg, true},
}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Fuzz::Driver();
    const File& file = kFiles[data[0] % kFiles.size()];
    Fuzz::WriteResource(file.path, Fuzz::Text(data + 1, size - 1));
    ConfigCtrl::Reset();
    Fuzz::TakeErrors();
    const bool loaded = file.load();
    FUZZ_CHECK(loaded == (Fuzz::TakeErrors() == 0));
    // Lookups by any index: answers or nothing, never outside a list.
    for (int i : {-1, 0, 1, 3, 30, 1 << 20}) {
        (void)ConfigCtrl::GetShipLevelData(i);
        (void)ConfigCtrl::GetCollectIdConfig(i);
        (void)ConfigCtrl::GetShipCollectIdConfig(i);
        (void)ConfigCtrl::GetCollectionActLevelData(i);
        (void)ConfigCtrl::GetBoxGiftItems(i);
    }
    for (int month = 0; month <= 13; ++month) (void)ConfigCtrl::GetMonthConfig(month);
    (void)ConfigCtrl::GetMonthGiftConfig();
    FUZZ_CHECK(ConfigCtrl::GetShipLevelCount() >= 0);
    FUZZ_CHECK(ConfigCtrl::GetCollectionActStageCount() >= 0);
    Fuzz::TakeErrors();
    return 0;
}
