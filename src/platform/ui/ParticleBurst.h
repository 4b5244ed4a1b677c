#pragma once
// ParticleBurst: a simple interface effect: a burst of sprites thrown out from the element's
// pivot, falling under gravity and fading (and shrinking) over their life. Plays when enabled
// (playOnEnable) and on Play(); loops with `loop`. Draws at its canvas's order unless given one
// of its own (UIEffectLayerSortOverride). Randomness comes from the engine's Random.
// Template keys: sprite, color, count, lifetime, speedMin, speedMax, angle (cone centre, degrees,
// 90 = up), spread (cone width, degrees), gravity, size, endSize, playOnEnable, loop,
// loopInterval. Never a touch target. Main thread only.
#include "platform/ui/Graphic.h"

#include <memory>
#include <vector>

class ParticleBurst : public Graphic {
public:
    int count = 12;
    float lifetime = 0.8f;
    float speedMin = 200, speedMax = 400;
    float angle = 90, spread = 360;
    float gravity = -600;
    float size = 24, endSize = 8;
    bool playOnEnable = true;
    bool loop = false;
    float loopInterval = 1;

    void Play();
    void Stop() {
        particles.clear();
        playing = false;
    }
    bool IsPlaying() const { return playing || !particles.empty(); }
    int AliveCount() const { return static_cast<int>(particles.size()); }

    std::shared_ptr<const Sprite> MainTexture() const override { return sprite; }
    bool Raycast(glm::vec2) const override { return false; }

    const char* TypeName() const override { return "ParticleBurst"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;
    void Update(float dt) override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out) override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
    };
    std::shared_ptr<const Sprite> sprite;
    std::vector<Particle> particles;
    bool playing = false;
    float sinceBurst = 0;
};
