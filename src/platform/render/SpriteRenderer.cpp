/*
 * Loads a sprite renderer's settings and picture, and works out its drawn size.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

bool SpriteRenderer::SetSprite(const std::string& path) {
    sprite = Resources::LoadSprite(path);
    if (!sprite) {
        // The old sprite has already been replaced by null here, so a failed load also removes the
        // previous picture.
        Log::Error("SpriteRenderer: {}: sprite {} not found", gameObject().Path(), path);
        return false;
    }
    return true;
}

glm::vec2 SpriteRenderer::DrawSize() const {
    // Both sides must be positive to count. Otherwise a 100 x 50 sprite at 100 pixels per unit
    // draws 1 x 0.5.
    if (size.x > 0 && size.y > 0) return size;
    if (!sprite || sprite->pixelsPerUnit <= 0) return size;
    return glm::vec2(sprite->width, sprite->height) / sprite->pixelsPerUnit;
}

void SpriteRenderer::Load(TemplateFields& fields) {
    color = fields.Color("color", color);
    size = fields.Vec2("size", size);
    sortingOrder = fields.Int("sortingOrder", sortingOrder);
    flipX = fields.Bool("flipX", flipX);
    flipY = fields.Bool("flipY", flipY);
    const std::string path = fields.String("sprite", "");
    if (!path.empty()) {
        sprite = Resources::LoadSprite(path);
        if (!sprite) Log::Error("Template: {}: sprite {} not found", fields.Context(), path);
    }
}
