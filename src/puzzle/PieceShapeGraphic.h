// A puzzle piece's outline drawn on a canvas, built by the same mesh builder as the board's pieces,
// so an icon shows exactly the shape the player will get. Filled in one colour, or with a picture.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "puzzle/Bool4.h"
#include "puzzle/PuzzlePieceConnectorType.h"

#include <memory>

class PieceShapeGraphic : public Cloneable<PieceShapeGraphic, Graphic> {
public:
    /// The piece's connector shape; its sides show a tab on the right and top, a blank on the left and
    /// bottom, as a middle piece of a 3 x 3 puzzle.
    void SetConnectorType(PuzzlePieceConnectorType type);
    PuzzlePieceConnectorType connectorType() const { return connectorType_; }
    /// Which sides carry a tab (left, bottom, right, top); the others carry a blank.
    void SetConnectors(Bool4 connectors);
    /// Fills the shape with the picture (null: plain colour).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Number of triangles of the current shape (0 before the first build).
    int triangleCount() { return static_cast<int>(mesh().size() / 3); }

    const Texture* mainTexture() const override {
        return sprite_ != nullptr ? sprite_->texture().get() : nullptr;
    }

protected:
    /// Fits the piece, tabs included, into the rectangle, keeping its proportions.
    void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) override;

private:
    PuzzlePieceConnectorType connectorType_ = PuzzlePieceConnectorType::Puzzley;
    Bool4 connectors_{false, false, true, true};
    std::shared_ptr<Sprite> sprite_;
};
