#pragma once
// GlUiRenderer: draws the interface's draw list (UiDrawList) over the scene: sprite meshes and
// text through one quad batch, so a run of the same texture and clip is one draw call and all
// text of a run shares the text atlas. Texts are rasterized by the TextService at the pixel
// size they appear on screen. With a work budget, a frame renders and uploads only as many new
// texts and pictures as the budget allows and leaves the rest for the frames after, so a
// screen's first frame does not stall. The screens under a dialog's full-screen shade are drawn
// from one kept picture while they stay still (GlUiLayerCache). Needs the GL context; main
// thread only.
#include "platform/render/gles/GlQuadBatch.h"
#include "platform/render/gles/GlUiAtlas.h"
#include "platform/render/gles/GlUiLayerCache.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/UiOccluder.h"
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
    // Memory held by the picture of the layers under a dialog (GlUiLayerCache).
    size_t KeptLayerBytes() const { return layers.Bytes(); }

private:
    // Draws one pixel from each kind of texture the interface samples, with its blending.
    void WarmUp();
    // The texture and the part of it a mesh samples; false when its picture waits for a later
    // frame (still being read, or past the frame's budget).
    bool Picture(const UiDrawBatch& b, uint32_t& tex, glm::vec2& uv0, glm::vec2& uv1);
    void AddMesh(const UiDrawBatch& b);
    void AddText(const UiDrawBatch& b);
    // Draws batches [begin, end) with their clips; the scissor is off afterwards.
    int DrawRange(size_t begin, size_t end, const glm::mat4& projection);
    // Looks up the texts and pictures of batches [begin, end) without drawing them: the new
    // ones are made (as far as the budget goes).
    void TouchRange(size_t begin, size_t end, const glm::mat4& projection);
    // The end of the layers from `first` that may be kept as one picture: those under the last
    // full-screen batch, when `first` is an opaque full-screen one; 0 for none.
    size_t KeptLayersEnd(size_t first, int width, int height, const OpaquePicture& opaque) const;
    // Batches the layers [first, shade) drawn from their kept picture when they may be (taking
    // it first when it is due); returns where drawing the rest starts: `shade`, or `first` when
    // they are to be drawn as they are.
    size_t DrawUnderShade(size_t first, size_t shade, bool whole, int width, int height,
                          const glm::mat4& projection, int& calls);
    // Draws what is batched (or, while discarding, drops it).
    int Flush(const glm::mat4& projection);

    GlTextureCache& textures;
    TextService* text;
    GlQuadBatch batch;
    GlUiAtlas atlas;
    FrameWorkBudget budget;
    GlUiLayerCache layers;
    bool discarding = false;
    UiDrawList list;
    std::vector<BatchVertex> scratch;
    std::vector<uint32_t> scratchIndices;
};
