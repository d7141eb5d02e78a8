// Following another UI element.
#include "screen/FollowUIObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// Looks up its own RectTransform on each update and copies the target's anchored position,
// skipping when either is null.
void FollowUIObject::Update() {
    RectTransform* own = RectTransform::Of(gameObject());
    if (own != nullptr && obj != nullptr) {
        own->SetAnchoredPosition(obj->anchoredPosition());
    }
}
