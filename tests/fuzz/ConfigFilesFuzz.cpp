// The other configuration files (first byte picks which): the ship level index, the daily
// calendar, the two collection tables, the weekly activity and the shop. Each loads or is
// refused with an error, and every lookup the screens make afterwards stays inside the lists.
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"

#include <array>

namespace {
constexpr int kIndexes[] = {-1, 0, 1, 3, 30, 1 << 20};

// Each file with the lookups the screens make of it afterwards.
struct File {
    const char* path;
    bool (*load)();
    void (*probe)();
};
const std::array<File, 6> kFiles{{
    {"Config/shiplevelconfig.json", &ConfigCtrl::LoadShipTotalConfig,
     [] {
         FUZZ_CHECK(ConfigCtrl::GetShipLevelCount() >= 0);
         for (int i : kIndexes) (void)ConfigCtrl::GetShipLevelData(i);
     }},
    {"Config/ShipDailyConfig.json", &ConfigCtrl::LoadDailyLevelConfig,
     [] {
         for (int i : kIndexes) (void)ConfigCtrl::GetBoxGiftItems(i);
         for (int month = 0; month <= 13; ++month) (void)ConfigCtrl::GetMonthConfig(month);
         (void)ConfigCtrl::GetMonthGiftConfig();
     }},
    {"Config/collect.json", &ConfigCtrl::SetCollectConfig,
     [] {
         for (int i : kIndexes) (void)ConfigCtrl::GetCollectIdConfig(i);
     }},
    {"Config/shipcollect.json", &ConfigCtrl::SetShipCollectConfig,
     [] {
         for (int i : kIndexes) (void)ConfigCtrl::GetShipCollectIdConfig(i);
     }},
    {"Config/Activity/CollectionAct.json", &ConfigCtrl::LoadCollectionActCfg,
     [] {
         FUZZ_CHECK(ConfigCtrl::GetCollectionActStageCount() >= 0);
         for (int i : kIndexes) (void)ConfigCtrl::GetCollectionActLevelData(i);
     }},
    {"Config/Activity/ShopConfig.json", &ConfigCtrl::LoadShopCfg,
     [] {
         for (int slot : kIndexes) (void)ConfigCtrl::GetShowCfg().GetCoinCount(slot);
     }},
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
    if (loaded) file.probe();
    Fuzz::TakeErrors();
    return 0;
}
