// Anchored layout: a rectangle placed in its parent's rectangle, driving the object's local position.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

// Works out a UI rectangle from the parent's size, the anchors and the size delta, and writes the
// place of its pivot into the transform's local position. The layout setters store their values
// and run ApplyLayout, which goes on down the tree because the children's anchors depend on this
// rectangle. Sizes are not cached: rect() climbs the parent chain on each call. Moves made
// directly on the transform are folded back into the anchored position before that is read or
// replaced.
RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject* object =
        GameObject::Create(std::move(name), parent != nullptr ? &parent->transform() : nullptr);
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

// Adds the distance between the transform's present position and the last one written here. If the
// layout wrote x = 10 and a tween moved it to 15, an anchored x of 3 becomes 8. Until the first
// layout there is nothing to compare with, so applied_ holds this back.
void RectTransform::SyncFromTransform() const {
    if (!applied_) {
        return;
    }
    const Vector2 local = transform().localPosition().xy();
    if (local != appliedPosition_) {
        anchoredPosition_ += local - appliedPosition_;
        appliedPosition_ = local;
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Must come before the assignment: otherwise the sync inside ApplyOwnPosition would add an
    // earlier outside move on top of the new value.
    SyncFromTransform();
    anchoredPosition_ = v;
    ApplyOwnPosition(); // the children sit relative to the pivot, so they need nothing
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parentSize = parentRect().size();
    if (axis == 0) {
        // Solves the width formula of rect() for sizeDelta: with a parent 400 wide and anchors 0
        // and 1, a size of 300 stores -100.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    ApplyLayout();
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    SyncFromTransform();
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    // With insets left 10 and right 30 and a centred pivot, the width shrinks by 40 and the
    // anchored x becomes 5 - 15 = -10.
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // With stretched anchors the pivot point moves by the insets weighted by the pivot.
    anchoredPosition_ = {left * (1.0f - pivot_.x) - right * pivot_.x,
                         bottom * (1.0f - pivot_.y) - top * pivot_.y};
    ApplyLayout();
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? Of(parent->gameObject()) : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = parentRect().size();
    const Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The origin is the pivot, so a width of 200 with pivot x 0.5 runs from -100 to 100.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyOwnPosition() {
    SyncFromTransform();
    const Rect parent = parentRect();
    const Vector2 anchorLow{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    const Vector2 anchorHigh{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    // The anchored position counts from this point, which lies between the two anchors in the
    // proportion of the pivot. When the anchors coincide it is simply the anchor.
    const Vector2 reference{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot_.x,
                            anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot_.y};
    const Vector2 position = reference + anchoredPosition_;
    const Vector3 current = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, current.z});
    // Remembered so that the next sync sees only movement that did not come from here.
    appliedPosition_ = position;
    applied_ = true;
}

void RectTransform::ApplyLayout() {
    ApplyOwnPosition();
    // A child without a RectTransform ends the descent, and elements below it are not laid out
    // from here.
    for (Transform* child : transform().children()) {
        if (RectTransform* rt = Of(child->gameObject())) {
            rt->ApplyLayout();
        }
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine2D m = transform().LocalToWorld();
    return {m.Apply({r.xMin(), r.yMin(), 0.0f}), m.Apply({r.xMin(), r.yMax(), 0.0f}),
            m.Apply({r.xMax(), r.yMax(), 0.0f}), m.Apply({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::worldRect() const {
    const auto corners = GetWorldCorners();
    float xmin = corners[0].x, xmax = corners[0].x, ymin = corners[0].y, ymax = corners[0].y;
    for (const Vector3& c : corners) {
        xmin = std::min(xmin, c.x);
        xmax = std::max(xmax, c.x);
        ymin = std::min(ymin, c.y);
        ymax = std::max(ymax, c.y);
    }
    return Rect::MinMax(xmin, ymin, xmax, ymax);
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    return transform().InverseTransformPoint({world.x, world.y, 0.0f}).xy();
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Testing in local space follows the true shape of a turned element, whereas worldRect() would
    // also take in the empty corners of its bounds.
    return rect().Contains(WorldToLocal(world));
}
