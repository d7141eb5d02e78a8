// The message on leaving a state.
#include "tools/MethodOnExit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void MethodOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.gameObject().SendMessage("MessageMethod");
}
