// Destroying on entering a state.
#include "tools/DestroyOnEnter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DestroyOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    // Null means the type is Parent and the object has none, and then nothing is destroyed.
    if (GameObject* target = ScriptTarget(animator, scriptTargetType)) {
        GameObject::Destroy(target);
    }
}
