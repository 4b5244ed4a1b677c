/*
 * Answers each frame whether to draw the layers, capture them or reuse their picture, and owns the
 * texture and framebuffer behind that. After Capture, the layers are drawn between BeginCapture
 * and EndCapture; the key Decide noted becomes the kept one only in EndCapture. If the framebuffer
 * is once found incomplete, Decide answers Draw from then on.
 */
#include "platform/render/gles/GlUiLayerCache.h"

#include "platform/log/Log.h"

#include <GLES3/gl3.h>

GlUiLayerCache::~GlUiLayerCache() {
    Release();
}

void GlUiLayerCache::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    framebuffer = texture = 0;
    kept = false;
}

void GlUiLayerCache::Idle() {
    // Counts only while a texture exists: the 121st Draw answer in a row frees it.
    if (texture && ++idleFrames > kIdleFrames) Release();
}

void GlUiLayerCache::Skip() {
    // No dialog is open: the picture is of a screen that has gone.
    lastKey = 0;
    steadyFrames = 0;
    Release();
}

GlUiLayerCache::Use GlUiLayerCache::Decide(uint64_t key, int w, int h, bool whole) {
    if (unavailable) return Use::Draw;
    const bool sameSize = w == width && h == height;
    // Other keys shown in between do not clear kept, so a return to keptKey before the idle limit
    // reuses the picture at once.
    if (kept && key == keptKey && sameSize) {
        idleFrames = 0;
        return Use::Reuse;
    }
    // A new key counts as 1, so its tenth frame in a row is the first that can capture.
    steadyFrames = key == lastKey ? steadyFrames + 1 : 1;
    lastKey = key;
    // Frames that are not whole still add to the count, so the first whole one after the tenth
    // captures.
    if (steadyFrames < kSteadyFrames || !whole) {
        Idle();
        return Use::Draw;
    }
    pendingKey = key;
    idleFrames = 0;
    return Use::Capture;
}

bool GlUiLayerCache::BeginCapture(int w, int h) {
    // The old picture is about to be cleared, so it must not be reused if this capture does not
    // finish.
    kept = false;
    if (texture && (w != width || h != height)) Release();
    width = w;
    height = h;
    if (!texture) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Drawn back one texel to one pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer);
    }
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("GlUiLayerCache: cannot draw into a texture; layers are drawn each frame");
        // Rebound before Release, since deleting a bound framebuffer would leave binding 0, not
        // the caller's.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        Release();
        unavailable = true;
        return false;
    }
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previousClear);
    // Scissoring also limits glClear and would leave old texels outside its box; EndCapture does
    // not turn it back on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void GlUiLayerCache::EndCapture() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glClearColor(previousClear[0], previousClear[1], previousClear[2], previousClear[3]);
    kept = true;
    keptKey = pendingKey;
}
