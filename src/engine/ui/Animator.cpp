// Animator state changes: leave callbacks first, then enter callbacks; conditions checked every frame.
#include "engine/ui/Animator.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {
/// Enough for a chain of zero-length states, bounded so a cycle of them cannot hang a frame.
constexpr int kMaxTransitionsPerFrame = 8;
} // namespace

// A negative length becomes 0, meaning no end. The returned reference points into states_, so
// finish setting up one state before adding the next, which may move the vector.
AnimatorState& Animator::AddState(std::string name, float length) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = std::max(0.0f, length);
    states_.push_back(std::move(state));
    if (defaultState_.empty()) {
        defaultState_ = states_.back().name;
    }
    return states_.back();
}

AnimatorState* Animator::FindState(const std::string& name) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it != states_.end() ? &*it : nullptr;
}

// The reference is good only until another transition is added. The order of adding matters:
// Advance takes the first transition that fits.
AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

// Leave callbacks are not run for a state held from before, and bools and triggers keep their
// values.
void Animator::OnEnable() {
    // Like a fresh start: the machine begins again at its default state.
    hasState_ = false;
    if (AnimatorState* start = FindState(defaultState_)) {
        Enter(*start);
    }
}

// current_ is replaced before the callbacks run, so they already see the new state, at time 0.
void Animator::Enter(AnimatorState& state) {
    hasState_ = true;
    current_ = {state.name, state.length, 0.0f};
    // Copies: a callback may add states and move the vector.
    const auto onEnter = state.onEnter;
    const auto behaviours = state.behaviours;
    if (onEnter) {
        onEnter(*this);
    }
    for (const auto& b : behaviours) {
        b->OnStateEnter(*this, current_);
    }
}

// Runs while current_ still names the state being left; the callers follow it with Enter. Before a
// first state is entered it does nothing.
void Animator::Exit() {
    AnimatorState* state = hasState_ ? FindState(current_.name) : nullptr;
    if (state == nullptr) {
        return;
    }
    const auto onExit = state->onExit;
    const auto behaviours = state->behaviours;
    // A copy, so each behaviour is told of the same state even if a callback changes current_.
    const AnimatorStateInfo leaving = current_;
    if (onExit) {
        onExit(*this);
    }
    for (const auto& b : behaviours) {
        b->OnStateExit(*this, leaving);
    }
}

void Animator::Play(const std::string& name) {
    AnimatorState* target = FindState(name);
    if (target == nullptr) {
        Log::Warning("Animator has no state " + name);
        return;
    }
    Exit();
    target = FindState(name);
    Enter(*target);
    FrameScheduler::RequestFrame();
}

// All conditions must hold. A bool that was never set counts as false, and an empty list passes,
// which lets a transition with only an exit time through.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        switch (c.kind) {
        case AnimatorTransition::Kind::True:
            if (!GetBool(c.parameter)) {
                return false;
            }
            break;
        case AnimatorTransition::Kind::False:
            if (GetBool(c.parameter)) {
                return false;
            }
            break;
        case AnimatorTransition::Kind::Trigger:
            if (!triggers_.contains(c.parameter)) {
                return false;
            }
            break;
        }
    }
    return true;
}

// Spends only the triggers named by the chosen transition; others stay set until used or reset.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        if (c.kind == AnimatorTransition::Kind::Trigger) {
            triggers_.erase(c.parameter);
        }
    }
}

void Animator::Update() {
    Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (!hasState_ || IsAnimating()) {
        FrameScheduler::RequestFrame();
    }
}

bool Animator::IsAnimating() const {
    if (current_.length <= 0.0f) {
        return false;
    }
    for (const AnimatorState& state : states_) {
        if (state.name == current_.name) {
            return state.loop || current_.time < current_.length;
        }
    }
    return false;
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    FrameScheduler::RequestFrame();
}

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    FrameScheduler::RequestFrame();
}

void Animator::Advance(float dt) {
    if (!hasState_) {
        // States were added after the component came alive: start now, at the default state.
        if (AnimatorState* start = FindState(defaultState_)) {
            Enter(*start);
        }
        return;
    }
    current_.time += std::max(0.0f, dt);
    if (AnimatorState* state = FindState(current_.name)) {
        if (state->loop && state->length > 0.0f) {
            // Keeps the remainder so a loop does not drift: with length 2, a time of 2.3 becomes
            // 0.3.
            current_.time = std::fmod(current_.time, state->length);
        }
        const auto onUpdate = state->onUpdate;
        const auto behaviours = state->behaviours;
        if (onUpdate) {
            onUpdate(*this, state->length > 0.0f ? Mathf::Clamp01(current_.time / state->length) : 0.0f);
        }
        for (const auto& b : behaviours) {
            b->OnStateUpdate(*this, current_);
        }
    }
    // Several transitions can follow in one frame. The enabled check is repeated because callbacks
    // from the previous step may have switched the animator off.
    for (int step = 0; step < kMaxTransitionsPerFrame && hasState_ && isActiveAndEnabled(); ++step) {
        const AnimatorTransition* taken = nullptr;
        for (const AnimatorTransition& t : transitions_) {
            if (!t.from.empty() && t.from != current_.name) {
                continue;
            }
            if (t.from.empty() && t.to == current_.name) {
                continue; // an any-state transition does not restart the state it leads to
            }
            // A state of length 0 has no end to reach, so a transition with an exit time never
            // leaves it.
            if (t.hasExitTime && (current_.length <= 0.0f || current_.time < current_.length)) {
                continue;
            }
            if (t.conditions.empty() && !t.hasExitTime) {
                continue; // a transition with nothing to wait for would fire every frame
            }
            if (ConditionsHold(t)) {
                taken = &t;
                break;
            }
        }
        if (taken == nullptr) {
            return;
        }
        // Copied because the callbacks in Exit and Enter may add transitions, leaving the pointer
        // into transitions_ dangling.
        const AnimatorTransition chosen = *taken;
        // Done before the callbacks, so a trigger they set again is kept for a later transition.
        ConsumeTriggers(chosen);
        // Time past the end carries into the next state: leaving a length of 1 at 1.25 starts the
        // next at 0.25. Other transitions start at 0. It must be worked out before Enter resets
        // current_.
        const float overflow = chosen.hasExitTime ? current_.time - current_.length : 0.0f;
        AnimatorState* target = FindState(chosen.to);
        if (target == nullptr) {
            Log::Warning("Animator has no state " + chosen.to);
            return;
        }
        Exit();
        target = FindState(chosen.to);
        Enter(*target);
        // Set after Enter, which zeroes the time; the enter callbacks therefore do not see the
        // carried-over part.
        current_.time = std::max(0.0f, overflow);
    }
}
