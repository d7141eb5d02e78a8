// Hiding on entering a state.
#include "tools/DeactivateOnEnter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DeactivateOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.gameObject().SetActive(false);
}
