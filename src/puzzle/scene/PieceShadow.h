// The soft shadow under the piece or group being dragged: one mesh for the whole group, built when the
// drag starts (and again when the piece changes between tray and board scale), then only moved along
// with the held piece, so a drag frame allocates nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <memory>

class Mesh;
class MeshRenderer;
class PuzzlePiece;

class PieceShadow : public Component {
public:
    /// How far the shadow falls below and to the right, as a share of a piece's side.
    static constexpr float kDropX = 0.05f;
    static constexpr float kDropY = -0.08f;
    /// How far behind the held piece it lies (half a depth step).
    static constexpr float kBehind = 0.000005f;

    /// The object must hold a MeshRenderer.
    void Show(PuzzlePiece& held);
    void Hide();
    bool isShown() const { return held_ != nullptr; }
    /// Triangles of the last built shadow (for tests).
    std::size_t TriangleCount() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Rebuild();
    void Follow();

    MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<Mesh> mesh_;
    PuzzlePiece* held_ = nullptr;
    Vector3 builtScale_;
};
