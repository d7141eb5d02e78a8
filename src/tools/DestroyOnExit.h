// Destroys the animated object (or its parent) at the end of the frame in which its state is left.
#pragma once

#include "engine/ui/StateBehaviour.h"
#include "tools/ScriptTargetType.h"

class DestroyOnExit : public StateBehaviour {
public:
    ScriptTargetType scriptTargetType = ScriptTargetType::ThisObject;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
