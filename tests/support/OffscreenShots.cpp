/*
 * Draws engine frames with the real renderers into an offscreen context and saves them as PNG
 * files. Open has to return an empty string before Draw or Write is used.
 */
#include "support/OffscreenShots.h"

#include "platform/render/text/TtfTextMeasurer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

OffscreenShots::~OffscreenShots() {
    // The installed measurer is built on text, which dies with this object, so it is taken out
    // first.
    if (measuring) TextMeasurer::Reset();
}

std::string OffscreenShots::Open(int width, int height) {
#ifdef __SANITIZE_ADDRESS__
    // llvmpipe under the sanitizer takes minutes a picture and tells nothing new.
    (void)width;
    (void)height;
    return "not drawn in sanitizer builds";
#else
    if (!gl.Open(width, height)) return "no OpenGL ES context";
    // With a context the renderers must start: that is a fault, not a machine to skip.
    if (!renderer.Init()) {
        ADD_FAILURE() << "the scene renderer does not start";
        return "the scene renderer does not start";
    }
    if (!text.Init()) return "no fonts";
    TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(text));
    // Set right after the install, so the destructor undoes it even if the interface renderer then
    // fails.
    measuring = true;
    if (!ui.Init()) {
        ADD_FAILURE() << "the interface renderer does not start";
        return "the interface renderer does not start";
    }
    renderer.SetOverlay(&ui);
    return {};
#endif
}

void OffscreenShots::Draw(Engine& engine) {
    renderer.RenderFrame(engine, gl.Width(), gl.Height());
}

bool OffscreenShots::Write(Engine& engine, const std::string& file) {
    Draw(engine);
    // Draws again while the interface still has work put off; the bound of 60 keeps a picture that
    // never settles from hanging the test.
    for (int again = 0; again < 60 && ui.Settling(); ++again) Draw(engine);
    const std::filesystem::path dir = std::filesystem::path(BUSPIER_BINARY_DIR) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return gl.WritePng((dir / file).string());
}
