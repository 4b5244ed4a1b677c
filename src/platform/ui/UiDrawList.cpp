/*
 * Turns the interface into a back-to-front list of draw batches. Layout is brought up to date
 * first, then each collected graphic adds its mesh, moved to its final place, and after it its
 * text. Meshes join an earlier batch when that cannot change what is seen, which saves draw calls;
 * texts get a batch each. Every batch carries bounds, because later meshes test against them
 * before moving past.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCanvasWalk.h"

int UiDrawList::MeshBatchCount() const {
    int n = 0;
    for (const auto& b : batches) n += b.kind == UiDrawBatch::Kind::Mesh;
    return n;
}

int UiDrawList::TextBatchCount() const {
    int n = 0;
    for (const auto& b : batches) n += b.kind == UiDrawBatch::Kind::Text;
    return n;
}

namespace {
// How far back a mesh may look for a batch to join.
constexpr int kMaxLookBack = 64;

// Starts from inverted extremes so the first vertex sets both corners; needs at least one vertex
// at or after `from`.
UiRect BoundsOf(const std::vector<UiVertex>& v, size_t from) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (size_t i = from; i < v.size(); ++i) {
        lo = glm::min(lo, v[i].position);
        hi = glm::max(hi, v[i].position);
    }
    return UiRect::FromMinMax(lo, hi);
}

// Strict comparisons: spans 0 to 10 and 10 to 20 only touch, so they do not overlap.
bool Overlaps(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

UiRect Union(const UiRect& a, const UiRect& b) {
    // A rectangle without size counts as nothing yet; merging it would stretch the result to its
    // position.
    if (a.width <= 0 && a.height <= 0) return b;
    return UiRect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool SameClip(const UiDrawBatch& b, bool clipped, const UiRect& clip) {
    if (b.clipped != clipped) return false;
    // The rectangles matter only when both are clipped, and must then match exactly, since one
    // batch has one clip.
    return !clipped || (b.clip.x == clip.x && b.clip.y == clip.y && b.clip.width == clip.width &&
                        b.clip.height == clip.height);
}
}  // namespace

void BuildUiDrawList(UiDrawList& out) {
    out.batches.clear();
    UiCanvasWalk::Prepare();
    for (const UiElement& e : UiCanvasWalk::Collect()) {
        Graphic& g = *e.graphic;
        const int order = UiCanvasWalk::OrderOf(e);
        // Tint and group alpha multiply: 0.5 in a group at 0.5 draws at 0.25. At zero both mesh
        // and text are skipped.
        const glm::vec4 multiply = g.Tint() * glm::vec4(1, 1, 1, e.alpha);
        const std::vector<UiVertex>& mesh = g.BuildMesh();
        if (!mesh.empty() && multiply.a > 0) {
            std::shared_ptr<const Sprite> texture = g.MainTexture();
            const glm::mat4 m = g.transform().LocalToWorldMatrix();
            std::vector<UiVertex> placed;
            placed.reserve(mesh.size());
            for (const UiVertex& v : mesh) {
                // Vertices are transformed here because a batch mixes graphics with different
                // transforms.
                const glm::vec4 p = m * glm::vec4(v.position, 0, 1);
                placed.push_back({{p.x, p.y}, v.uv, v.color * multiply});
            }
            const UiRect area = BoundsOf(placed, 0);
            // Join the latest batch of the same texture and clip, moving back past batches
            // this element does not overlap (their order against it cannot show).
            UiDrawBatch* batch = nullptr;
            const int n = static_cast<int>(out.batches.size());
            // With 100 batches this looks at 99 down to 36. If A and C share a texture and B
            // between them has another, C joins A only when it does not overlap B.
            for (int i = n - 1; i >= 0 && i >= n - kMaxLookBack; --i) {
                UiDrawBatch& b = out.batches[i];
                if (b.kind == UiDrawBatch::Kind::Mesh && b.texture == texture &&
                    SameClip(b, e.clipped, e.clip) && b.sortingOrder == order) {
                    batch = &b;
                    break;
                }
                // Tested after the match, since overlapping the batch being joined is fine: the
                // new vertices go at its end. Overlapping a different batch ends the search, as
                // this mesh must draw after it.
                if (Overlaps(b.bounds, area)) break;
            }
            if (!batch) {
                out.batches.emplace_back();
                batch = &out.batches.back();
                batch->kind = UiDrawBatch::Kind::Mesh;
                batch->texture = texture;
                batch->clipped = e.clipped;
                batch->clip = e.clip;
                batch->sortingOrder = order;
            }
            batch->vertices.insert(batch->vertices.end(), placed.begin(), placed.end());
            batch->bounds = Union(batch->bounds, area);
        }
        UiTextDraw text;
        if (multiply.a > 0 && g.BuildText(text)) {
            for (auto& line : text.lines) {
                for (auto& run : line.runs) run.color *= glm::vec4(1, 1, 1, e.alpha);
            }
            // An outline alpha of 0.8 with group and tint alpha both 0.5 ends at 0.2.
            text.outlineColor.a *= e.alpha * g.Tint().a;
            UiDrawBatch batch;
            batch.kind = UiDrawBatch::Kind::Text;
            {
                // Screen bounds of the text's rectangle, for the batching above.
                const UiRect& r = text.rect;
                glm::vec2 lo(1e30f), hi(-1e30f);
                // All four corners are needed, because under a rotation any of them can be the
                // outermost.
                for (glm::vec2 c : {r.Min(), r.Max(), glm::vec2(r.x, r.y + r.height),
                                    glm::vec2(r.x + r.width, r.y)}) {
                    const glm::vec4 p = text.toScreen * glm::vec4(c, 0, 1);
                    lo = glm::min(lo, glm::vec2(p));
                    hi = glm::max(hi, glm::vec2(p));
                }
                // Outlines and glyphs can reach a little past the rectangle.
                batch.bounds = UiRect::FromMinMax(lo - glm::vec2(8), hi + glm::vec2(8));
            }
            batch.sortingOrder = order;
            batch.text = std::move(text);
            batch.clipped = e.clipped;
            batch.clip = e.clip;
            // Added after the graphic's own mesh, so the text draws over it.
            out.batches.push_back(std::move(batch));
        }
    }
}
