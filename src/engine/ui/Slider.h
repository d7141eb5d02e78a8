// A value between a minimum and a maximum, set by pressing or dragging along the slider.
#pragma once

#include "engine/ui/ComponentLink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class Slider : public Cloneable<Slider, Selectable> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers); listeners hear only real changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    /// The bar grown with the value (its anchors are driven), and the knob placed at the value.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* fillRect() const { return fillRect_.Get(gameObject()); }
    RectTransform* handleRect() const { return handleRect_.Get(gameObject()); }

    bool HandlesDrag() const override { return true; }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screen);
    /// The rectangle the pointer is mapped along: the handle's parent, the fill's parent, or the slider.
    RectTransform& TrackRect() const;
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    ComponentLink<RectTransform> fillRect_;
    ComponentLink<RectTransform> handleRect_;
    /// Where in the handle the pointer went down, so grabbing the knob does not make it jump.
    Vector2 grabOffset_;
};
