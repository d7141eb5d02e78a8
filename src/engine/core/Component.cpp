// Enabling and disabling components.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

// A component's own flag is only one input to whether it runs; SetEnabled leaves the hooks to its
// owner's RefreshActivation, once it has an owner.
Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_ != nullptr) {
        owner_->RefreshActivation();
    }
}
