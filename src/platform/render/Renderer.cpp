/*
 * Clears depth and paints one opaque light blue, without reading the engine.
 */
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

void ClearRenderer::RenderFrame(Engine&, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.42f, 0.74f, 0.93f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
