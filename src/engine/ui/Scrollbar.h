// A bar whose handle shows and sets a scroll position from 0 to 1; its handle length shows how much
// of the content is visible.
#pragma once

#include "engine/ui/ComponentLink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class Scrollbar : public Cloneable<Scrollbar, Selectable> {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    UIEvent<float> onValueChanged;

    /// 0 = bottom (left), 1 = top (right) for the default directions.
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The handle's share of the bar, 0 to 1.
    float size() const { return size_; }
    void SetSize(float size);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    void SetHandleRect(RectTransform* handle);
    RectTransform* handleRect() const { return handleRect_.Get(gameObject()); }

    bool HandlesDrag() const override { return true; }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight ? 0 : 1; }
    /// The pointer's position along the bar's free length, 0 to 1, keeping the grab point under it.
    float ValueAt(Vector2 screen) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    Direction direction_ = Direction::BottomToTop;
    ComponentLink<RectTransform> handleRect_;
    /// Where along the handle the pointer holds it, as a share of the handle's length from its centre.
    float grab_ = 0.0f;
};
