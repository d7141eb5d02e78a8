// Scroll view movement: dragging with rubber-banding, spring-back, inertia and the wheel.
#include "engine/ui/ScrollRect.h"

#include "engine/core/FrameScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace {
// Moves a content rectangle within a viewport in answer to drags, the wheel, a scrollbar and
// positions set from code. These paths meet in SetContentPosition, which leaves locked axes alone
// and reports real changes. CalculateOffset measures how far a move would leave the content out of
// bounds; a drag softens or cancels that distance, and LateUpdate springs it back or stops at the
// edge. While a drag lasts, LateUpdate also measures the content's speed, then spends it as a
// glide after OnEndDrag.
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// How far the content goes when pulled `overStretch` beyond an edge: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // The result grows with the pull but stays below viewSize. In a view of 1000, a pull of 100
    // moves the content about 52, and a pull of 1000 about 355.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

/// A critically damped spring towards target reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        // The result equals the target by now, so this sets the velocity to zero and the spring
        // comes to rest.
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}
} // namespace

// Velocity, drag state and the last shown bar value are not copied, so cloning a view in mid-drag
// does not carry the drag over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), PointerHandler(other), horizontal(other.horizontal), vertical(other.vertical),
      movementType(other.movementType), elasticity(other.elasticity), inertia(other.inertia),
      decelerationRate(other.decelerationRate), scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged),
      content_(ComponentLink<RectTransform>::ForClone(other.content_, other.gameObject())),
      viewport_(ComponentLink<RectTransform>::ForClone(other.viewport_, other.gameObject())),
      verticalScrollbar_(ComponentLink<Scrollbar>::ForClone(other.verticalScrollbar_, other.gameObject())) {}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return verticalScrollbar_.Get(gameObject());
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalScrollbar_ = bar;
    // A negative value means nothing has been shown yet, so the first sync pushes the view's
    // position to the new bar instead of obeying whatever the bar held.
    shownBarValue_ = -1.0f;
    SyncScrollbar();
}

void ScrollRect::SyncScrollbar() {
    Scrollbar* bar = verticalScrollbar();
    if (bar == nullptr || content() == nullptr) {
        return;
    }
    // shownBarValue_ is what the last sync left on the bar, so a different value means something
    // else moved it.
    if (shownBarValue_ >= 0.0f && bar->value() != shownBarValue_) {
        // Moved on the bar: the content follows.
        SetVerticalNormalizedPosition(bar->value());
    }
    const Rect bounds = ContentBounds();
    const float viewHeight = viewport().rect().height;
    // A view 600 high over content 2400 high gives a handle of 0.25. Bounds are never smaller than
    // the view, so the share does not exceed 1.
    bar->SetSize(bounds.height > 0.0f ? viewHeight / bounds.height : 1.0f);
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
    // Read back from the bar rather than kept from the call above, so any adjustment the bar makes
    // is not mistaken for a user's move.
    shownBarValue_ = bar->value();
}

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get(gameObject())) {
        return *v;
    }
    // Without a separate viewport the view's own rectangle serves, so the object must have a
    // RectTransform.
    return *RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    if (c == nullptr) {
        return {};
    }
    // Content corners mapped into the viewport's space (the content may sit deeper than a direct child).
    const Affine2D toViewport =
        viewport().transform().LocalToWorld().Inverse() * c->transform().LocalToWorld();
    const Rect r = c->rect();
    // Two opposite corners are enough while the content is not rotated against the viewport; the
    // min and max below put them in order if a negative scale flips them.
    const Vector3 a = toViewport.Apply({r.xMin(), r.yMin(), 0.0f});
    const Vector3 b = toViewport.Apply({r.xMax(), r.yMax(), 0.0f});
    float xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
    float ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
    const Rect view = viewport().rect();
    const Vector2 pivot = c->pivot();
    // Content smaller than the view counts as view-sized, grown around its pivot, so it rests at its
    // pivot's edge (a top-pivoted list rests at the top).
    if (const float excess = view.width - (xmax - xmin); excess > 0.0f) {
        xmin -= excess * pivot.x;
        xmax += excess * (1.0f - pivot.x);
    }
    if (const float excess = view.height - (ymax - ymin); excess > 0.0f) {
        // With a view of 600, content of 200 and a top pivot (y = 1), all 400 of the excess goes
        // below and the top edge stays put.
        ymin -= excess * pivot.y;
        ymax += excess * (1.0f - pivot.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

// Returns the correction that would bring the content, once moved by delta, back to the edge it
// left. Zero means in bounds, locked or unrestricted.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || content() == nullptr) {
        return offset;
    }
    const Rect view = viewport().rect();
    const Rect bounds = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) {
            continue;
        }
        const float lo = Axis(bounds.min(), axis) + Axis(delta, axis);
        const float hi = Axis(bounds.max(), axis) + Axis(delta, axis);
        // Bounds are at least view-sized, so a gap can open on one side only. With a view of 0 to
        // 600 and a content top at 550, the other branch gives +50. The small tolerance keeps
        // rounding errors from counting as a gap and waking the spring.
        if (lo > Axis(view.min(), axis) + 0.001f) {
            Axis(offset, axis) = Axis(view.min(), axis) - lo;
        } else if (hi < Axis(view.max(), axis) - 0.001f) {
            Axis(offset, axis) = Axis(view.max(), axis) - hi;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content();
    if (c == nullptr) {
        return;
    }
    Vector2 p = c->anchoredPosition();
    if (horizontal) {
        p.x = position.x;
    }
    if (vertical) {
        p.y = position.y;
    }
    // Listeners hear nothing when the position stays the same, and otherwise run after the move,
    // so they read the new place.
    if (p != c->anchoredPosition()) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
    }
}

