#pragma once
// Animation: plays named clips (see AnimationClip) on its object's tree, one at a time.
// With playAutomatically the first clip (or `clip`) plays whenever the object is enabled.
// Template keys: clips (list of clip objects or resource paths), clip (default clip name),
// playAutomatically. Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

class Animation : public Component {
public:
    bool playAutomatically = true;

    // Starts the clip from its beginning; false (one warning) when there is no such clip.
    bool Play(const std::string& name);
    bool Play();
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing && playing->name == name; }
    // Length in seconds of a clip; 0 (one warning) when there is none.
    float GetClipLength(const std::string& name) const;
    const AnimationClip* GetClip(const std::string& name) const;
    void AddClip(std::shared_ptr<AnimationClip> clip);
    // Applies a clip at a time without playing it.
    void Sample(const std::string& name, float time);

    const char* TypeName() const override { return "Animation"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::string defaultClip;
    std::shared_ptr<AnimationClip> playing;
    float time = 0;
};
