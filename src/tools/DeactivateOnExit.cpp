// Hiding on leaving a state.
#include "tools/DeactivateOnExit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DeactivateOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.gameObject().SetActive(false);
}
