#pragma once
// OffscreenShots: the real scene and interface renderers with real fonts over an offscreen GL
// context, for the tests that write pictures of the game into <build>/screenshots/. Open says
// why a machine cannot draw (a sanitizer build, no GL context, no fonts), so the test skips
// instead of failing; once open it is the engine's text measurer until it dies, which must be
// after the engine it drew has ended. Main thread only.
#include "platform/render/gles/GlUiRenderer.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/OffscreenGlContext.h"
#include "platform/render/text/TextService.h"

#include <string>

class Engine;

class OffscreenShots {
public:
    OffscreenShots() = default;
    OffscreenShots(const OffscreenShots&) = delete;
    OffscreenShots& operator=(const OffscreenShots&) = delete;
    ~OffscreenShots();

    // Empty when ready to draw at width x height; otherwise why not (a renderer that does not
    // start on a working context also fails the current test).
    std::string Open(int width, int height);
    // Which faces shape the texts ("en", "ar", "ja", ...), as the desktop game sets per language.
    void SetFontLanguage(const char* code) { text.SetLanguage(code); }
    // Draws the engine's current frame and writes it to <build>/screenshots/<file>.
    [[nodiscard]] bool Write(Engine& engine, const std::string& file);
    // Draws the engine's current frame only.
    void Draw(Engine& engine);
    // Spreads new texts and pictures over frames as the desktop game does (see GlUiRenderer);
    // pictures written by Write stay whole, drawn again until nothing is left for later.
    void SetWorkBudget(double seconds) { ui.SetWorkBudget(seconds); }

    GlesRenderer& Renderer() { return renderer; }
    OffscreenGlContext& Context() { return gl; }

private:
    OffscreenGlContext gl;
    GlesRenderer renderer;
    TextService text;
    GlUiRenderer ui{renderer.Textures(), &text};
    bool measuring = false;
};
