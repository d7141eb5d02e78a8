// A scroll view: content dragged inside a viewport, with inertia, elastic or hard edges and wheel scrolling.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/ComponentLink.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back from beyond an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the flick speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel notch.
    float scrollSensitivity = 60.0f;
    /// Position changes, with the normalized position (0 = bottom/left, 1 = top/right).
    UIEvent<Vector2> onValueChanged;

    /// The scrolled element; a child of the viewport.
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* content() const { return content_.Get(gameObject()); }
    /// The visible window; the scroll view's own rectangle when none is set.
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform& viewport() const;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    /// 1 shows the top of the content, 0 its bottom; 0 when the content fits.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    /// 0 shows the left of the content, 1 its right.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    /// The content's rectangle in the viewport's space, widened to the viewport where it is smaller.
    Rect ContentBounds() const;
    /// How far the content must move (in the viewport's space) to sit inside the viewport after delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    Vector2 PointerInViewport(Vector2 screen) const;

    ComponentLink<RectTransform> content_;
    ComponentLink<RectTransform> viewport_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};
