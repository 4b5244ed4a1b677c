/*
 * Makes a hidden SDL window with an OpenGL ES 3.0 context and copies what was drawn in it out as
 * RGBA rows or a PNG. Open has to succeed before the calls that reach GL; it leaves the context
 * current and records the drawable size by which ReadPixels and WritePng size their buffers.
 * WritePng takes its pixels from ReadPixels, so both give the rows in the same order.
 */
#include "platform/render/gles/OffscreenGlContext.h"

#include "platform/log/Log.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <cstring>

OffscreenGlContext::~OffscreenGlContext() {
    // The context goes before the window it was made for; either is null when Open did not get
    // that far.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The video subsystem stays up: the GL driver is loaded once per process, and unloading it
    // between render tests only costs time (and hides its own allocations from leak reports).
}

bool OffscreenGlContext::Open(int w, int h) {
    // SDL picks its driver when the subsystem starts, so this comes first; a driver already named
    // in the environment wins.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("OffscreenGlContext: no video driver: {}", SDL_GetError());
        return false;
    }
    // SDL reads these when the window and context are created, so they have to be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window = SDL_CreateWindow("offscreen", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        Log::Error("OffscreenGlContext: cannot make a {}x{} surface: {}", w, h, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("OffscreenGlContext: no OpenGL ES 3.0 context: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(0);
    // The size is read back because the drawable need not match the w x h asked for.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return true;
}

void OffscreenGlContext::Finish() {
    glFinish();
}

std::vector<uint8_t> OffscreenGlContext::ReadPixels() {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 is copied from row 2, row 1 from itself and row 2 from row 0.
        std::memcpy(flipped.data() + y * row, pixels.data() + (height - 1 - y) * row, row);
    }
    return flipped;
}

bool OffscreenGlContext::WritePng(const std::string& file) {
    std::vector<uint8_t> pixels = ReadPixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // a screenshot is opaque
    // The flag is global to stb_image_write; it is cleared because ReadPixels has already put the
    // top row first.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("OffscreenGlContext: cannot write {}", file);
        return false;
    }
    return true;
}

std::string OffscreenGlContext::RendererName() const {
    const GLubyte* r = glGetString(GL_RENDERER);
    // glGetString gives null on an error, and a std::string must not be built from null.
    return r ? reinterpret_cast<const char*>(r) : "";
}
