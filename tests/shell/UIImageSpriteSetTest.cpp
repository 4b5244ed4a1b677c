#include "shell/UIImageSpriteSet.h"

#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class UIImageSpriteSetTest : public EngineFixture {};

// An empty name hides the image and reads back as ""; a sprite object shows it again; a name
// that does not load is reported.
TEST_F(UIImageSpriteSetTest, EmptyNameHidesTheImage) {
    GameObject* o = GameObject::Create("Icon");
    Image& img = o->AddComponent<Image>();
    auto& set = o->AddComponent<UIImageSpriteSet>();
    auto s = std::make_shared<Sprite>();
    s->path = "Sprite/Sprite/ItemType0";
    s->width = 30;
    s->height = 20;
    set.autoNative = true;
    o->AddComponent<RectTransform>();
    set.SetSprite(s);
    EXPECT_TRUE(img.Enabled());
    EXPECT_EQ(set.SpriteName(), "Sprite/Sprite/ItemType0");
    EXPECT_EQ(RectTransform::Of(*o)->Size(), glm::vec2(30, 20));
    set.SetSpriteName("");
    EXPECT_FALSE(img.Enabled());
    EXPECT_EQ(set.GetSprite(), nullptr);
    EXPECT_EQ(set.SpriteName(), "");
    set.SetSpriteName("NoSuchSpriteAnywhere");
    EXPECT_TRUE(img.Enabled());
    EXPECT_EQ(set.SpriteName(), "");
    EXPECT_EQ(Logs().Count(LogLevel::Error, "NoSuchSpriteAnywhere"), 1);
}
}  // namespace
