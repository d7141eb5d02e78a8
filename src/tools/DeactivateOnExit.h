// Hides the animated object when its state is left.
#pragma once

#include "engine/ui/StateBehaviour.h"

class DeactivateOnExit : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
