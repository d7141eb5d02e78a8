// Destroying a state's length after it was entered.
#include "tools/DestroyOnAnimationEnd.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DestroyOnAnimationEnd::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    GameObject* target = ScriptTarget(animator, scriptTargetType);
    if (target == nullptr) {
        return;
    }
    // Owned by the animator: if it goes first, so has the target (itself or the object above it).
    DelayedCalls::Invoke([target] { GameObject::Destroy(target); }, state.length, &animator,
                         animator.unscaledTime);
}