Vector2 ScrollRect::PointerInViewport(Vector2 screen) const {
    return viewport().WorldToLocal(screen);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*event*/) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    // Leaving dragging_ false here makes OnDrag ignore the rest of this gesture.
    if (!isActiveAndEnabled() || content() == nullptr) {
        return;
    }
    dragging_ = true;
    // Measured from the press, so the threshold distance is not lost.
    pointerStart_ = PointerInViewport(event.pressPosition);
    // Each drag event works from these two starting points rather than adding up small steps, so
    // errors do not build up and the rubber band sees the whole pull.
    contentStart_ = content()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || content() == nullptr) {
        return;
    }
    const Vector2 pointerDelta = PointerInViewport(event.position) - pointerStart_;
    Vector2 position = contentStart_ + pointerDelta;
    // CalculateOffset expects a move from the current place, not a position, hence the
    // subtraction.
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    const Rect view = viewport().rect();
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0.0f) {
                const float viewSize = axis == 0 ? view.width : view.height;
                // Adding the offset returns the content to the edge, and subtracting the rubber
                // distance lets it out again by less. Pulled 100 too far in a view of 1000, it
                // ends up about 52 past the edge.
                Axis(position, axis) += Axis(offset, axis) - RubberDelta(Axis(offset, axis), viewSize);
            }
        }
    } else if (movementType == MovementType::Clamped) {
        position += offset;
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (content() == nullptr) {
        return;
    }
    Vector2 position = content()->anchoredPosition();
    // Turning the wheel away from the user shows what is above (or, for a sideways list, to the left).
    const float amount = event.scrollDelta * scrollSensitivity;
    // With both axes enabled the wheel moves the vertical one only.
    if (vertical) {
        position.y -= amount;
    } else if (horizontal) {
        position.x += amount;
    }
    if (movementType != MovementType::Unrestricted) {
        // The wheel stops hard at the edge even in Elastic mode; only drags and glides can go past
        // it.
        position += CalculateOffset(position - content()->anchoredPosition());
    }
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (c == nullptr) {
        return;
    }
    // Unscaled time keeps the view gliding while the game's time scale is zero.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    Vector2 position = c->anchoredPosition();
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            // Past an edge the spring takes over from inertia but inherits its velocity, so a hard
            // flick runs on a little before it turns back.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                const float target = Axis(position, axis) + Axis(offset, axis);
                Axis(position, axis) = SmoothDamp(Axis(position, axis), target, v, elasticity, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.5 of it.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                Axis(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked again after the glide step, because offset above describes the place before
            // it.
            const Vector2 fix = CalculateOffset(position - c->anchoredPosition());
            position += fix;
            for (int axis = 0; axis < 2; ++axis) {
                if (Axis(fix, axis) != 0.0f) {
                    Axis(velocity_, axis) = 0.0f; // stopped by the edge
                }
            }
        }
        SetContentPosition(position);
        if (velocity_ != Vector2{} || CalculateOffset({}) != Vector2{}) {
            FrameScheduler::RequestFrame(); // still gliding or springing back
        }
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        const Vector2 speed = (c->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jittery frames. At dt = 0.02 each frame takes a fifth of the new
        // speed, so content moving at 1000 gives 200, then 360. A finger held still before release
        // lets the speed fade the same way.
        velocity_ = Vector2::Lerp(velocity_, speed, std::min(1.0f, dt * 10.0f));
    }
    // Recorded on idle frames too, so the first speed of a drag covers one frame and not the time
    // since the last movement.
    previousPosition_ = c->anchoredPosition();
    hasPrevious_ = true;
    // Comes after the movement so the bar shows this frame's final place. If the bar itself was
    // moved, this puts the content there and clears the velocity.
    SyncScrollbar();
    if (!horizontal) {
        velocity_.x = 0.0f;
    }
    if (!vertical) {
        velocity_.y = 0.0f;
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect bounds = ContentBounds();
    const Rect view = viewport().rect();
    const float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // Content that fits the view has no range to divide by and reports 0.
    if (range <= 0.001f) {
        return 0.0f;
    }
    // For a view of 0 to 600 and content from -1400 to 600, the range is 1400 and the result 1,
    // the top; the bottom gives 0. The value is not clamped, so a rubber-band pull reads below 0
    // or above 1.
    return (Axis(view.min(), axis) - Axis(bounds.min(), axis)) / range;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* c = content();
    if (c == nullptr) {
        return;
    }
    const Rect bounds = ContentBounds();
    const Rect view = viewport().rect();
    const float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    const float wantedMin = Axis(view.min(), axis) - Mathf::Clamp01(value) * std::max(0.0f, range);
    Vector2 position = c->anchoredPosition();
    // Shifts by the distance between wanted and present edge, since the anchored position and the
    // bounds have different origins. In a range of 1400 with the view starting at 0, a value of
    // 0.5 wants the lower edge at -700; from -1400 that is a shift of 700.
    Axis(position, axis) += wantedMin - Axis(bounds.min(), axis);
    // SetContentPosition would drop a locked axis, so the switches are raised for that one call
    // and put back after its listeners have run.
    const bool wasHorizontal = horizontal, wasVertical = vertical;
    horizontal = horizontal || axis == 0; // a set position applies even to a locked axis
    vertical = vertical || axis == 1;
    SetContentPosition(position);
    horizontal = wasHorizontal;
    vertical = wasVertical;
    // Without this, a glide still under way would carry the content off the position just set.
    velocity_ = {};
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
// 0 shows the left end and 1 the right; values outside are clamped.
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}
