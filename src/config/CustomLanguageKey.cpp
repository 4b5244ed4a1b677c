/*
 * Gives the localization keys their spelling, the strings that ConfigCtrl::GetStringByKey looks up
 * in the current language's table. The tables are read by index, so the order of their entries is
 * part of their meaning, while the two stems become keys only once a number is appended. AllKeys
 * collects keys from these same constants, so that language files can be compared with what the
 * code asks for. The strings are set up during static initialisation, so static initialisers in
 * other source files must not count on them.
 */
#include "config/CustomLanguageKey.h"

using K = CustomLanguageKey;

// Indexed by ItemType, 0 to 2. Indexing with [] is unchecked and a default Item has itemType -1,
// so test the type before using it here.
const std::array<std::string, 3> K::ItemsTitle = {"itemsName0", "itemsName1", "itemsName2"};
// One letter apart from ItemsTitle in both name and key: "itemName1" and "itemsName1" are two
// separate texts.
const std::array<std::string, 3> K::ItemTitle = {"itemName0", "itemName1", "itemName2"};
// These keys carry no number, so position alone ties each to its ItemType. Keep the mixed capitals
// too: the lookup is case-sensitive.
const std::array<std::string, 3> K::ItemUnlockTips = {"BusColorItemTip", "PassengerColorItemTip",
                                                      "pickerItemTip"};
const std::array<std::string, 3> K::CannotUseItem = {"cannotUseItem0", "cannotUseItem1",
                                                     "cannotUseItem2"};
const std::array<std::string, 3> K::TimeFormatKey = {"timeFormat0", "timeFormat1", "timeFormat2"};
const std::array<std::string, 3> K::LoadingTipKeys = {"loadingTip0", "loadingTip1", "loadingTip2"};
// Valid indices are 0 to 6. A role type parsed from text, such as the first field of
// LevelData::pieceInfo, needs a range check first.
const std::array<std::string, 7> K::RoleTypeName = {
    "roleType0", "roleType1", "roleType2", "roleType3", "roleType4", "roleType5", "roleType6"};
