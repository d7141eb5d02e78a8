// The rectangle of a UI element: anchors in its parent's rectangle, pivot, anchored position and size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <string>

class GameObject;

class RectTransform : public Cloneable<RectTransform> {
public:
    RectTransform() = default;

    /// A new object with a RectTransform under parent (or at the root when parent is null).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    /// The RectTransform of an object, or null.
    static RectTransform* Of(const GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    /// Follows moves made through the transform (tweens, SetPosition) as well as SetAnchoredPosition.
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors: sizeDelta absorbs the anchors'
    /// share.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches to fill the parent with the given insets (left, bottom, right, top).
    void StretchToParent(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    /// The rectangle in this element's own space, relative to the pivot.
    Rect rect() const;
    /// The parent's rectangle in the parent's space; an empty rectangle at the origin for a root.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    /// Corners in world space (screen pixels under a canvas): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The axis-aligned bounds of the world corners.
    Rect worldRect() const;
    /// Whether a world point lies inside the rectangle (rotation and scale included).
    bool ContainsWorldPoint(Vector2 world) const;
    Vector2 WorldToLocal(Vector2 world) const;

    /// Moves the transform to where the anchors put it, and lays out the children again.
    void ApplyLayout();

protected:
    void Awake() override { ApplyLayout(); }

private:
    void ApplyOwnPosition();
    /// Takes over a change of the transform's local position made behind the layout's back.
    void SyncFromTransform() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 appliedPosition_;
    mutable bool applied_ = false;
    Vector2 sizeDelta_{100.0f, 100.0f};
};
