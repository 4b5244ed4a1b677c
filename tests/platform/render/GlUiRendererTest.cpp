/*
 * Draws a UI screen through OpenGL ES into an off-screen context, then checks the draw call count
 * and a few pixels read back. The fixture opens the context before starting the renderer, fonts
 * and UI renderer, and sets the last as overlay so that one RenderFrame call draws it too. Without
 * a context or fonts the test is skipped, not failed.
 */
#include "platform/render/gles/GlUiRenderer.h"

#include "DriverLeakScope.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"
#include "platform/render/text/TtfTextMeasurer.h"
#include "platform/templates/TemplateLoader.h"
#include "support/EngineFixture.h"

#include <GLES3/gl3.h>

namespace {

class GlUiRendererTest : public EngineFixture {
protected:
    // Declared before the other members, so it is built first and destroyed last, and covers what
    // they allocate from construction to teardown.
    DriverLeakScope leakScope;
    void SetUp() override {
        if (!gl.Open(768, 1425)) GTEST_SKIP() << "no OpenGL ES context";
        ASSERT_TRUE(renderer.Init());
        if (!text.Init()) GTEST_SKIP() << "no fonts";
        TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
        ASSERT_TRUE(ui.Init());
        renderer.SetOverlay(&ui);
    }
    // GoogleTest calls this after a skipped SetUp too, when no measurer may have been installed.
    void TearDown() override { TextMeasurer::Reset(); }
    glm::vec4 Pixel(int x, int yFromBottom) {
        uint8_t px[4];
        glReadPixels(x, yFromBottom, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return glm::vec4(px[0], px[1], px[2], px[3]) / 255.0f;
    }

    // Order matters: ui is built from renderer and text, so it comes after both, and gl outlives
    // all three because members are destroyed in reverse.
    OffscreenGlContext gl;
    GlesRenderer renderer;
    TextService text;
    GlUiRenderer ui{renderer.Textures(), &text};
};

TEST_F(GlUiRendererTest, PicturesPlainColourAndTextShareOneDrawCall) {
    // A screen of sprite images, a plain panel and outlined text costs a single draw call.
    nlohmann::json children = nlohmann::json::array();
    children.push_back(
        {{"name", "panel"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {400, 200}}, {"anchoredPosition", {0, 300}}},
           {{"type", "Image"}, {"color", "#FF0000"}}}}});
    // Centres run from -250 to 230 in steps of 120, so icons 100 wide leave gaps of 20.
    for (int i = 0; i < 5; ++i) {
        children.push_back(
            {{"name", "icon" + std::to_string(i)},
             {"components",
              {{{"type", "RectTransform"},
                {"sizeDelta", {100, 100}},
                {"anchoredPosition", {-250 + i * 120, -200}}},
               {{"type", "Image"}, {"sprite", "Sprite/Sprite/ItemType" + std::to_string(i)}}}}});
    }
    children.push_back(
        {{"name", "label"},
         {"components",
          {{{"type", "RectTransform"}, {"sizeDelta", {500, 80}}, {"anchoredPosition", {0, 0}}},
           {{"type", "Text"},
            {"text", "关卡 12 · المستوى 12"},
            {"fontSize", 40},
            {"color", "#FFFFFF"},
            {"outline", true}}}}});
    const nlohmann::json view = {
        {"name", "Canvas"},
        {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}, {"stretch", true}}}},
        {"children", children}};
    ASSERT_TRUE(TemplateLoader::Instantiate(view, nullptr, "test view"));
    Driver().StepFrame();
    renderer.RenderFrame(GetEngine(), gl.Width(), gl.Height());
    EXPECT_EQ(ui.LastDrawList().TextBatchCount(), 1);
    EXPECT_EQ(renderer.Stats().uiDrawCalls, 1);
    // The plain panel is drawn red where it stands (centre of the screen, 300 up).
    const glm::vec4 panel = Pixel(768 / 2 + 150, 1425 / 2 + 300 + 50);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_LT(panel.g, 0.1f);
    // The icons' own colours reach the screen: the first one is mostly blue.
    const glm::vec4 icon = Pixel(768 / 2 - 250 - 35, 1425 / 2 - 200);
    EXPECT_GT(icon.b, icon.r);
}

}  // namespace
