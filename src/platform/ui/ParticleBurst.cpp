/*
 * Simulates short-lived particles in the element's local space and draws each as one quad. Play
 * appends a burst to the list, Update ages, moves and removes particles and starts the next burst
 * when looping, and PopulateMesh derives size and fade from each particle's age.
 */
#include "platform/ui/ParticleBurst.h"

#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"

#include <algorithm>
#include <cmath>

void ParticleBurst::Play() {
    playing = true;
    sinceBurst = 0;
    for (int i = 0; i < count; ++i) {
        // Angle 90 with spread 60 picks directions between 60 and 120 degrees.
        const float a = glm::radians(angle + Random::Range(-spread * 0.5f, spread * 0.5f));
        const float speed = Random::Range(speedMin, speedMax);
        particles.push_back({glm::vec2(0), glm::vec2(std::cos(a), std::sin(a)) * speed, 0});
    }
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Update(float dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before the checks below, so a one-shot burst stops playing in the same update
    // in which its last particle expires.
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing) return;
    sinceBurst += dt;
    // Play zeroes the timer, so time beyond the interval is dropped and one update starts at most
    // one burst. Particles still alive from earlier bursts stay.
    if (loop && sinceBurst >= loopInterval)
        Play();
    else if (!loop && particles.empty())
        playing = false;
}

void ParticleBurst::PopulateMesh(std::vector<UiVertex>& out) {
    for (const Particle& p : particles) {
        // A lifetime of zero counts as fully aged, which avoids dividing by zero.
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
        // Half the edge length: halfway from 24 to 8 the edge is 16, so s is 8.
        const float s = (size + (endSize - size) * t) * 0.5f;
        glm::vec4 c = color;
        c.a *= 1 - t;
        AddQuad(out, p.position - glm::vec2(s), p.position + glm::vec2(s), {0, 0}, {1, 1}, c);
    }
}

void ParticleBurst::Load(TemplateFields& fields) {
    Graphic::Load(fields);
    // Set after Graphic::Load so that nothing read there can turn it back on.
    raycastTarget = false;
    const std::string path = fields.String("sprite", "");
    if (!path.empty()) {
        sprite = Resources::LoadSprite(path);
        if (!sprite)
            Log::Error("ParticleBurst: {}: sprite {} does not load", fields.Context(), path);
    }
    count = fields.Int("count", count);
    lifetime = fields.Float("lifetime", lifetime);
    speedMin = fields.Float("speedMin", speedMin);
    speedMax = fields.Float("speedMax", speedMax);
    angle = fields.Float("angle", angle);
    spread = fields.Float("spread", spread);
    gravity = fields.Float("gravity", gravity);
    size = fields.Float("size", size);
    endSize = fields.Float("endSize", endSize);
    playOnEnable = fields.Bool("playOnEnable", playOnEnable);
    loop = fields.Bool("loop", loop);
    loopInterval = fields.Float("loopInterval", loopInterval);
}
