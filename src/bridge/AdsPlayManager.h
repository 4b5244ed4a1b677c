#pragma once
// AdsPlayManager: the advertisement slots the game calls at fixed points (a banner in the ship
// mode, interstitial and rewarded videos). This build has no advertisement network: every
// operation completes at once without showing anything, and the callbacks get the values the
// game relies on (a rewarded video counts as watched, an interstitial as not shown). The banner's
// requested state is kept, so that QA and tests can see where the game shows and hides it.
//
// The component is the one advertisement player, on the persistent "AdsPlayManager" object the
// start-up makes; the operations are static and answer the same with or without it, so a
// caller never checks for it. Main thread; callbacks run before the call returns.
#include "platform/core/Component.h"

#include <functional>

namespace Zintra {

class AdsPlayManager final : public Component {
public:
    const char* TypeName() const override { return "AdsPlayManager"; }
    void Awake() override;
    void OnDestroy() override;

    static AdsPlayManager* Instance();

    static void CreateBannerAd();
    static void ShowBanner();
    static void HideBanner();
    // Whether the game last asked for the banner to show (false until it does).
    static bool BannerShown();
    static void CreateInAd();
    static void CreateReAd();
    // callback(false) at once.
    static void ShowInAd(const std::function<void(bool)>& callback);
    // callback(true) at once.
    static void ShowReAd(const std::function<void(bool)>& callback);
    // callback(false) at once.
    static void RateShowInAd(const std::function<void(bool)>& callback);

    static void Reset();
};

}  // namespace Zintra
