#pragma once
// DesktopWindow: the desktop's SDL2 window with an OpenGL ES 3.0 context. It feeds the engine's
// input (the left mouse button and real touches become touches; y is flipped so the origin is
// the bottom-left corner), keeps the engine's screen size equal to the drawable size, draws
// each frame through a Renderer, and can write the last frame to a PNG. Escape and the Android
// back key are counted for the game's back key, which the app hands on.
// Main thread only. Open reports failure (no display, no GLES driver) as false with one error.
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
class Engine;
class Renderer;

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    [[nodiscard]] bool Open(const std::string& title, int width, int height);
    // Handles pending window events; false once the player closed the window.
    bool PumpEvents(Engine& engine);
    // Back-key presses (Escape, or the Android back key) since the last call.
    int TakeBackPresses() { return std::exchange(backPresses, 0); }
    // Puts an Escape key press in the window's event queue, as the keyboard would: scripted
    // runs reach the game's back key through the same path as a player.
    void PressEscape();
    void Render(Engine& engine, Renderer& renderer);
    void Present();
    // Writes what was drawn last to a PNG; false with one error on failure.
    [[nodiscard]] bool Screenshot(const std::string& file);
    int DrawableWidth() const { return drawableWidth; }
    int DrawableHeight() const { return drawableHeight; }

private:
    void UpdateSize(Engine& engine);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int drawableWidth = 0;
    int drawableHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool mouseDown = false;
    int backPresses = 0;
};