// "Fab" is the February key the language files have always used.
const std::array<std::string, 12> K::MonthNameKey = {"Jan", "Fab", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// "weekDay0" is Sunday, which agrees with tm_wday in the C library, so Monday is index 1.
const std::array<std::string, 7> K::WeekDayKey = {"weekDay0", "weekDay1", "weekDay2", "weekDay3",
                                                  "weekDay4", "weekDay5", "weekDay6"};
// Its text holds a placeholder, so it goes through GetFormatString: "Day {0}" with the value "12"
// gives "Day 12".
const std::string K::DailyDayNum = "dailyDayNum";
// The order must follow LocalizationType and the codes in FontLanguageCode: index 2 is Japanese
// here and "ja" there. A new language needs an entry in both. These are display texts, not keys,
// so AllKeys leaves them out.
const std::array<std::string, 11> K::LanguageTypeName = {
    "English",  "简体中文", "日本語",    "한국어",  "Indonesia", "Español",
    "Français", "العربية",  "Português", "Deutsch", "Italiano"};

const std::string K::LowerLevel = "levelLower";
const std::string K::UpperLevel = "levelUpper";
// The constant's name and its key can differ, as here with "onlyOneWaitLeft". When tracing a text
// from a language file back to code, search for the key string first and then for the constant.
const std::string K::OnlyOneWaitPos = "onlyOneWaitLeft";
const std::string K::noMoreWaitPos = "noMoreWaitPos";
const std::string K::UnlockWaitPosCostCoin = "unlockWaitPosCostCoin";
const std::string K::UnlockWaitPosNotEnoughCoin = "unlockWaitPosNotEnoughCoin";
const std::string K::TryUseExtraItem = "tryUseExtraItem";
const std::string K::guideTip = "guideTip";
const std::string K::CollectImageTips = "collectImageTips";

const std::string K::AdLoading = "adLoading";
const std::string K::AdLoadFailed = "adLoadFailed";
// Inside the struct's members, the plain name free means this string and hides the C library's
// free; AllKeys relies on that when it takes &free.
const std::string K::free = "free";
const std::string K::hasGetFreeCoin = "hasGetFreeCoin";

// The key is "RUsure", not the constant's name; changing it means changing every language file
// with it.
const std::string K::areYouSure = "RUsure";
const std::string K::willLoseProgress = "willLoseProgress";
const std::string K::version = "version";
const std::string K::failTipSortPassengers = "failTipSortPassengers";
const std::string K::failTipLoseCar = "failTipLoseCar";
const std::string K::failTipLoseCup = "failTipLoseCup";
const std::string K::failTipLoseProgress = "failTipLoseProgress";
const std::string K::MainTopTitleSkin = "skinTitle";
const std::string K::MainTopTitleShop = "shopTitle";
const std::string K::SkinIsEquip = "equip";
const std::string K::NotEnoughScore = "notEnoughScore";
// The 2 is a fixed part of the key, not an index: nothing is appended, unlike with
// TipsViewTipStem.
const std::string K::TipsViewBtnText = "tipsBtn2";
const std::string K::EmptyString = "";

const std::string K::GiftCodeEntry = "giftCodeEntry";
const std::string K::GiftCodePrompt = "giftCodePrompt";
const std::string K::GiftCodeEmpty = "giftCodeEmpty";
const std::string K::GiftCodeFailedRetry = "giftCodeFailedRetry";
const std::string K::GiftCodeInvalidReward = "giftCodeInvalidReward";
const std::string K::GiftCodeRewardsReceived = "giftCodeRewardsReceived";
const std::string K::GiftCodeSuccessPrefix = "giftCodeSuccessPrefix";
// Holds the key of the separator, not the separator itself, so it must be looked up before it is
// put between rewards.
const std::string K::GiftCodeRewardSeparator = "giftCodeRewardSeparator";

const std::string K::GoogleLoginTitle = "googleLoginTitle";
const std::string K::GoogleLoginDescription = "googleLoginDescription";
const std::string K::GoogleLoginButton = "googleLoginButton";
const std::string K::GoogleLoginAgreementRequired = "googleLoginAgreementRequired";
const std::string K::GoogleLoginStatusPrompt = "googleLoginStatusPrompt";
const std::string K::GoogleLoginStatusOpening = "googleLoginStatusOpening";
const std::string K::GoogleLoginStatusSuccess = "googleLoginStatusSuccess";
const std::string K::GoogleLoginStatusCanceled = "googleLoginStatusCanceled";
const std::string K::GoogleLoginStatusFailed = "googleLoginStatusFailed";
const std::string K::GoogleLoginAgreementPrefix = "googleLoginAgreementPrefix";
const std::string K::GoogleLoginAgreementConnector = "googleLoginAgreementConnector";
const std::string K::GoogleLoginTermsTitle = "googleLoginTermsTitle";
const std::string K::GoogleLoginPrivacyTitle = "googleLoginPrivacyTitle";
const std::string K::GoogleLoginLegalLoading = "googleLoginLegalLoading";
const std::string K::GoogleLoginLegalFailed = "googleLoginLegalFailed";
const std::string K::GoogleLoginTapToClose = "googleLoginTapToClose";

// These texts can be asked for before any language was set: the first GetStringByKey call on an
// empty table loads one.
const std::string K::LoadingTitle = "loadingTitle";
const std::string K::LoadingDefaultStatus = "loadingDefaultStatus";
const std::string K::LoadingErrorMessage = "loadingErrorMessage";
const std::string K::LoadingErrorTip = "loadingErrorTip";
const std::string K::LoadingStatusInitializing = "loadingStatusInitializing";
const std::string K::LoadingStatusPreparingLogin = "loadingStatusPreparingLogin";
const std::string K::LoadingStatusCheckingGoogle = "loadingStatusCheckingGoogle";
const std::string K::LoadingStatusVerifyingLogin = "loadingStatusVerifyingLogin";
const std::string K::LoadingStatusPreparingServices = "loadingStatusPreparingServices";
const std::string K::LoadingStatusSyncingAccount = "loadingStatusSyncingAccount";
const std::string K::LoadingStatusFinalizing = "loadingStatusFinalizing";
const std::string K::LoadingStatusEnteringGame = "loadingStatusEnteringGame";
const std::string K::LoadingStatusFetchingLegal = "loadingStatusFetchingLegal";
const std::string K::LoadingRetryButton = "loadingRetryButton";
const std::string K::LoadingQuitButton = "loadingQuitButton";

// Not a key by itself: looked up bare, it would log an error and come back as the text. Append the
// number first, as in "ItemUseTip" + "1" = "ItemUseTip1".
const std::string K::ItemUseTipStem = "ItemUseTip";
const std::string K::TipsViewTipStem = "tipsViewTip";
const std::array<std::string, 2> K::ShipFailTipKey = {"tilesFail", "bombExploded"};

// Builds a new list on each call. A new constant has to be added here by hand; one left out still
// compiles, but a check based on this list will not notice when a language file lacks it.
std::vector<std::string> K::AllKeys() {
    std::vector<std::string> keys;
    // Generic because arrays of 2, 3, 7 and 12 strings are all different types.
    auto add = [&](const auto& table) { keys.insert(keys.end(), table.begin(), table.end()); };
    add(ItemsTitle);
    add(ItemTitle);
    add(ItemUnlockTips);
    add(CannotUseItem);
    add(TimeFormatKey);
    add(LoadingTipKeys);
    add(RoleTypeName);
    add(MonthNameKey);
    add(WeekDayKey);
    keys.push_back(DailyDayNum);
    add(ShipFailTipKey);
    // Pointers keep the braced list from copying every string once more before push_back makes the
    // copy that is kept.
    for (const std::string* k : {&LowerLevel,
                                 &UpperLevel,
                                 &OnlyOneWaitPos,
                                 &noMoreWaitPos,
                                 &UnlockWaitPosCostCoin,
                                 &UnlockWaitPosNotEnoughCoin,
                                 &TryUseExtraItem,
                                 &guideTip,
                                 &CollectImageTips,
                                 &AdLoading,
                                 &AdLoadFailed,
                                 &free,
                                 &hasGetFreeCoin,
                                 &areYouSure,
                                 &willLoseProgress,
                                 &version,
                                 &failTipSortPassengers,
                                 &failTipLoseCar,
                                 &failTipLoseCup,
                                 &failTipLoseProgress,
                                 &MainTopTitleSkin,
                                 &MainTopTitleShop,
                                 &SkinIsEquip,
                                 &NotEnoughScore,
                                 &TipsViewBtnText,
                                 &GiftCodeEntry,
                                 &GiftCodePrompt,
                                 &GiftCodeEmpty,
                                 &GiftCodeFailedRetry,
                                 &GiftCodeInvalidReward,
                                 &GiftCodeRewardsReceived,
                                 &GiftCodeSuccessPrefix,
                                 &GiftCodeRewardSeparator,
                                 &GoogleLoginTitle,
                                 &GoogleLoginDescription,
                                 &GoogleLoginButton,
                                 &GoogleLoginAgreementRequired,
                                 &GoogleLoginStatusPrompt,
                                 &GoogleLoginStatusOpening,
                                 &GoogleLoginStatusSuccess,
                                 &GoogleLoginStatusCanceled,
                                 &GoogleLoginStatusFailed,
                                 &GoogleLoginAgreementPrefix,
                                 &GoogleLoginAgreementConnector,
                                 &GoogleLoginTermsTitle,
                                 &GoogleLoginPrivacyTitle,
                                 &GoogleLoginLegalLoading,
                                 &GoogleLoginLegalFailed,
                                 &GoogleLoginTapToClose,
                                 &LoadingTitle,
                                 &LoadingDefaultStatus,
                                 &LoadingErrorMessage,
                                 &LoadingErrorTip,
                                 &LoadingStatusInitializing,
                                 &LoadingStatusPreparingLogin,
                                 &LoadingStatusCheckingGoogle,
                                 &LoadingStatusVerifyingLogin,
                                 &LoadingStatusPreparingServices,
                                 &LoadingStatusSyncingAccount,
                                 &LoadingStatusFinalizing,
                                 &LoadingStatusEnteringGame,
                                 &LoadingStatusFetchingLegal,
                                 &LoadingRetryButton,
                                 &LoadingQuitButton})
        keys.push_back(*k);
    // Gives "ItemUseTip0" to "ItemUseTip2". The 3 is written out, so it must grow together with
    // the tables indexed by ItemType.
    for (int t = 0; t < 3; ++t) keys.push_back(ItemUseTipStem + std::to_string(t));
    // Gives "tipsViewTip0" to "tipsViewTip6"; raising ShipTipTypeCount makes this list expect the
    // further texts as well.
    for (int t = 0; t < ShipTipTypeCount; ++t) keys.push_back(TipsViewTipStem + std::to_string(t));
    return keys;
}
