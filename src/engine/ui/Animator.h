// A small state machine for UI and object animations: named states with lengths, bool and trigger
// parameters, transitions on conditions or at the end of a state, and callbacks and behaviours on
// entering, updating and leaving a state.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/StateBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct AnimatorStateInfo {
    std::string name;
    /// Seconds; 0 means the state has no end of its own.
    float length = 0.0f;
    /// Seconds since the state was entered.
    float time = 0.0f;
    /// time / length (0 for endless states).
    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
};

class AnimatorState {
public:
    std::string name;
    float length = 0.0f;
    /// Wraps the time when the length is reached instead of holding at the end.
    bool loop = false;
    std::function<void(Animator&)> onEnter;
    /// Every frame while the state is current, with the time clamped to [0, 1] of its length.
    std::function<void(Animator&, float normalizedTime)> onUpdate;
    std::function<void(Animator&)> onExit;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    template <class T, class... Args> T& AddBehaviour(Args&&... args) {
        auto b = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *b;
        behaviours.push_back(std::move(b));
        return ref;
    }
};

class AnimatorTransition {
public:
    /// "" = from any state.
    std::string from;
    std::string to;
    /// Taken only once the source state has run its full length.
    bool hasExitTime = false;

    AnimatorTransition& WhenBool(std::string parameter, bool value) {
        conditions.push_back({std::move(parameter), value ? Kind::True : Kind::False});
        return *this;
    }
    AnimatorTransition& WhenTrigger(std::string parameter) {
        conditions.push_back({std::move(parameter), Kind::Trigger});
        return *this;
    }
    AnimatorTransition& AtEnd() {
        hasExitTime = true;
        return *this;
    }

private:
    friend class Animator;
    enum class Kind { True, False, Trigger };
    struct Condition {
        std::string parameter;
        Kind kind;
    };
    std::vector<Condition> conditions;
};

class Animator : public Cloneable<Animator> {
public:
    /// Adds a state; the first one added is where the animator starts.
    AnimatorState& AddState(std::string name, float length = 0.0f);
    AnimatorState* FindState(const std::string& name);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    /// A changed parameter is looked at in the next frame, which it asks for.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }

    /// Leaves the current state and enters the named one now; unknown names are logged and ignored.
    void Play(const std::string& name);
    const AnimatorStateInfo& currentState() const { return current_; }
    bool IsInState(const std::string& name) const { return hasState_ && current_.name == name; }

    /// Run on unscaled time (menus that keep moving while the game is paused).
    bool unscaledTime = false;
    /// Advances the current state by dt seconds and follows the transitions (Update calls it). The
    /// first call after the states were set up only enters the default state.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// True while time moves the current state on: it has a length and has not reached its end.
    bool IsAnimating() const;
    void Enter(AnimatorState& state);
    void Exit();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    AnimatorStateInfo current_;
    bool hasState_ = false;
};
