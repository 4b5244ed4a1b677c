#pragma once
// CustomLanguageKey: the localization keys the game's code uses, as named constants and tables,
// so a key is spelled once. Keys built at run time from a stem and a number have their stem
// here ("ItemUseTip" + item type). Texts live in "Config/Localizations/<language>"; every
// language file must hold every key listed here (a test checks the shipped files).
// Immutable; any thread.
#include <array>
#include <string>
#include <vector>

struct CustomLanguageKey {
    // Tables indexed by ItemType, TimeFormatType, month - 1, ...
    static const std::array<std::string, 3> ItemsTitle;
    static const std::array<std::string, 3> ItemTitle;
    static const std::array<std::string, 3> ItemUnlockTips;
    static const std::array<std::string, 3> CannotUseItem;
    static const std::array<std::string, 3> TimeFormatKey;
    static const std::array<std::string, 3> LoadingTipKeys;
    static const std::array<std::string, 7> RoleTypeName;
    static const std::array<std::string, 12> MonthNameKey;
    // Calendar column heads, Sunday first.
    static const std::array<std::string, 7> WeekDayKey;
    // Display names of the languages, shown as they are (not keys), by LocalizationType.
    static const std::array<std::string, 11> LanguageTypeName;

    // Levels and play.
    static const std::string LowerLevel, UpperLevel, OnlyOneWaitPos, noMoreWaitPos,
        UnlockWaitPosCostCoin, UnlockWaitPosNotEnoughCoin, TryUseExtraItem, guideTip,
        CollectImageTips;
    // Ship-mode calendar: "Day {0}" under the start button.
    static const std::string DailyDayNum;
    // Advertising and rewards.
    static const std::string AdLoading, AdLoadFailed, free, hasGetFreeCoin;
    // Dialogs.
    static const std::string areYouSure, willLoseProgress, version, failTipSortPassengers,
        failTipLoseCar, failTipLoseCup, failTipLoseProgress, MainTopTitleSkin, MainTopTitleShop,
        SkinIsEquip, NotEnoughScore, TipsViewBtnText, EmptyString;
    // Gift codes.
    static const std::string GiftCodeEntry, GiftCodePrompt, GiftCodeEmpty, GiftCodeFailedRetry,
        GiftCodeInvalidReward, GiftCodeRewardsReceived, GiftCodeSuccessPrefix,
        GiftCodeRewardSeparator;
    // Sign-in screen.
    static const std::string GoogleLoginTitle, GoogleLoginDescription, GoogleLoginButton,
        GoogleLoginAgreementRequired, GoogleLoginStatusPrompt, GoogleLoginStatusOpening,
        GoogleLoginStatusSuccess, GoogleLoginStatusCanceled, GoogleLoginStatusFailed,
        GoogleLoginAgreementPrefix, GoogleLoginAgreementConnector, GoogleLoginTermsTitle,
        GoogleLoginPrivacyTitle, GoogleLoginLegalLoading, GoogleLoginLegalFailed,
        GoogleLoginTapToClose;
    // Loading screen.
    static const std::string LoadingTitle, LoadingDefaultStatus, LoadingErrorMessage,
        LoadingErrorTip, LoadingStatusInitializing, LoadingStatusPreparingLogin,
        LoadingStatusCheckingGoogle, LoadingStatusVerifyingLogin, LoadingStatusPreparingServices,
        LoadingStatusSyncingAccount, LoadingStatusFinalizing, LoadingStatusEnteringGame,
        LoadingStatusFetchingLegal, LoadingRetryButton, LoadingQuitButton;

    // Stems of keys built at run time, with the numbers they are built with.
    static const std::string ItemUseTipStem;   // + ItemType 0..2
    static const std::string TipsViewTipStem;  // + ship tip type 0..6
    static constexpr int ShipTipTypeCount = 7;
    // Ship-mode loss reasons, by fail index (0 board stuck, 1 bomb).
    static const std::array<std::string, 2> ShipFailTipKey;

    // Every key above and every run-time key, for checking the language files.
    static std::vector<std::string> AllKeys();
};
