#pragma once
// GlUiRenderer: draws the interface's draw list (UiDrawList) over the scene: sprite meshes and
// text through one quad batch, so a run of the same texture and clip is one draw call and all
// text of a run shares the text atlas. Texts are rasterized by the TextService at the pixel
// size they appear on screen. Needs the GL context; main thread only.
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
    [[nodiscard]] bool Init();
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
    UiDrawList list;
    std::vector<BatchVertex> scratch;
    std::vector<uint32_t> scratchIndices;
};
