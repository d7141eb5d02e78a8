// Sends "MessageMethod" to every component of the animated object when its state is left.
#pragma once

#include "engine/ui/StateBehaviour.h"

class MethodOnExit : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
