// Walks the object's ancestors for group alpha, interaction and hit-testing switches.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace {
// Calls fn for each enabled group from the object upwards, nearest first, until parent() is null.
// A disabled group is skipped but does not end the walk.
template <class Fn> void ForEachGroup(const GameObject& object, Fn fn) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled()) {
                fn(*group);
            }
        }
    }
}
} // namespace

// An alpha of 0.5 on the object under 0.5 on a parent gives 0.25; with no groups the result is 1.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // One false anywhere decides it: a nearer group cannot switch interaction back on.
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}
