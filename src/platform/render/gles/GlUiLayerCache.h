#pragma once
// GlUiLayerCache: a picture of the interface layers under a dialog's full-screen shade, kept
// while they look the same, so a frame with a dialog open draws that one picture instead of
// every screen beneath it: on a software GPU the language page over the settings over the start
// screen cost 7 ms a frame, most of it the layers under the shade. The renderer decides which
// layers may be kept (they must begin with an opaque full-screen one, so nothing of the scene
// shows through) and gives their key (UiLayerKey) each frame. A picture is taken only once the
// layers have had the same key kSteadyFrames frames running and nothing in them waits for a
// later frame, so an animation beneath costs nothing more; it is given up when no layers may be
// kept, or after kIdleFrames frames without use. Needs the GL context; main thread only.
#include <cstddef>
#include <cstdint>

class GlUiLayerCache {
public:
    static constexpr int kIdleFrames = 120;
    // Frames the layers must have looked the same before a picture of them is taken. Taking it
    // costs more than drawing them once, and layers that have been still for a sixth of a
    // second (a dialog opened and settled) mostly stay so for many frames more.
    static constexpr int kSteadyFrames = 10;
    enum class Use {
        Draw,     // draw the layers as they are
        Capture,  // draw them into the picture (BeginCapture, EndCapture), then draw it
        Reuse,    // draw the picture
    };

    GlUiLayerCache() = default;
    GlUiLayerCache(const GlUiLayerCache&) = delete;
    GlUiLayerCache& operator=(const GlUiLayerCache&) = delete;
    ~GlUiLayerCache();

    // For layers with this key on a width x height screen this frame; `whole` when every text
    // and picture in them is ready to be drawn.
    Use Decide(uint64_t key, int width, int height, bool whole);
    // No layers may be kept this frame.
    void Skip();
    // Draws into a width x height picture from here on; false (draw the layers as they are)
    // when it cannot be made.
    [[nodiscard]] bool BeginCapture(int width, int height);
    // Back to the screen.
    void EndCapture();
    // The picture, rows bottom up, premultiplied; 0 when there is none.
    uint32_t Texture() const { return texture; }
    // Memory the picture takes.
    size_t Bytes() const { return texture ? static_cast<size_t>(width) * height * 4 : 0; }

private:
    void Release();
    void Idle();

    uint32_t texture = 0, framebuffer = 0;
    int width = 0, height = 0;
    int previousFramebuffer = 0;
    float previousClear[4] = {0, 0, 0, 0};
    uint64_t lastKey = 0, keptKey = 0, pendingKey = 0;
    bool kept = false;
    bool unavailable = false;  // no texture can be drawn into here
    int idleFrames = 0;
    int steadyFrames = 0;  // frames in a row the layers have had lastKey
};
