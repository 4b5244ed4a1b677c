/*
 * Answers the game's advertisement calls at once with fixed results and remembers whether the
 * banner was last asked to show. Awake and OnDestroy maintain the handle behind Instance, but no
 * other operation reads it, so they work with no component alive. Reset, joined to the static
 * state registry, clears both the handle and the banner flag.
 */
#include "bridge/AdsPlayManager.h"

#include "platform/core/StaticState.h"

namespace Zintra {

namespace {
Handle<AdsPlayManager>& TheInstance() {
    static Handle<AdsPlayManager> instance;
    return instance;
}
bool& TheBannerShown() {
    static bool shown = false;
    return shown;
}
}  // namespace

void AdsPlayManager::Awake() {
    TheInstance() = this;
}

void AdsPlayManager::OnDestroy() {
    // Only the registered component clears the handle, so destroying an older one after a newer
    // one has woken leaves the newer in place.
    if (TheInstance() == this) TheInstance().Reset();
}

AdsPlayManager* AdsPlayManager::Instance() {
    return TheInstance().Get();
}

// No advertisement network is linked: the slots exist so that the game's call points are real.
void AdsPlayManager::CreateBannerAd() {}
void AdsPlayManager::ShowBanner() {
    TheBannerShown() = true;
}
void AdsPlayManager::HideBanner() {
    TheBannerShown() = false;
}
bool AdsPlayManager::BannerShown() {
    return TheBannerShown();
}
void AdsPlayManager::CreateInAd() {}
void AdsPlayManager::CreateReAd() {}

void AdsPlayManager::ShowInAd(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
}

void AdsPlayManager::ShowReAd(const std::function<void(bool)>& callback) {
    if (callback) callback(true);
}

void AdsPlayManager::RateShowInAd(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
}

[[maybe_unused]] const bool joinedAdsPlayManager =
    StaticState::Join("AdsPlayManager", &AdsPlayManager::Reset);

void AdsPlayManager::Reset() {
    TheInstance().Reset();
    TheBannerShown() = false;
}

}  // namespace Zintra
