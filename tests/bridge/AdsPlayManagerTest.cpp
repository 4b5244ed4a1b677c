// The advertisement slots answer at once with the values the game relies on.
#include "bridge/AdsPlayManager.h"

#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/EngineFixture.h"

#include <functional>

using Zintra::AdsPlayManager;

namespace {
class AdsPlayManagerTest : public EngineFixture {};
}  // namespace

TEST_F(AdsPlayManagerTest, VideosAnswerBeforeTheCallReturns) {
    // A rewarded video counts as watched, an interstitial as not shown, every time.
    struct Case {
        const char* name;
        void (*show)(const std::function<void(bool)>&);
        bool answer;
    };
    const Case cases[] = {{"ShowReAd", &AdsPlayManager::ShowReAd, true},
                          {"ShowInAd", &AdsPlayManager::ShowInAd, false},
                          {"RateShowInAd", &AdsPlayManager::RateShowInAd, false}};
    for (const Case& c : cases) {
        int calls = 0;
        bool got = !c.answer;
        c.show([&](bool value) {
            ++calls;
            got = value;
        });
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(got, c.answer) << c.name;
        c.show(nullptr);  // a caller that wants no answer
    }
}

TEST_F(AdsPlayManagerTest, TheStartUpCanAttachThePlayerByItsTypeName) {
    // The carrier gets the player through the registry; it is the instance while it lives.
    GameObject* carrier = GameObject::Create("AdsPlayManager");
    std::unique_ptr<Component> player = ComponentRegistry::Create("AdsPlayManager");
    ASSERT_TRUE(player);
    carrier->AttachComponent(std::move(player));
    Driver().StepFrame();
    EXPECT_EQ(AdsPlayManager::Instance(), carrier->GetComponent<AdsPlayManager>());
    GameObject::Destroy(carrier);
    Driver().StepFrame();
    EXPECT_EQ(AdsPlayManager::Instance(), nullptr);
}

TEST_F(AdsPlayManagerTest, TheBannerKeepsTheLastRequest) {
    // Show and hide are remembered (repeats change nothing); a state reset hides it.
    EXPECT_FALSE(AdsPlayManager::BannerShown());
    AdsPlayManager::HideBanner();
    EXPECT_FALSE(AdsPlayManager::BannerShown());
    AdsPlayManager::ShowBanner();
    AdsPlayManager::ShowBanner();
    EXPECT_TRUE(AdsPlayManager::BannerShown());
    AdsPlayManager::HideBanner();
    EXPECT_FALSE(AdsPlayManager::BannerShown());
    AdsPlayManager::ShowBanner();
    AdsPlayManager::Reset();
    EXPECT_FALSE(AdsPlayManager::BannerShown());
}
