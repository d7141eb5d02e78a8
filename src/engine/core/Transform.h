// Position, rotation about the view axis and scale of a scene object, relative to its parent.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

class GameObject;

/// A 2D affine map (rotation, scale, translation in x and y) with a separate scale and offset for z.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f; // x' = a x + c y + tx; y' = b x + d y + ty
    float tx = 0.0f, ty = 0.0f;
    float sz = 1.0f, tz = 0.0f;

    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return Quaternion{localRotationZ_}; }
    void SetLocalRotation(Quaternion q) { localRotationZ_ = q.zDegrees; }
    Vector3 localEulerAngles() const { return {0.0f, 0.0f, localRotationZ_}; }
    void SetLocalEulerAngles(Vector3 e) { localRotationZ_ = e.z; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    /// World rotation as Euler angles (only z is used), normalised to [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion{e.z}); }
    void Rotate(float zDegrees) { localRotationZ_ += zDegrees; }
    /// Product of the scales up the hierarchy (exact while no parent is rotated with unequal scale).
    Vector3 lossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().Apply(world); }

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    /// Finds a descendant by a '/'-separated path of names, e.g. "Board/Frame".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;
    Transform& root();

private:
    friend class Scene;
    void DetachFromParent();

    GameObject& owner_;
    Vector3 localPosition_;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
