// Hides the animated object when its state is entered.
#pragma once

#include "engine/ui/StateBehaviour.h"

class DeactivateOnEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};
