#pragma once
// SpriteRenderer: a picture on a quad in the 3D scene (digits on the board, passenger faces,
// icons). The quad lies in the object's local x-y plane and faces -z, the way the camera looks
// at it; its pivot (from the sprite's settings) sits at the object's origin. Plain data read by
// the renderer each frame. Sprites draw after the solid meshes, lower sortingOrder first and,
// within one order, far before near. Main thread only.
//
// Template:
//   {"type": "SpriteRenderer", "sprite": "Sprite/NumFont/0", "color": "#FFFFFF",
//    "size": [0.6, 0.8], "sortingOrder": 0, "flipX": false}
//   size: world units; [0, 0] (default) uses the sprite's pixels / pixelsPerUnit.
//   A missing sprite logs one error and draws nothing.
#include "platform/core/Component.h"
#include "platform/resources/Resources.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

class SpriteRenderer final : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    glm::vec2 size{0, 0};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    // Null shows nothing.
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    // Loads the sprite at `path`; false (one error, nothing shown) when it does not exist.
    bool SetSprite(const std::string& path);
    // The drawn size in world units: `size`, or the native size when `size` is zero.
    glm::vec2 DrawSize() const;

    const char* TypeName() const override { return "SpriteRenderer"; }
    void Load(TemplateFields& fields) override;

private:
    std::shared_ptr<Sprite> sprite;
};
