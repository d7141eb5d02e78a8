// The message on entering a state.
#include "tools/MethodOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void MethodOnStart::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.gameObject().SendMessage("MessageMethod");
}
