#include "platform/render/gles/GlUiRenderer.h"

#include "platform/render/gles/GlTextureCache.h"
#include "platform/render/gles/UiOccluder.h"
#include "platform/render/text/TextService.h"
#include "platform/resources/Resources.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <optional>

GlUiRenderer::GlUiRenderer(GlTextureCache& t, TextService* s) : textures(t), text(s) {
    atlas.SetWorkBudget(&budget);
}

bool GlUiRenderer::Init() {
    if (!batch.Init()) return false;
    WarmUp();
    return true;
}

void GlUiRenderer::WarmUp() {
    // A software GPU builds a program for each kind of texture and blending the first time it
    // draws with them, which held the game's first frame for some 50 ms. Drawn once here, that
    // cost moves to start-up; the frame clears the pixel.
    atlas.EnsureTextures();
    const unsigned char px[16] = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
    const uint32_t mipmapped = GlTextureCache::Create(2, 2, px, true);
    const glm::vec3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    batch.Clear();
    for (uint32_t tex :
         {atlas.PictureTexture(), atlas.TextTexture(), batch.WhiteTexture(), mipmapped})
        batch.AddQuad(tex, corners, {0, 0}, {1, 1}, glm::vec4(1, 1, 1, 0));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Draw(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f));
    batch.Clear();
    glFinish();
    glDeleteTextures(1, &mipmapped);
}

void GlUiRenderer::AddMesh(const UiDrawBatch& b) {
    scratch.clear();
    scratchIndices.clear();
    // Small pictures come from the atlas's picture sheet (one texture for the whole interface);
    // plain colour samples the middle of its white block.
    uint32_t tex = batch.WhiteTexture();
    glm::vec2 uv0(0), uv1(1);
    if (!b.texture) {
        const GlUiAtlas::Entry& w = atlas.White();
        if (w.size.x > 0) {
            tex = w.texture;
            uv0 = uv1 = (w.uv0 + w.uv1) * 0.5f;
        }
    } else {
        const std::string& file = b.texture->file;
        const bool isNew = !atlas.Holds(file) && !textures.Holds(file);
        // A picture still being read is not waited for when frames have a budget.
        if (isNew && budget.Limited() && !textures.ReadAhead().Ready(file)) {
            budget.Defer();
            return;
        }
        if (isNew && !budget.Allow()) return;
        std::optional<FrameWorkBudget::Charge> charge;
        if (isNew) charge.emplace(budget);
        const GlUiAtlas::Entry& e = atlas.GetPicture(file, textures.ReadAhead());
        if (e.size.x > 0) {
            tex = e.texture;
            uv0 = e.uv0;
            uv1 = e.uv1;
        } else {
            tex = textures.Get(file);
        }
    }
    for (const UiVertex& v : b.vertices) {
        // The toolkit's v runs up from the picture's bottom; texture rows run down from its top.
        const glm::vec2 uv(uv0.x + v.uv.x * (uv1.x - uv0.x),
                           uv0.y + (1.0f - v.uv.y) * (uv1.y - uv0.y));
        scratch.push_back({glm::vec3(v.position, 0), uv, GlQuadBatch::PackColor(v.color)});
        scratchIndices.push_back(static_cast<uint32_t>(scratchIndices.size()));
    }
    batch.AddTriangles(tex, scratch, scratchIndices);
}

namespace {
// Straight alpha that packs to 255: drawn fully opaque.
bool Opaque(float alpha) {
    return alpha * 255.0f + 0.5f >= 255.0f;
}
}  // namespace

