// Slider value handling and the pointer-to-value mapping along the track.
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

#include <cmath>

// Holds a value in a range and keeps the anchors of the fill and handle matching it. Value changes
// from callers and from the pointer meet in Set, which clamps, stores, redraws and then notifies.
// A press on the handle only records grabOffset_, which later drags subtract; a press elsewhere
// moves the value at once.
Slider::Slider(const Slider& other)
    : Cloneable<Slider, Selectable>(other), onValueChanged(other.onValueChanged), minValue_(other.minValue_),
      maxValue_(other.maxValue_), value_(other.value_), wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      fillRect_(ComponentLink<RectTransform>::ForClone(other.fillRect_, other.gameObject())),
      handleRect_(ComponentLink<RectTransform>::ForClone(other.handleRect_, other.gameObject())) {}

float Slider::ClampValue(float value) const {
    // NaN becomes the minimum; stored as it is, it would differ from itself and count as a change
    // on every Set. The bounds are sorted because SetRange accepts them in either order.
    float v = std::isnan(value)
                  ? minValue_
                  : Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        v = std::round(v);
    }
    return v;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redraws even when the value is unchanged, since SetRange can move the handle without
    // altering the value. It comes before the event so that listeners find the slider up to date.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Descending bounds work: from 10 to 0, a value of 2.5
    // gives -7.5 / -10 = 0.75.
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(normalized));
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Passing the old value through Set fits it to the new range: 8 in a range of 0 to 5 becomes
    // 5, and listeners are told.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect()) {
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        // A reversed fill grows from the far end: at n = 0.3 it spans 0.7 to 1 instead of 0 to
        // 0.3.
        if (reversed()) {
            (a == 0 ? low.x : low.y) = 1.0f - n;
        } else {
            (a == 0 ? high.x : high.y) = n;
        }
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handleRect()) {
        const float at = reversed() ? 1.0f - n : n;
        // Starts from the current anchors so that only the slider's axis is driven and the handle
        // keeps its placement across it.
        Vector2 low = handle->anchorMin();
        Vector2 high = handle->anchorMax();
        (a == 0 ? low.x : low.y) = at;
        (a == 0 ? high.x : high.y) = at;
        handle->SetAnchors(low, high);
    }
}

RectTransform& Slider::TrackRect() const {
    // The handle's anchors are shares of its parent, so mapping the pointer in that same rectangle
    // makes the two agree.
    if (RectTransform* handle = handleRect(); handle && handle->parentRectTransform()) {
        return *handle->parentRectTransform();
    }
    if (RectTransform* fill = fillRect(); fill && fill->parentRectTransform()) {
        return *fill->parentRectTransform();
    }
    return *RectTransform::Of(gameObject());
}

void Slider::UpdateFromPointer(Vector2 screen) {
    RectTransform& track = TrackRect();
    const Vector2 local = track.WorldToLocal(screen) - grabOffset_;
    const Rect r = track.rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return;
    }
    // On a track 200 wide with r.x = -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / length;
    if (reversed()) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    grabOffset_ = {};
    RectTransform* handle = handleRect();
    if (handle != nullptr && handle->ContainsWorldPoint(event.position)) {
        // Keep the knob under the finger where it was grabbed instead of centring it there.
        const Vector2 inHandle = handle->WorldToLocal(event.position);
        const Rect hr = handle->rect();
        const Vector2 fromCentre = inHandle - hr.center();
        // The offset is scaled from the handle's own units to its parent's, where
        // UpdateFromPointer subtracts it: 6 units off centre at scale 1.5 is 9.
        grabOffset_ = axis() == 0 ? Vector2{fromCentre.x * handle->transform().localScale().x, 0.0f}
                                  : Vector2{0.0f, fromCentre.y * handle->transform().localScale().y};
        return;
    }
    UpdateFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    // Checked on each drag event, so disabling the slider halfway through a drag stops it from
    // following.
    if (IsInteractable()) {
        UpdateFromPointer(event.position);
    }
}
