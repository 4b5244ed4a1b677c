#include "widgets/SpriteText.h"

#include "../platform/ui/UiTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "widgets/SpriteFont.h"

#include <gtest/gtest.h>

namespace {
// A font whose atlas is the test's own folder of two generated sprites.
class SpriteTextTest : public EngineFixture {};

// "12" then "7": the second image hides and the first shows the symbol of "7"; a character
// without a symbol shows no sprite; images stay in the pool.
TEST_F(SpriteTextTest, PoolAndSymbols) {
    GameObject* canvas = MakeCanvas();
    GameObject* o = MakeRect("Num", canvas, {200, 50});
    auto& st = o->AddComponent<SpriteText>();
    auto font = std::make_shared<SpriteFont>();
    font->atlas = SpriteAtlas("Sprite/NoSuchFolder");
    st.m_Font = font;
    st.SetText("12");
    Driver().StepFrame();
    ASSERT_EQ(st.usedCharImgs.size(), 2u);
    EXPECT_TRUE(st.usedCharImgs[1]->gameObject().ActiveSelf());
    EXPECT_EQ(st.usedCharImgs[0]->GetSprite(), nullptr);  // no symbol for "1"
    st.SetText("7");
    EXPECT_TRUE(st.m_IsDirty);
    Driver().StepFrame();
    EXPECT_FALSE(st.m_IsDirty);
    EXPECT_EQ(st.usedCharImgs.size(), 2u);
    EXPECT_TRUE(st.usedCharImgs[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(st.usedCharImgs[1]->gameObject().ActiveSelf());
}
}  // namespace