void GlUiRenderer::AddText(const UiDrawBatch& b) {
    if (!text || !text->Ready()) return;
    const UiTextDraw& t = b.text;
    const float scale = glm::length(glm::vec2(t.toScreen[0]));
    auto pixelSize = [&](const UiTextRun& run) {
        return std::max(1, static_cast<int>(std::lround(run.fontSize * scale)));
    };
    // The bitmap's top sits one ascent above the baseline; sizes are already screen pixels.
    auto topLeft = [&](const UiTextRun& run, glm::vec2 baseline, glm::vec2 offset) {
        const glm::vec4 base = t.toScreen * glm::vec4(baseline + offset, 0, 1);
        return glm::vec2(std::round(base.x),
                         std::round(base.y + static_cast<float>(text->Ascent(
                                                 pixelSize(run), run.bold, run.italic))));
    };
    auto quad = [&](const GlUiAtlas::Look& look, glm::vec2 at, const glm::vec4& color) {
        const GlUiAtlas::Entry& e = *look.entry;
        const glm::vec2 size = glm::vec2(e.size) * look.scale;
        const glm::vec3 corners[4] = {{at.x, at.y - size.y, 0},
                                      {at.x + size.x, at.y - size.y, 0},
                                      {at.x + size.x, at.y, 0},
                                      {at.x, at.y, 0}};
        batch.AddQuad(e.texture, corners, e.uv0, e.uv1, color);
    };
    auto place = [&](const UiTextRun& run, glm::vec2 baseline, glm::vec2 offset,
                     const glm::vec4& color) {
        const GlUiAtlas::Look look =
            atlas.Get(*text, run.text, pixelSize(run), run.bold, run.italic, false);
        if (look.entry->size.x > 0) quad(look, topLeft(run, baseline, offset), color);
    };
    const glm::vec2 d = t.outlineDistance;
    const glm::vec2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
    auto outlineColor = [&](const UiTextRun& run) {
        glm::vec4 c = t.outlineColor;
        c.a *= run.color.a;
        return c;
    };
    bool opaqueOutline = true;
    for (const UiTextLine& line : t.lines) {
        for (const UiTextRun& run : line.runs) opaqueOutline &= Opaque(outlineColor(run).a);
    }
    if (t.outline && opaqueOutline) {
        // Opaque copies of one colour add up to their union, so one picture of the union
        // replaces the four copies. The offsets are the copies' own rounded places.
        for (const UiTextLine& line : t.lines) {
            for (const UiTextRun& run : line.runs) {
                const glm::vec2 baseline = line.origin + glm::vec2(run.x, 0);
                const glm::vec2 at = topLeft(run, baseline, {0, 0});
                std::array<glm::ivec2, 4> moved;
                for (int i = 0; i < 4; ++i) {
                    const glm::vec2 o = topLeft(run, baseline, offsets[i]);
                    moved[i] = {static_cast<int>(o.x - at.x), static_cast<int>(at.y - o.y)};
                }
                const GlUiAtlas::Look look =
                    atlas.GetOutline(*text, run.text, pixelSize(run), run.bold, run.italic, moved);
                const glm::vec2 origin = glm::vec2(look.entry->origin) * look.scale;
                if (look.entry->size.x > 0)
                    quad(look, at + glm::vec2(origin.x, -origin.y), outlineColor(run));
            }
        }
    } else if (t.outline) {
        // See-through copies build up where they overlap; only drawing each one gives that.
        for (glm::vec2 o : offsets) {
            for (const UiTextLine& line : t.lines) {
                for (const UiTextRun& run : line.runs)
                    place(run, line.origin + glm::vec2(run.x, 0), o, outlineColor(run));
            }
        }
    }
    for (const UiTextLine& line : t.lines) {
        for (const UiTextRun& run : line.runs)
            place(run, line.origin + glm::vec2(run.x, 0), {0, 0}, run.color);
    }
}

int GlUiRenderer::Flush(const glm::mat4& projection) {
    const int calls = batch.Draw(projection);
    batch.Clear();
    return calls;
}

int GlUiRenderer::Draw(Engine&, int width, int height) {
    BuildUiDrawList(list);
    if (list.batches.empty()) return 0;
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    batch.Clear();
    int calls = 0;
    atlas.BeginFrame();
    budget.BeginFrame();
    // A text may compact a full text sheet, or a white block empty the picture sheet, mid-frame;
    // what was batched before is drawn first.
    atlas.SetBeforeReset([&] { calls += Flush(projection); });
    bool clipping = false;
    UiRect clip;
    auto sameClip = [](const UiRect& a, const UiRect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    // What a full-screen opaque view hides is not drawn.
    const size_t first = FirstVisibleBatch(list, width, height, [&](const std::string& file) {
        return atlas.Opaque(file) || textures.Opaque(file);
    });
    // The pictures this frame shows for the first time are read together.
    std::vector<std::string> unread;
    for (size_t i = first; i < list.batches.size(); ++i) {
        const UiDrawBatch& b = list.batches[i];
        if (b.kind == UiDrawBatch::Kind::Mesh && b.texture && !atlas.Holds(b.texture->file) &&
            !textures.Holds(b.texture->file))
            unread.push_back(b.texture->file);
    }
    if (budget.Limited())
        textures.ReadAhead().Start(unread);
    else
        textures.ReadAhead().Read(unread);
    for (size_t i = first; i < list.batches.size(); ++i) {
        const UiDrawBatch& b = list.batches[i];
        // A change of clip ends the batch: what came before is drawn with the old scissor.
        if (b.clipped != clipping || (b.clipped && !sameClip(b.clip, clip))) {
            calls += Flush(projection);
            clipping = b.clipped;
            clip = b.clip;
            if (clipping) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(std::floor(clip.x)),
                          static_cast<GLint>(std::floor(clip.y)),
                          static_cast<GLsizei>(std::ceil(clip.width)),
                          static_cast<GLsizei>(std::ceil(clip.height)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        if (b.kind == UiDrawBatch::Kind::Mesh)
            AddMesh(b);
        else
            AddText(b);
    }
    calls += Flush(projection);
    // Pictures read for this frame and left for the next are kept for it.
    if (budget.Deferred())
        textures.ReadAhead().Keep(unread);
    else
        textures.ReadAhead().Clear();
    atlas.SetBeforeReset(nullptr);
    glDisable(GL_SCISSOR_TEST);
    return calls;
}
