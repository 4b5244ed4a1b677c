/*
 * Builds one fixed player profile and checks that a profile still reads back within its rules
 * after other data was written into it. Setting up clears what is stored, resets the static state
 * and then writes through PlayerInfoCtrl's own setters. The checks read through the getters, so
 * they see what the game would see, and pass both albums through the same album check. The first
 * broken rule ends the process through FUZZ_CHECK.
 */
#include "FuzzProfile.h"

#include "FuzzSupport.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "platform/storage/Prefs.h"
#include "progress/CollectActData.h"
#include "progress/CollectData.h"
#include "progress/PictureCollection.h"
#include "progress/PlayerInfoCtrl.h"
#include "progress/ShipCollectData.h"

#include <cmath>

namespace Fuzz {
namespace {

using A = Kelto::KeltoCloudSaveAdapter;

// Stricter than a conversion to bool: 2 or -1 fails. Skin states are passed through it as numbers,
// so they too must be 0 or 1.
bool IsFlag(int v) {
    return v == 0 || v == 1;
}

}  // namespace

void PlayedProfile() {
    (void)Prefs::DeleteAll();
    // The resets stand between clearing the storage and the first save, so that the saves below
    // start from an empty profile whatever the previous input left.
    PlayerInfoCtrl::Reset();
    CollectActData::Reset();
    PlayerInfoCtrl::SaveLevel(23);
    PlayerInfoCtrl::SaveShipLevel(6);
    PlayerInfoCtrl::SaveCoinCount(420);
    PlayerInfoCtrl::SaveItemCount(ItemType::DirBoard, 2);
    PlayerInfoCtrl::SaveSkinState(0, SkinState::IsUnlock);
    // Skin 2 is unlocked before it is put in use, because CheckProfileRules demands that the skin
    // in use is owned.
    PlayerInfoCtrl::SaveSkinState(2, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveCurUseSkinIndex(2);
    PlayerInfoCtrl::SaveShipSkinState(0, SkinState::IsUnlock);
    PlayerInfoCtrl::SaveShipCurUseSkinIndex(0);
    PlayerInfoCtrl::SetLanguageType(LocalizationType::DEU);
    PlayerInfoCtrl::SaveCollectActLevel(1, 4);
    PlayerInfoCtrl::SetCollectIndex("2-5");
    PlayerInfoCtrl::SetShipMainMonthId(6);
    PlayerInfoCtrl::SetShipMainDailyLevelDayState(3, static_cast<int>(DailyDayLevelState::HasDone));
    PlayerInfoCtrl::SetShipMainDailyBoxGiftState(1, 1);
}

// CheckCollectInfo has to run first, since it fills the fresh state from the stored records and
// the later calls work on that state. The finite test covers a rate that came from dividing by
// zero: 0 / 0 would be NaN.
void CheckAlbum(const PictureCollectionBinding& binding) {
    PictureCollectionState state;
    PictureCollection::CheckCollectInfo(state, binding);
    FUZZ_CHECK(state.collectIndex >= 0);
    FUZZ_CHECK(state.hasCollectedCount >= 0);
    const float rate = PictureCollection::GetProgRate(state, binding);
    FUZZ_CHECK(std::isfinite(rate) && rate >= 0 && rate <= 1);
    FUZZ_CHECK(PictureCollection::GetStageCount(state, binding) >= 0);
}

void CheckProfileRules() {
    FUZZ_CHECK(PlayerInfoCtrl::GetSavedLevel() >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetShipSavedLevel() >= 0);
    for (int t = 0; t < A::ItemTypeCount; ++t) {
        FUZZ_CHECK(PlayerInfoCtrl::GetItemCount(static_cast<ItemType>(t)) >= 0);
        FUZZ_CHECK(IsFlag(PlayerInfoCtrl::GetItemUnlockedFlag(static_cast<ItemType>(t))));
    }
    for (int i = 0; i < A::MainSkinCount; ++i)
        FUZZ_CHECK(IsFlag(static_cast<int>(PlayerInfoCtrl::GetSkinState(i))));
    for (int i = 0; i < A::ShipSkinCount; ++i)
        FUZZ_CHECK(IsFlag(static_cast<int>(PlayerInfoCtrl::GetShipSkinState(i))));
    const int skin = PlayerInfoCtrl::GetCurUseSkinIndex();
    // The range is checked before the index is used to look up the skin's state, so a bad index
    // fails here under its own condition.
    FUZZ_CHECK(skin >= 0 && skin < A::MainSkinCount);
    FUZZ_CHECK(PlayerInfoCtrl::GetSkinState(skin) == SkinState::IsUnlock);
    const int shipSkin = PlayerInfoCtrl::GetShipCurUseSkinIndex();
    FUZZ_CHECK(shipSkin >= 0 && shipSkin < A::ShipSkinCount);
    FUZZ_CHECK(PlayerInfoCtrl::GetShipSkinState(shipSkin) == SkinState::IsUnlock);
    const int language = static_cast<int>(PlayerInfoCtrl::GetLanguageType());
    FUZZ_CHECK(language >= 0 && language < kLocalizationCount);
    // Zero is accepted besides the months 1 to 12.
    const int month = PlayerInfoCtrl::GetShipMainMonthId();
    FUZZ_CHECK(month >= 0 && month <= 12);
    // LastDay is itself a valid day, hence the inclusive bound, unlike the counts that end the
    // other loops.
    for (int d = A::FirstDay; d <= A::LastDay; ++d) {
        const int s = PlayerInfoCtrl::GetShipMainDailyLevelDayState(d);
        FUZZ_CHECK(s >= static_cast<int>(DailyDayLevelState::NotOpen) &&
                   s <= static_cast<int>(DailyDayLevelState::HasDone));
    }
    for (int b = 0; b < A::BoxCount; ++b)
        FUZZ_CHECK(IsFlag(PlayerInfoCtrl::GetShipMainDailyBoxGiftState(b)));
    FUZZ_CHECK(PlayerInfoCtrl::GetShipMainDailyLevelFreeTimeStamp() >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetLatestCollectActStartTime() >= 0);
    // Starts at -1 so that the next check passes only if the getter stores a value here. The &&
    // makes sure that the call has finished before second is read.
    int second = -1;
    FUZZ_CHECK(PlayerInfoCtrl::GetCollectActInfo(second) >= 0 && second >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetCollectIndex(second) >= 0 && second >= 0);
    FUZZ_CHECK(PlayerInfoCtrl::GetShipCollectIndex(second) >= 0 && second >= 0);
    CheckAlbum(CollectData::Binding());
    CheckAlbum(ShipCollectData::Binding());
    // Has to precede the level and the rate, which are read from CollectActData's static state.
    CollectActData::CheckCollectActInfo();
    FUZZ_CHECK(CollectActData::GetCurLevel() >= 0);
    const float rate = CollectActData::GetProgRate();
    FUZZ_CHECK(std::isfinite(rate) && rate >= 0 && rate <= 1);
}

}  // namespace Fuzz
