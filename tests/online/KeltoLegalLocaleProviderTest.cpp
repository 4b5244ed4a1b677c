/*
 * Checks how a language becomes the locale tag used for legal texts, first through the static
 * lookup by enum value, then through a provider object that follows the language saved in the
 * profile.
 */
#include "online/KeltoLegalLocaleProvider.h"

#include "progress/PlayerInfoCtrl.h"
#include "support/EngineFixture.h"

using namespace Kelto;

namespace {

class KeltoLegalLocaleProviderTest : public EngineFixture {};

TEST_F(KeltoLegalLocaleProviderTest, EveryLanguageHasItsLocale) {
    // The eleven languages in order, and an unknown value falls back to "en-US".
    const char* expected[] = {"en-US", "zh-CN", "ja-JP", "ko-KR", "id-ID", "es-ES",
                              "fr-FR", "ar-SA", "pt-PT", "de-DE", "it-IT"};
    // The table's order is the enum's order, so a language inserted in the middle shifts every
    // later row.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(KeltoLegalLocaleProvider::LocaleFor(static_cast<LocalizationType>(i)),
                  expected[i]);
    EXPECT_EQ(KeltoLegalLocaleProvider::LocaleFor(static_cast<LocalizationType>(42)), "en-US");
    PlayerInfoCtrl::SetLanguageType(LocalizationType::DEU);
    EXPECT_EQ(KeltoLegalLocaleProvider().GetLegalLocale(), "de-DE");
}

}  // namespace
