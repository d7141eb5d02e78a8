// Scrollbar value, handle placement and dragging.
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <cmath>

// Keeps a value and a handle size and shows them through the handle's anchors within its track.
// Pointer input goes the other way, with ValueAt turning a screen point into a value.
// OnPointerDown must run before OnDrag, as it records in grab_ where the handle was caught, which
// keeps the handle from jumping under the pointer. A copy takes over value, size and direction,
// but not the grab.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Cloneable<Scrollbar, Selectable>(other), onValueChanged(other.onValueChanged), value_(other.value_),
      size_(other.size_), direction_(other.direction_),
      handleRect_(ComponentLink<RectTransform>::ForClone(other.handleRect_, other.gameObject())) {}

void Scrollbar::Set(float value, bool notify) {
    // NaN differs even from itself, so if stored it would count as a change on each call.
    const float clamped = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Done before the listeners run, so they find the handle already in place.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

void Scrollbar::SetSize(float size) {
    size_ = std::isnan(size) ? 1.0f : Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect();
    if (handle == nullptr) {
        return;
    }
    // The handle travels only the part it does not cover: value 0.5 with size 0.2 puts it at
    // 0.4..0.6.
    const float start = value_ * (1.0f - size_);
    Vector2 low{0.0f, 0.0f};
    Vector2 high{1.0f, 1.0f};
    (axis() == 0 ? low.x : low.y) = start;
    (axis() == 0 ? high.x : high.y) = start + size_;
    handle->SetAnchors(low, high);
}

float Scrollbar::ValueAt(Vector2 screen) const {
    RectTransform* handle = handleRect();
    RectTransform* track = handle != nullptr && handle->parentRectTransform() != nullptr
                               ? handle->parentRectTransform()
                               : RectTransform::Of(gameObject());
    const Rect r = track->rect();
    const Vector2 local = track->WorldToLocal(screen);
    const float length = axis() == 0 ? r.width : r.height;
    const float free = length * (1.0f - size_);
    // A handle that fills the track has nowhere to go, so the value stays and the division is
    // avoided.
    if (free <= 0.0f) {
        return value_;
    }
    const float along = (axis() == 0 ? local.x - r.x : local.y - r.y) - grab_ * length * size_;
    // On a track of 100 with size 0.2 and no grab, a point at 50 gives (50 - 10) / 80 = 0.5.
    // Points near or past the ends give values outside 0..1.
    return (along - length * size_ * 0.5f) / free;
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    // Clears the last grab, so a tap on the track centres the handle on the pointer.
    grab_ = 0.0f;
    if (RectTransform* handle = handleRect();
        handle != nullptr && handle->ContainsWorldPoint(event.position)) {
        const Rect hr = handle->rect();
        const Vector2 local = handle->WorldToLocal(event.position);
        const float length = axis() == 0 ? hr.width : hr.height;
        // Stored as a share of the handle's length from its centre, about -0.5 to 0.5, which
        // ValueAt scales back to track units.
        grab_ =
            length > 0.0f ? (axis() == 0 ? local.x - hr.center().x : local.y - hr.center().y) / length : 0.0f;
        return;
    }
    SetValue(ValueAt(event.position)); // a tap on the track brings the handle there
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) {
        SetValue(ValueAt(event.position));
    }
}
