// A puzzle piece's outline drawn on a canvas, built by the same mesh builder as the board's pieces,
// so an icon shows exactly the shape the player will get. Filled in one colour, or with a picture
// (optionally with the board pieces' darker rim), or as the soft shadow a lifted piece casts.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "puzzle/Bool4.h"
#include "puzzle/PuzzlePieceConnectorType.h"

#include <memory>

class PieceShapeGraphic : public Cloneable<PieceShapeGraphic, Graphic> {
public:
    /// Body: the piece's own mesh. Shadow: its outline filled, with a fringe fading out around it.
    enum class Style { Body, Shadow };

    /// The piece's connector shape; its sides show a tab on the right and top, a blank on the left and
    /// bottom, as a middle piece of a 3 x 3 puzzle.
    void SetConnectorType(PuzzlePieceConnectorType type);
    PuzzlePieceConnectorType connectorType() const { return connectorType_; }
    /// Which sides carry a tab (left, bottom, right, top); the others carry a blank.
    void SetConnectors(Bool4 connectors);
    /// The piece's cell (column, row from the bottom) in a puzzle of that many columns and rows.
    void SetCell(Vector2 positionInImage, Vector2 puzzleSize);
    /// False (the default): the piece, tabs included, is fitted into the rectangle. True: the rectangle
    /// is the whole picture and the piece sits on its cell, so pieces and holes line up with the picture.
    void SetPictureFrame(bool pictureFrame);
    void SetStyle(Style style);
    /// The darker band along the outline that board pieces have (Body style only).
    void SetRim(bool rim);
    /// How far the shadow's fringe fades out beyond the outline, as a share of the cell (0: none, a hard
    /// edge, which layers of growing size and faint colour can soften without the fringe's corners).
    void SetShadowSoftness(float cellShare);
    /// Fills the shape with the picture (null: plain colour).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Number of triangles of the current shape (0 before the first build).
    int triangleCount() { return static_cast<int>(mesh().size() / 3); }

    const Texture* mainTexture() const override {
        return sprite_ != nullptr && style_ == Style::Body ? sprite_->texture().get() : nullptr;
    }

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) override;

private:
    /// Where a point of the cell frame ((0, 0) to (1, 1) over the cell) lands in the rectangle.
    struct Placement {
        Vector2 origin;
        Vector2 scale;
        Vector2 Of(Vector2 cellPoint) const {
            return {origin.x + cellPoint.x * scale.x, origin.y + cellPoint.y * scale.y};
        }
    };

    Placement PlacementIn(const Rect& rect, const std::vector<Vector2>& cellPoints) const;
    void PopulateBody(std::vector<UIVertex>& out, const Rect& rect);
    void PopulateShadow(std::vector<UIVertex>& out, const Rect& rect);

    PuzzlePieceConnectorType connectorType_ = PuzzlePieceConnectorType::Puzzley;
    Bool4 connectors_{false, false, true, true};
    Vector2 positionInImage_{1.0f, 1.0f};
    Vector2 puzzleSize_{3.0f, 3.0f};
    bool pictureFrame_ = false;
    bool rim_ = false;
    Style style_ = Style::Body;
    float shadowSoftness_ = 0.09f;
    std::shared_ptr<Sprite> sprite_;
};
