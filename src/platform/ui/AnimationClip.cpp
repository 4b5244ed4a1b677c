/*
 * Parses keyframed clips from JSON and applies them to an object tree. FromJson checks curves and
 * events once, so that playback can rely on their shape. A player turns its running time into clip
 * time with WrapTime, passes that to Sample, which evaluates each curve and writes the result to
 * the object at the curve's path, and then calls FireEvents for the interval just passed. A clip
 * keeps no playing position of its own, so several players can share one.
 */
#include "platform/ui/AnimationClip.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiObjectPath.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Has to match the branches in Sample: a name listed only here would load without an error and
// then change nothing.
const std::set<std::string>& KnownProperties() {
    static const std::set<std::string> names = {"localPosition", "anchoredPosition", "sizeDelta",
                                                "scale",         "rotation",         "color",
                                                "alpha",         "fillAmount",       "active"};
    return names;
}

// One value fills all three axes, so [2] gives (2, 2, 2). Otherwise missing axes come from the
// fallback: [1, 5] over (0, 0, 3) gives (1, 5, 3).
glm::vec3 Vec3Of(const std::vector<float>& v, glm::vec3 fallback) {
    if (v.size() == 1) return glm::vec3(v[0]);
    for (size_t i = 0; i < 3 && i < v.size(); ++i) fallback[static_cast<int>(i)] = v[i];
    return fallback;
}
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& value,
                                                       const std::string& context) {
    if (value.is_string()) {
        const std::string path = value.get<std::string>();
        auto doc = Resources::LoadJson(path);
        if (!doc) return nullptr;
        // The resource path becomes the context, so later log lines name the clip's own file and
        // not the template that refers to it.
        return FromJson(*doc, path);
    }
    if (!value.is_object()) {
        Log::Error("AnimationClip: {}: a clip should be an object or a resource path", context);
        return nullptr;
    }
    // Read through the template's typed readers: a member of the wrong kind (a number for the
    // name, say) logs one line and keeps its default instead of throwing out of the loader.
    TemplateFields fields(value, context);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = fields.String("name", "");
    const std::string where = context + ": clip " + clip->name;
    const std::string wrap = fields.String("wrapMode", "Once");
    if (wrap == "Loop")
        clip->wrapMode = WrapMode::Loop;
    else if (wrap == "PingPong")
        clip->wrapMode = WrapMode::PingPong;
    else if (wrap == "ClampForever")
        clip->wrapMode = WrapMode::ClampForever;
    else if (wrap != "Once")
        Log::Error("AnimationClip: {}: unknown wrapMode {}", where, wrap);
    float lastKey = 0;
    if (auto cs = value.find("curves"); cs != value.end() && cs->is_array()) {
        for (const auto& c : *cs) {
            if (!c.is_object()) {
                Log::Error("AnimationClip: {}: a curve should be an object", where);
                continue;
            }
            TemplateFields curveFields(c, where);
            Curve curve;
            curve.path = curveFields.String("path", "");
            curve.property = curveFields.String("property", "");
            if (!KnownProperties().count(curve.property)) {
                Log::Error("AnimationClip: {}: unknown property \"{}\"", where, curve.property);
                continue;
            }
            // A curve needs at least one key, and a key needs a time and at least one value.
            // Evaluate relies on this for front() and back(), and Sample for v[0]. One bad key
            // rejects the whole curve.
            bool ok = c.contains("keys") && c["keys"].is_array() && !c["keys"].empty();
            if (ok) {
                for (const auto& k : c["keys"]) {
                    if (!k.is_array() || k.size() < 2 ||
                        !std::all_of(k.begin(), k.end(),
                                     [](const auto& x) { return x.is_number(); })) {
                        ok = false;
                        break;
                    }
                    curve.times.push_back(k[0].get<float>());
                    std::vector<float> v;
                    for (size_t i = 1; i < k.size(); ++i) v.push_back(k[i].get<float>());
                    curve.values.push_back(std::move(v));
                }
            }
            // Equal times pass this check and make a jump: between the outer keys, the later of
            // two keys at the same time applies from that time on.
            if (!ok || !std::is_sorted(curve.times.begin(), curve.times.end())) {
                Log::Error(
                    "AnimationClip: {}: curve {} {} needs keys [[time, value...], ...] in time "
                    "order",
                    where, curve.path, curve.property);
                continue;
            }
            // Reached only by accepted curves, so a rejected one does not lengthen the clip's
            // default length.
            lastKey = std::max(lastKey, curve.times.back());
            clip->curves.push_back(std::move(curve));
        }
    }
    if (auto es = value.find("events"); es != value.end() && es->is_array()) {
        for (const auto& e : *es) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                !e.contains("handler") || !e["handler"].is_string()) {
                Log::Error("AnimationClip: {}: an event needs a time and a handler", where);
                continue;
            }
            clip->events.push_back({e["time"].get<float>(), e["handler"].get<std::string>()});
        }
    }
    clip->length = fields.Float("length", lastKey);
    return clip;
}

