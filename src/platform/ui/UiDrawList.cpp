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
bool SameClip(const UiDrawBatch& b, bool clipped, const UiRect& clip) {
    if (b.clipped != clipped) return false;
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
        const glm::vec4 multiply = g.Tint() * glm::vec4(1, 1, 1, e.alpha);
        const std::vector<UiVertex>& mesh = g.BuildMesh();
        if (!mesh.empty() && multiply.a > 0) {
            std::shared_ptr<const Sprite> texture = g.MainTexture();
            UiDrawBatch* batch = out.batches.empty() ? nullptr : &out.batches.back();
            if (!batch || batch->kind != UiDrawBatch::Kind::Mesh || batch->texture != texture ||
                !SameClip(*batch, e.clipped, e.clip) || batch->sortingOrder != order) {
                out.batches.emplace_back();
                batch = &out.batches.back();
                batch->kind = UiDrawBatch::Kind::Mesh;
                batch->texture = texture;
                batch->clipped = e.clipped;
                batch->clip = e.clip;
                batch->sortingOrder = order;
            }
            const glm::mat4 m = g.transform().LocalToWorldMatrix();
            for (const UiVertex& v : mesh) {
                const glm::vec4 p = m * glm::vec4(v.position, 0, 1);
                batch->vertices.push_back({{p.x, p.y}, v.uv, v.color * multiply});
            }
        }
        UiTextDraw text;
        if (multiply.a > 0 && g.BuildText(text)) {
            for (auto& line : text.lines) {
                for (auto& run : line.runs) run.color *= glm::vec4(1, 1, 1, e.alpha);
            }
            text.outlineColor.a *= e.alpha * g.Tint().a;
            UiDrawBatch batch;
            batch.kind = UiDrawBatch::Kind::Text;
            batch.sortingOrder = order;
            batch.text = std::move(text);
            batch.clipped = e.clipped;
            batch.clip = e.clip;
            out.batches.push_back(std::move(batch));
        }
    }
}
