/*
 * Runs a small state machine in which each state may play one clip. Parameters of every kind are
 * stored as floats; setting one calls Evaluate at once, which takes the first transition that
 * Holds accepts and calls Enter for its target. Update evaluates again, then advances the current
 * state's clip and fires its events. Load fills clips, states, parameters and transitions in that
 * order, because states look up clips and transitions are checked against states.
 */
#include "platform/ui/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/templates/TemplateFields.h"

// The lookup for the setters, which warns with the operation's name. The const overload stays
// silent, so getters give 0 or false for an unknown parameter.
Animator::Param* Animator::Find(const std::string& name, const char* op) {
    auto it = params.find(name);
    if (it != params.end()) return &it->second;
    Log::Warning("Animator: {}: {} of unknown parameter {}", gameObject().Path(), op, name);
    return nullptr;
}

const Animator::Param* Animator::Find(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

void Animator::SetInteger(const std::string& name, int value) {
    // The kind is not checked, and the shared float storage holds whole numbers exactly only up to
    // 16,777,216.
    if (Param* p = Find(name, "SetInteger")) p->value = static_cast<float>(value);
    Evaluate();
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Find(name);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = Find(name, "SetBool")) p->value = value ? 1.0f : 0.0f;
    Evaluate();
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Find(name);
    return p && p->value != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = Find(name, "SetFloat")) p->value = value;
    Evaluate();
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Find(name);
    return p ? p->value : 0;
}
// The trigger may be used up inside this call. If no transition takes it, it stays set until a
// later one does or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = Find(name, "SetTrigger")) p->value = 1;
    Evaluate();
}
// Does not evaluate, so a transition that waits for the value to be zero is taken at the next
// evaluation, such as the one in Update.
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = Find(name, "ResetTrigger")) p->value = 0;
}

