#pragma once
// OffscreenGlContext: an OpenGL ES 3.0 context with a framebuffer of a fixed size and no
// visible window, for render tests, benchmarks and the screenshot tool. Without a chosen video
// driver it asks SDL for the "offscreen" one (EGL, no X server). Main thread only; one at a
// time; SDL's video subsystem stays initialised after it closes. Open fails (false, one error) when
// no GLES 3.0 context can be made.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

class OffscreenGlContext {
public:
    OffscreenGlContext() = default;
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    [[nodiscard]] bool Open(int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    // Waits for the GPU to finish what was drawn (for timing).
    void Finish();
    // The framebuffer as RGBA rows, top row first.
    std::vector<uint8_t> ReadPixels();
    [[nodiscard]] bool WritePng(const std::string& file);
    std::string RendererName() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    int width = 0;
    int height = 0;
};
