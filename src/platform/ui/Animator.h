#pragma once
// Animator: picks clips by state from integer, bool and float parameters and triggers. Each
// frame the transitions are checked (those from "Any" first, then the current state's); the
// first whose conditions all hold moves to its target state, restarting its clip and using up
// the triggers it tested. A transition from "Any" never re-enters the state already playing.
// With hasExitTime a transition also waits until the state's clip has played exitTime of its
// length (normalized). Template keys:
//   "clips": [clip, ...]  (objects or resource paths, see AnimationClip)
//   "states": [{"name": "Idle", "clip": "Idle", "speed": 1}, ...]  (first = default state)
//   "parameters": {"State": 0, "Open": "trigger", "On": false, "Speed": 1.5}
//   "transitions": [{"from": "Any", "to": "Dance", "conditions": [
//                       {"param": "Dance", "mode": "Trigger"},
//                       {"param": "State", "mode": "Equals", "value": -1}],
//                    "hasExitTime": false, "exitTime": 1}]
// Condition modes: Trigger, If (bool true), IfNot, Equals, NotEqual, Greater, Less.
// Setting an unknown parameter logs one warning and is ignored. Main thread only.
#include "platform/core/Component.h"
#include "platform/ui/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Animator : public Component {
public:
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Jumps to a state at once.
    void Play(const std::string& state);

    const std::string& CurrentState() const { return current; }
    bool IsInState(const std::string& state) const { return current == state; }
    // Time in the current state as a share of its clip's length (grows past 1 on loops).
    float NormalizedTime() const;

    const char* TypeName() const override { return "Animator"; }
    void Load(TemplateFields& fields) override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
    };
    struct Condition {
        std::string param;
        std::string mode;
        float value = 0;
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };
    enum class ParamKind { Int, Bool, Float, Trigger };
    struct Param {
        ParamKind kind = ParamKind::Int;
        float value = 0;
    };
    Param* Find(const std::string& name, const char* op);
    const Param* Find(const std::string& name) const;
    bool Holds(const Transition& t) const;
    void Enter(const std::string& state);
    const State* StateNamed(const std::string& name) const;
    void Evaluate();

    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::map<std::string, Param> params;
    std::string current;
    float time = 0;
};
