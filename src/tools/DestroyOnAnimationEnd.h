// Destroys the animated object (or its parent) once its state's length has passed after the state was
// entered, even if the state is left sooner.
#pragma once

#include "engine/ui/StateBehaviour.h"
#include "tools/ScriptTargetType.h"

class DestroyOnAnimationEnd : public StateBehaviour {
public:
    ScriptTargetType scriptTargetType = ScriptTargetType::ThisObject;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};
