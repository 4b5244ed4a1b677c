#pragma once
// AnimationClip: keyframed changes of an object tree over time, played by Animation (legacy,
// by clip name) and Animator (by state). A clip in a template or in its own JSON resource:
//   {"name": "Open", "length": 0.5, "wrapMode": "Once",
//    "curves": [{"path": "bg", "property": "scale", "keys": [[0, 0.5], [0.3, 1.1], [0.5, 1]]}],
//    "events": [{"time": 0.5, "handler": "OnOpenDone"}]}
// `path` is a child path from the animated object ("" = itself). Properties and their values:
//   localPosition [x, y, z]   anchoredPosition [x, y]   sizeDelta [x, y]
//   scale s or [x, y, z]      rotation z or [x, y, z] (Euler degrees)
//   color [r, g, b, a] and alpha a (the graphic; alpha also drives a CanvasGroup)
//   fillAmount f (the Image)  active 0 / 1 (stepped, not blended)
// Values between keys are linear. wrapMode: "Once" (stops at the end, keeping the last
// frame), "Loop", "PingPong", "ClampForever". length defaults to the last key's time.
// Events call the named handler on the first UiBehaviour at or above the animated object.
// Bad data logs one line naming the clip and skips the curve. Main thread only.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

class GameObject;

class AnimationClip {
public:
    enum class WrapMode { Once, Loop, PingPong, ClampForever };

    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;

    // From a clip object, or a resource path string naming one; null (logged) when bad.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& value,
                                                   const std::string& context);

    // The clip's local time at `time` seconds of playing, after wrapping.
    float WrapTime(float time) const;
    // Applies every curve at clip time `t` to the tree under `root`.
    void Sample(GameObject& root, float t) const;
    // Fires the events whose time lies in (from, to] on the tree under `root`.
    void FireEvents(GameObject& root, float from, float to) const;

private:
    struct Curve {
        std::string path;
        std::string property;
        std::vector<float> times;
        std::vector<std::vector<float>> values;
    };
    struct Event {
        float time;
        std::string handler;
    };
    std::vector<float> Evaluate(const Curve& c, float t) const;
    std::vector<Curve> curves;
    std::vector<Event> events;
};
