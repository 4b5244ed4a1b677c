/*
 * Turns SDL events into queued touches, text-field edits and a count of back presses, and shows
 * what the renderer draws. Open must succeed first; a frame then goes PumpEvents, Render, Present.
 * PumpEvents refreshes the window and drawable sizes that coordinate conversion, Render and
 * Screenshot rely on, so it has to come before them. Touches are only queued here and take effect
 * in InputState::BeginFrame.
 */
#include "platform/host/desktop/DesktopWindow.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InputField.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <vector>

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    // The context goes before the window it was created for; either may be missing when Open
    // failed part of the way.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (window || context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("DesktopWindow: no video: {}", SDL_GetError());
        return false;
    }
    // Keeps SDL from turning mouse events into touches or touches into mouse events; otherwise one
    // press could be queued twice, under finger 0 and under a touch's own finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("DesktopWindow: cannot create a {}x{} window: {}", width, height, SDL_GetError());
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("DesktopWindow: no OpenGL ES 3.0 context: {}", SDL_GetError());
        return false;
    }
    // This call and glGetString below act on the current context, which SDL_GL_CreateContext has
    // just set. An interval of 1 makes swaps wait for the vertical refresh.
    SDL_GL_SetSwapInterval(1);
    Log::Info("DesktopWindow: {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void DesktopWindow::UpdateSize(Engine& engine) {
    // On a high-DPI display the drawable can have more pixels than the window has logical units,
    // so both sizes are kept.
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    InputState& input = engine.GetInput();
    input.screenWidth = drawableWidth;
    input.screenHeight = drawableHeight;
}

// The event only waits in the queue: TakeBackPresses sees it after the next PumpEvents has drained
// it.
void DesktopWindow::PressEscape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    if (window) e.key.windowID = SDL_GetWindowID(window);
    if (SDL_PushEvent(&e) < 0) Log::Error("DesktopWindow: Escape not queued: {}", SDL_GetError());
}

bool DesktopWindow::PumpEvents(Engine& engine) {
    UpdateSize(engine);
    InputState& input = engine.GetInput();
    // Window coordinates (top-left origin, logical pixels) to screen points (bottom-left, pixels).
    const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
    // With an 800x600 window over a 1600x1200 drawable both scales are 2, so a click at (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100).
    auto toScreen = [&](int x, int y) {
        return glm::vec2(x * sx, drawableHeight - y * sy);
    };
    // SDL gives finger positions as fractions of the window, not as pixels: (0.25, 0.25) on a
    // 1600x1200 drawable becomes (400, 900).
    auto fingerToScreen = [&](float x, float y) {
        return glm::vec2(x * drawableWidth, drawableHeight - y * drawableHeight);
    };
    // Real touches use finger ids above the mouse's 0.
    auto fingerId = [](SDL_FingerID id) { return 1 + static_cast<int>(id & 0xffff); };
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Closing does not stop the loop: events queued behind it are still handled before
            // false is returned.
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    input.QueueBegin(0, toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown) input.QueueMove(0, toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only when its press was seen here, so finger 0 is not sent an
                // End without a Begin.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    input.QueueEnd(0, toScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                input.QueueBegin(fingerId(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.QueueMove(fingerId(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.QueueEnd(fingerId(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
                break;
            // Typing goes to the focused interface text field, if any.
            case SDL_TEXTINPUT: InputField::InsertText(e.text.text); break;
            case SDL_KEYDOWN: {
                const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    // Counted rather than acted on, so several presses between two TakeBackPresses
                    // calls add up.
                    case SDLK_AC_BACK: ++backPresses; break;
                    case SDLK_BACKSPACE: InputField::Backspace(); break;
                    case SDLK_DELETE: InputField::DeleteForward(); break;
                    case SDLK_LEFT: InputField::MoveCaret(-1, shift); break;
                    case SDLK_RIGHT: InputField::MoveCaret(1, shift); break;
                    case SDLK_HOME: InputField::MoveToStart(shift); break;
                    case SDLK_END: InputField::MoveToEnd(shift); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: InputField::Submit(); break;
                    case SDLK_a:
                        // Without Ctrl the key is ignored here, because a typed letter arrives as
                        // SDL_TEXTINPUT.
                        if (e.key.keysym.mod & KMOD_CTRL) InputField::SelectAll();
                        break;
                    default: break;
                }
                break;
            }
            default: break;
        }
    }
    return open;
}

void DesktopWindow::Render(Engine& engine, Renderer& renderer) {
    renderer.RenderFrame(engine, drawableWidth, drawableHeight);
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window); }

bool DesktopWindow::Screenshot(const std::string& file) {
    const int w = drawableWidth, h = drawableHeight;
    // Both sizes stay zero until PumpEvents has run once.
    if (w <= 0 || h <= 0) {
        Log::Error("DesktopWindow: nothing drawn yet for {}", file);
        return false;
    }
    // The cast comes first so that the whole product is computed in size_t; 1600x1200 needs
    // 7,680,000 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer's content is undefined once it has been swapped, so a screenshot belongs
    // after Render and before Present.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; PNG's is the top.
    stbi_flip_vertically_on_write(1);
    // The last argument is the row stride in bytes; w * 4 is right because the pack alignment of 1
    // leaves no padding between rows. The flip setting is global in stb_image_write and stays on
    // for later writes.
    if (!stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Error("DesktopWindow: cannot write {}", file);
        return false;
    }
    return true;
}
