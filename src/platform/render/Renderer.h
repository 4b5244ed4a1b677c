#pragma once
// Renderer: turns the current engine's scenes and interface into pixels once per frame.
// The desktop window owns one; tests use none (or the null one). Main thread only, with the
// window's GL context current.
#include <cstdint>
#include <vector>

class Engine;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame into the current framebuffer of `width` x `height` pixels.
    virtual void RenderFrame(Engine& engine, int width, int height) = 0;
};

// Clears the frame to the game's background colour; used until a real renderer is installed.
class ClearRenderer : public Renderer {
public:
    void RenderFrame(Engine& engine, int width, int height) override;
};
