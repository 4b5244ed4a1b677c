// Stored profile values as a damaged or foreign file could hold them: each record of the input
// stores one key (a text where a number belongs, or the other way round, or any value at all).
// Whatever is stored, the profile reads numbers in their rules, the collection records keep
// their pictures inside the tables and their progress between 0 and 1.
#include "FuzzProfile.h"
#include "FuzzSupport.h"

#include "platform/storage/Prefs.h"
#include "progress/CollectActData.h"
#include "progress/CollectData.h"
#include "progress/PictureCollection.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ProfileSchema.h"
#include "progress/ProfileStore.h"
#include "progress/ShipCollectData.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace {

// One record: key row, kind (even: text, odd: number), length, bytes. Only the last record of
// a key is stored: each write is a committed transaction of its own, and the ones a later
// record overwrites are never read.
void StoreRecords(const uint8_t* data, size_t size) {
    struct Value {
        bool text;
        std::string bytes;
    };
    std::map<std::string, Value> last;
    size_t at = 0;
    while (at + 3 <= size) {
        const auto& row = ProfileSchemaRows::kRows[data[at] % ProfileSchemaRows::kRows.size()];
        const bool text = (data[at + 1] & 1) == 0;
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        std::string value(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        const std::string key =
            row.IsFamily() ? ProfileStore::KeyText(row.id, row.members ? row.members->min : 0)
                           : ProfileStore::KeyText(row.id);
        last[key] = Value{text, std::move(value)};
    }
    for (const auto& [key, value] : last) {
        if (value.text) {
            (void)Prefs::SetString(key, value.bytes);
        } else {
            int number = 0;
            std::memcpy(&number, value.bytes.data(), std::min(value.bytes.size(), sizeof number));
            (void)Prefs::SetInt(key, number);
        }
    }
}

// The album's own checks, then a collection step on whatever it read.
void CheckAlbum(const PictureCollectionBinding& binding) {
    Fuzz::CheckAlbum(binding);
    PictureCollectionState state;
    PictureCollection::CheckCollectInfo(state, binding);
    PictureCollection::AddCollect(state, binding, 7);
    PictureCollection::CalculateProgress(state, binding);
    FUZZ_CHECK(PictureCollection::GetStageCount(state, binding) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver(true);
    // The profile starts empty; the shipped tables stay loaded from one input to the next.
    PlayerInfoCtrl::Reset();
    CollectActData::Reset();
    (void)Prefs::DeleteAll();
    StoreRecords(data, size);

    for (int type = 0; type < static_cast<int>(ItemType::Max); ++type)
        (void)PlayerInfoCtrl::GetItemCount(static_cast<ItemType>(type));
    const int language = static_cast<int>(PlayerInfoCtrl::GetLanguageType());
    FUZZ_CHECK(language >= 0 && language < kLocalizationCount);
    for (int skin = 0; skin < 9; ++skin) {
        const int state = static_cast<int>(PlayerInfoCtrl::GetSkinState(skin));
        (void)state;
        (void)PlayerInfoCtrl::GetShipSkinState(skin);
    }
    int second = -1;
    FUZZ_CHECK(PlayerInfoCtrl::GetCollectActInfo(second) >= 0 && second >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetCollectIndex(second) >= 0 && second >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetShipCollectIndex(second) >= 0 && second >= 0);
    (void)PlayerInfoCtrl::GetLatestCollectActStartTime();
    (void)PlayerInfoCtrl::GetTodayOpenedScoreViewStamp();
    (void)PlayerInfoCtrl::HasGetTodayFreeCoin();

    CheckAlbum(CollectData::Binding());
    CheckAlbum(ShipCollectData::Binding());
    CollectActData::CheckCollectActInfo();
    FUZZ_CHECK(CollectActData::GetCurLevel() >= 0);
    const float rate = CollectActData::GetProgRate();
    FUZZ_CHECK(std::isfinite(rate) && rate >= 0 && rate <= 1);
    Fuzz::TakeErrors();
    return 0;
}
