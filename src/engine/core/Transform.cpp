// Transform hierarchy and the matrices between local and world space.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Composes local transforms into world matrices and converts positions, angles and scales between
// the two spaces. A product applies its right operand first, so a parent's matrix stands to the
// left of its child's. World values are computed by walking up the parents on each call and
// nothing is cached, so setters have no cache to refresh. The parent pointer and the parent's
// child list describe the same link and must change together, as SetParent and DetachFromParent
// do.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    Affine2D r;
    if (det == 0.0f || sz == 0.0f) {
        return r; // a collapsed transform has no inverse; identity keeps callers finite
    }
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The inverse offset is the old one sent through the inverted linear part and negated. With
    // scale 2 and tx 3, x = 4 maps to 11; the inverse has a = 0.5 and tx = -1.5, which gives 4
    // again.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = 1.0f / sz;
    r.tz = -tz / sz;
    return r;
}

Affine2D Transform::LocalMatrix() const {
    const float radians = localRotationZ_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine2D m;
    // Scale comes first, then rotation, then translation. With scale (2, 1) and 90 degrees, the
    // point (1, 0) becomes about (0, 2) before the offset is added.
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.sz = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

Affine2D Transform::LocalToWorld() const {
    return parent_ != nullptr ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::position() const {
    // The local position is already expressed in the parent's space, so this object's own rotation
    // and scale must not be applied to it.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return Quaternion{parent_ != nullptr ? parent_->rotation().zDegrees + localRotationZ_ : localRotationZ_};
}

void Transform::SetRotation(Quaternion world) {
    localRotationZ_ = parent_ != nullptr ? world.zDegrees - parent_->rotation().zDegrees : world.zDegrees;
}

Vector3 Transform::eulerAngles() const {
    // fmod keeps the sign of its input, hence the correction below: 450 gives 90, while -90 stays
    // -90 and becomes 270.
    float z = std::fmod(rotation().zDegrees, 360.0f);
    if (z < 0.0f) {
        z += 360.0f;
    }
    return {0.0f, 0.0f, z};
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would form a cycle, and the upward walks would never
    // end.
    if (newParent == parent_ || newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
        return;
    }
    // World values must be read before the link changes, because they depend on the old parent.
    const Vector3 worldPos = position();
    const float worldRot = rotation().zDegrees;
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(Quaternion{worldRot});
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        // On an axis where the parent's scale is zero, the world scale is kept as the local one.
        // Otherwise a world scale of 4 under a parent scale of 2 gives a local scale of 2.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    // Notified last, when the links and the local values are both final.
    owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // Siblings may share a name, so a failed search below one child continues with the
            // next.
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const auto count = static_cast<int>(siblings.size());
    // The count excludes this transform, which was just taken out. For A in [A, B, C], index 2
    // gives [B, C, A]; negative or too large indices also put it last.
    const int clamped = index < 0 || index > count ? count : index;
    siblings.insert(siblings.begin() + clamped, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}