// With length 2, Loop turns 5 into 1, and exactly 2 into 0. PingPong repeats every 4 seconds: 3
// lies on the way back and gives 4 - 3 = 1. Negative times count as 0, and a clip without length
// stays at 0, which also keeps fmod from dividing by zero.
float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.0f), length);
        case WrapMode::PingPong: {
            const float t = std::fmod(std::max(time, 0.0f), 2 * length);
            return t <= length ? t : 2 * length - t;
        }
        default:
            return std::clamp(time, 0.0f, length);
    }
}

// Holds the first or last value outside the keys and blends linearly between them. For keys [0,
// 0.5], [0.3, 1.1], [0.5, 1] and t = 0.4, hi is 2, lo is 1 and k is 0.5, giving 1.05.
std::vector<float> AnimationClip::Evaluate(const Curve& c, float t) const {
    if (t <= c.times.front()) return c.values.front();
    if (t >= c.times.back()) return c.values.back();
    // The returns above leave t strictly between the first and last key, so hi is at least 1 and
    // still a valid index.
    const size_t hi =
        static_cast<size_t>(std::upper_bound(c.times.begin(), c.times.end(), t) - c.times.begin());
    const size_t lo = hi - 1;
    const float span = c.times[hi] - c.times[lo];
    const float k = span > 0 ? (t - c.times[lo]) / span : 1;
    // Returns before blending, so keys [0, 1] and [1, 0] keep the object active right up to time
    // 1.
    if (c.property == "active") return c.values[lo];
    std::vector<float> out = c.values[lo];
    // The earlier key sets how many values come out; a value missing from the later key stays
    // unblended.
    for (size_t i = 0; i < out.size() && i < c.values[hi].size(); ++i) {
        out[i] += (c.values[hi][i] - out[i]) * k;
    }
    return out;
}

// A path that resolves to nothing is skipped without a log line. Curves apply in clip order, so
// the last one wins where two set the same property.
void AnimationClip::Sample(GameObject& root, float t) const {
    for (const Curve& c : curves) {
        GameObject* o = UiObjectPath::Resolve(root, c.path);
        if (!o) continue;
        const std::vector<float> v = Evaluate(c, t);
        Transform& tr = o->transform();
        const std::string& p = c.property;
        if (p == "localPosition") {
            tr.SetLocalPosition(Vec3Of(v, tr.LocalPosition()));
        } else if (p == "anchoredPosition" || p == "sizeDelta") {
            RectTransform* r = RectTransform::Of(*o);
            if (!r || v.size() < 2) continue;
            if (p == "anchoredPosition")
                r->SetAnchoredPosition({v[0], v[1]});
            else
                r->SetSizeDelta({v[0], v[1]});
        } else if (p == "scale") {
            tr.SetLocalScale(Vec3Of(v, tr.LocalScale()));
        } else if (p == "rotation") {
            glm::vec3 e = tr.LocalEulerAngles();
            // A single number turns the object about z only and keeps its present x and y angles.
            if (v.size() == 1)
                e.z = v[0];
            else
                e = Vec3Of(v, e);
            tr.SetLocalEulerAngles(e);
        } else if (p == "color") {
            if (Graphic* g = o->GetComponent<Graphic>()) {
                glm::vec4 col = g->Color();
                // Channels the key leaves out keep their present value, so three numbers change
                // the colour but not the alpha.
                for (size_t i = 0; i < 4 && i < v.size(); ++i) col[static_cast<int>(i)] = v[i];
                g->SetColor(col);
            }
        } else if (p == "alpha") {
            // Only one of the two is driven: the object's own graphic gets the alpha only when
            // there is no CanvasGroup.
            if (CanvasGroup* cg = o->GetComponent<CanvasGroup>())
                cg->alpha = v[0];
            else if (Graphic* g = o->GetComponent<Graphic>())
                g->SetAlpha(v[0]);
        } else if (p == "fillAmount") {
            if (Image* img = o->GetComponent<Image>()) img->SetFillAmount(v[0]);
        } else if (p == "active") {
            o->SetActive(v[0] >= 0.5f);
        }
    }
}

// Fires in list order, not sorted by time. Since `from` is left out and `to` included, calls over
// (0, 0.5] and (0.5, 1] fire an event at 0.5 once. The root is fetched through the handle for each
// event because a handler may destroy it. The clip itself has to stay alive throughout, as the
// loop walks its own list.
void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
    Handle<GameObject> self(&root);
    for (const Event& e : events) {
        if (e.time > from && e.time <= to) {
            if (GameObject* o = self.Get()) UiBehaviour::Dispatch(*o, e.handler);
        }
    }
}
