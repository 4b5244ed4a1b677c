#pragma once
// GlUiRenderer: draws the interface's draw list (UiDrawList) over the scene: sprite meshes and
// text through one quad batch, so a run of the same texture and clip is one draw call and all
// text of a run shares the text atlas. Texts are rasterized by the TextService at the pixel
// size they appear on screen. With a work budget, a frame renders and uploads only as many new
// texts and pictures as the budget allows and leaves the rest for the frames after, so a
// screen's first frame does not stall. Needs the GL context; main thread only.
#include "platform/render/gles/GlQuadBatch.h"
#include "platform/render/gles/GlUiAtlas.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/ui/UiDrawList.h"

class GlTextureCache;
class TextService;

class GlUiRenderer : public OverlayRenderer {
public:
    // `textures` and `text` must outlive this renderer; `text` may be null (texts not drawn).
    GlUiRenderer(GlTextureCache& textures, TextService* text);
    // What the desktop game gives each frame for new texts and pictures.
    static constexpr double kWorkBudgetSeconds = 0.002;

    [[nodiscard]] bool Init();
    // Seconds a frame may spend on new texts and pictures; negative (the default) for all of
    // them in the frame that first shows them.
    void SetWorkBudget(double seconds) { budget.Set(seconds); }
    // Whether the last frame left new texts or pictures undrawn, for the next frame.
    bool Settling() const { return budget.Deferred(); }
    int Draw(Engine& engine, int width, int height) override;
    const UiDrawList& LastDrawList() const { return list; }
    const GlUiAtlas& Atlas() const { return atlas; }

private:
    // Draws one pixel from each kind of texture the interface samples, with its blending.
    void WarmUp();
    void AddMesh(const UiDrawBatch& b);
    void AddText(const UiDrawBatch& b);
    int Flush(const glm::mat4& projection);

    GlTextureCache& textures;
    TextService* text;
    GlQuadBatch batch;
    GlUiAtlas atlas;
    FrameWorkBudget budget;
    UiDrawList list;
    std::vector<BatchVertex> scratch;
    std::vector<uint32_t> scratchIndices;
};