const Animator::State* Animator::StateNamed(const std::string& name) const {
    for (const State& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// An unknown name leaves the present state and its time untouched. Entering the state that is
// already current restarts it. Sampling at 0 shows the first frame at once instead of at the next
// Update.
void Animator::Enter(const std::string& state) {
    const State* s = StateNamed(state);
    if (!s) {
        Log::Warning("Animator: {} has no state {}", gameObject().Path(), state);
        return;
    }
    current = state;
    time = 0;
    if (s->clip) s->clip->Sample(gameObject(), 0);
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

// Not wrapped, so a 2-second looping clip gives 1.5 after 3 seconds. A state without a clip, or
// with one of no length, counts as finished, so an exit time of 1 passes immediately.
float Animator::NormalizedTime() const {
    const State* s = StateNamed(current);
    if (!s || !s->clip || s->clip->length <= 0) return 1;
    return time / s->clip->length;
}

bool Animator::Holds(const Transition& t) const {
    // Without this, an "Any" transition whose conditions stay true would restart its own target at
    // each evaluation. A transition that names the same state in from and to is still allowed.
    if (t.from == "Any" && t.to == current) return false;
    if (t.from != "Any" && t.from != current) return false;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const Param* p = Find(c.param);
        if (!p) return false;
        const std::string& m = c.mode;
        // "Trigger" and "If" are the same test. An unknown mode counts as false and so blocks its
        // transition, as an unknown parameter does above.
        const bool ok = (m == "Trigger" || m == "If") ? p->value != 0
                        : m == "IfNot"                ? p->value == 0
                        : m == "Equals"               ? p->value == c.value
                        : m == "NotEqual"             ? p->value != c.value
                        : m == "Greater"              ? p->value > c.value
                        : m == "Less"                 ? p->value < c.value
                                                      : false;
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call, so going from one state through a second to a third needs
// two calls. While the component is disabled or has no state yet, parameter changes are only
// stored.
void Animator::Evaluate() {
    if (!IsActiveAndEnabled() || current.empty()) return;
    // "Any" first, then the current state's, each in template order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : transitions) {
            if ((pass == 0) != (t.from == "Any")) continue;
            if (!Holds(t)) continue;
            // Only the taken transition's triggers are cleared, whatever mode its conditions use.
            // When two transitions wait for the same trigger, the earlier one uses it up.
            for (const Condition& c : t.conditions) {
                auto it = params.find(c.param);
                if (it != params.end() && it->second.kind == ParamKind::Trigger)
                    it->second.value = 0;
            }
            Enter(t.to);
            return;
        }
    }
}

// The first state listed is the starting one, entered only while there is no current state;
// enabling again later resumes where it was. Evaluate then acts on parameters set while the
// component was disabled.
void Animator::OnEnable() {
    if (current.empty() && !states.empty()) Enter(states.front().name);
    Evaluate();
}

void Animator::Update(float dt) {
    Evaluate();
    // Looked up after Evaluate, which may have changed the current state.
    const State* s = StateNamed(current);
    if (!s || !s->clip) return;
    const float before = s->clip->WrapTime(time);
    // The time keeps growing past the end, which lets NormalizedTime exceed 1. A finished Once
    // clip then has before and now both at its length, an empty interval, so its last events do
    // not repeat.
    time += dt * s->speed;
    const float now = s->clip->WrapTime(time);
    s->clip->Sample(gameObject(), now);
    if (now >= before) s->clip->FireEvents(gameObject(), before, now);
}

void Animator::Load(TemplateFields& fields) {
    const std::string where = fields.Context();
    if (const nlohmann::json* list = fields.Raw("clips"); list && list->is_array()) {
        for (const auto& c : *list) {
            if (auto clip = AnimationClip::FromJson(c, where)) clips.push_back(std::move(clip));
        }
    }
    // A state without a clip name is normal and logs nothing. With an unknown name the state is
    // still added, only without a clip.
    auto clipNamed = [&](const std::string& name) -> std::shared_ptr<AnimationClip> {
        for (const auto& c : clips) {
            if (c->name == name) return c;
        }
        if (!name.empty()) Log::Error("Animator: {}: no clip {}", where, name);
        return nullptr;
    };
    if (const nlohmann::json* list = fields.Raw("states"); list && list->is_array()) {
        for (const auto& s : *list) {
            if (!s.is_object() || !s.contains("name")) {
                Log::Error("Animator: {}: a state needs a name", where);
                continue;
            }
            TemplateFields state(s, where);
            const std::string name = state.String("name", "");
            const std::string clip = state.String("clip", "");
            states.push_back({name, clipNamed(clip), state.Float("speed", 1.0f)});
        }
    }
    if (const nlohmann::json* map = fields.Raw("parameters"); map && map->is_object()) {
        for (auto it = map->begin(); it != map->end(); ++it) {
            // The JSON value sets both kind and start: 1 makes an Int, 1.0 a Float. Integers are
            // tested first because is_number() accepts them too.
            Param p;
            const auto& v = it.value();
            if (v.is_string() && v.get<std::string>() == "trigger")
                p.kind = ParamKind::Trigger;
            else if (v.is_boolean()) {
                p.kind = ParamKind::Bool;
                p.value = v.get<bool>() ? 1.0f : 0.0f;
            } else if (v.is_number_integer()) {
                p.kind = ParamKind::Int;
                p.value = static_cast<float>(v.get<int>());
            } else if (v.is_number()) {
                p.kind = ParamKind::Float;
                p.value = v.get<float>();
            } else {
                Log::Error("Animator: {}: parameter {} should be a number, a bool or \"trigger\"",
                           where, it.key());
                continue;
            }
            params[it.key()] = p;
        }
    }
    if (const nlohmann::json* list = fields.Raw("transitions"); list && list->is_array()) {
        for (const auto& t : *list) {
            if (!t.is_object()) continue;
            TemplateFields transition(t, where);
            Transition tr;
            tr.from = transition.String("from", "Any");
            tr.to = transition.String("to", "");
            tr.hasExitTime = transition.Bool("hasExitTime", false);
            tr.exitTime = transition.Float("exitTime", 1.0f);
            if (auto cs = t.find("conditions"); cs != t.end() && cs->is_array()) {
                for (const auto& c : *cs) {
                    if (!c.is_object()) {
                        Log::Error("Animator: {}: a condition should be an object", where);
                        continue;
                    }
                    TemplateFields condition(c, where);
                    const std::string param = condition.String("param", "");
                    const std::string mode = condition.String("mode", "Trigger");
                    tr.conditions.push_back({param, mode, condition.Float("value", 0.0f)});
                }
            }
            // Only the target is checked. A `from` that names no state loads quietly but cannot
            // match, since Enter accepts only known states as current.
            if (!StateNamed(tr.to)) {
                Log::Error("Animator: {}: transition to unknown state {}", where, tr.to);
                continue;
            }
            transitions.push_back(std::move(tr));
        }
    }
}
