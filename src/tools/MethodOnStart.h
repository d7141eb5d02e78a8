// Sends "MessageMethod" to every component of the animated object when its state is entered.
#pragma once

#include "engine/ui/StateBehaviour.h"

class MethodOnStart : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};
