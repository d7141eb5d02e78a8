// Destroys the animated object (or its parent) at the end of the frame in which its state is entered.
#pragma once

#include "engine/ui/StateBehaviour.h"
#include "tools/ScriptTargetType.h"

class DestroyOnEnter : public StateBehaviour {
public:
    ScriptTargetType scriptTargetType = ScriptTargetType::ThisObject;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};
