/*
 * Holds a list of clips and drives at most one of them over its object's tree. Play picks a clip
 * by name, shows its first frame and fires its opening events; Update then advances the time,
 * samples the clip and fires the events passed since the last frame. Clips are shared pointers, so
 * one stays alive while its handlers run in Update.
 */
#include "platform/ui/Animation.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (const auto& c : clips) {
        if (c->name == name) return c.get();
    }
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip) clips.push_back(std::move(clip));
}

bool Animation::Play(const std::string& name) {
    for (const auto& c : clips) {
        if (c->name != name) continue;
        playing = c;
        time = 0;
        c->Sample(gameObject(), 0);
        // FireEvents leaves out its lower bound, so starting from -1 lets an event at time 0 fire.
        c->FireEvents(gameObject(), -1, 0);
        return true;
    }
    Log::Warning("Animation: {} has no clip {}", gameObject().Path(), name);
    return false;
}

bool Animation::Play() {
    if (!defaultClip.empty()) return Play(defaultClip);
    if (clips.empty()) return false;
    return Play(clips.front()->name);
}

void Animation::Stop() {
    playing.reset();
}

float Animation::GetClipLength(const std::string& name) const {
    if (const AnimationClip* c = GetClip(name)) return c->length;
    Log::Warning("Animation: {} has no clip {}", gameObject().Path(), name);
    return 0;
}

void Animation::Sample(const std::string& name, float t) {
    for (const auto& c : clips) {
        if (c->name == name) c->Sample(gameObject(), c->WrapTime(t));
    }
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Update(float dt) {
    std::shared_ptr<AnimationClip> clip = playing;  // a handler may start another clip
    if (!clip) return;
    const float before = time;
    time += dt;
    const bool ends = clip->wrapMode == AnimationClip::WrapMode::Once && time >= clip->length;
    const float local = clip->WrapTime(time);
    clip->Sample(gameObject(), local);
    const float prevLocal = clip->WrapTime(before);
    // In a Loop clip of length 1, going from 0.9 to 1.1 gives local times 0.9 and 0.1, so events
    // in (0.9, 1] fire first and then those up to 0.1.
    if (local >= prevLocal)
        clip->FireEvents(gameObject(), prevLocal, local);
    else {  // wrapped around: the rest of the last pass, then the start of this one
        clip->FireEvents(gameObject(), prevLocal, clip->length);
        clip->FireEvents(gameObject(), -1, local);
    }
    // Only a Once clip ends by itself; ClampForever holds its last frame and still counts as
    // playing. The comparison spares a different clip that a handler has just started.
    if (ends && playing == clip) playing.reset();
}

void Animation::Load(TemplateFields& fields) {
    playAutomatically = fields.Bool("playAutomatically", playAutomatically);
    defaultClip = fields.String("clip", "");
    if (const nlohmann::json* list = fields.Raw("clips")) {
        if (!list->is_array()) {
            Log::Error("Animation: {}: \"clips\" should be a list", fields.Context());
            return;
        }
        for (const auto& c : *list) AddClip(AnimationClip::FromJson(c, fields.Context()));
    }
}
