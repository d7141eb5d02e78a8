// The piece mesh mapped into a UI rectangle: by default the middle cell of a 3 x 3 picture, cropped to
// the cell and its tabs, so a picture fill shows a piece cut from the middle of it.
#include "puzzle/PieceShapeGraphic.h"

#include "puzzle/PieceMeshBuilder.h"
#include "puzzle/PieceOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Like the other setters, this only stores the value and marks the vertices dirty; the shape
// itself is worked out in OnPopulateMesh.
void PieceShapeGraphic::SetConnectorType(PuzzlePieceConnectorType type) {
    connectorType_ = type;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetConnectors(Bool4 connectors) {
    connectors_ = connectors;
    SetVerticesDirty();
}

// Sides on the puzzle's border come out flat whatever the connector flags say: cell (0, 0) of a 3
// x 3 puzzle has a flat left and bottom. Neither size may be zero, since PlacementIn divides by
// them in picture-frame mode.
void PieceShapeGraphic::SetCell(Vector2 positionInImage, Vector2 puzzleSize) {
    positionInImage_ = positionInImage;
    puzzleSize_ = puzzleSize;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetPictureFrame(bool pictureFrame) {
    pictureFrame_ = pictureFrame;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetStyle(Style style) {
    style_ = style;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetRim(bool rim) {
    rim_ = rim;
    SetVerticesDirty();
}

// In fitted mode the fringe is part of what must fit, so a larger value also makes the solid shape
// smaller within the same rectangle.
void PieceShapeGraphic::SetShadowSoftness(float cellShare) {
    shadowSoftness_ = cellShare;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

PieceShapeGraphic::Placement PieceShapeGraphic::PlacementIn(const Rect& rect,
                                                            const std::vector<Vector2>& cellPoints) const {
    if (pictureFrame_) {
        // The points are not needed here. In a 300 x 300 rectangle, cell (1, 1) of a 3 x 3 puzzle
        // starts 100 in from the left and bottom and is 100 wide; tabs reach beyond it into the
        // neighbouring cells.
        const Vector2 cell{rect.width / puzzleSize_.x, rect.height / puzzleSize_.y};
        return {{rect.x + positionInImage_.x * cell.x, rect.y + positionInImage_.y * cell.y}, cell};
    }
    // The limits start inverted so that the first point sets all four. Both callers return early
    // on an empty shape, so there is at least one point.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const Vector2& p : cellPoints) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // One scale for both axes keeps the shape undistorted. Points spanning 0 to 1.2 in a 120 x 120
    // rectangle get a scale of 100, and their centre, 0.6, lands on the rectangle's centre.
    const float scale = std::min(rect.width, rect.height) / std::max(maxX - minX, maxY - minY);
    const Vector2 centre{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
    return {{rect.center().x - centre.x * scale, rect.center().y - centre.y * scale}, {scale, scale}};
}

void PieceShapeGraphic::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    if (style_ == Style::Shadow) {
        PopulateShadow(out, rect);
    } else {
        PopulateBody(out, rect);
    }
}

void PieceShapeGraphic::PopulateBody(std::vector<UIVertex>& out, const Rect& rect) {
    PieceMeshInput input;
    input.connectorType = connectorType_;
    input.connectors = connectors_;
    input.positionInImage = positionInImage_;
    input.puzzleSize = puzzleSize_;
    // Without a picture the input keeps its default size and texture rectangle, which is enough to
    // build the shape.
    if (sprite_ != nullptr) {
        input.spriteSize = sprite_->rect().size();
        input.spriteUvRect = sprite_->uvRect();
    }
    PieceMeshBuilder builder;
    builder.Build(input);
    if (builder.triangles.empty()) {
        return;
    }
    std::vector<Color> colors;
    // The rim has to be added before the points are converted below, so that its vertices are
    // converted too. Without a rim, colors stays empty and every vertex counts as white.
    if (rim_) {
        PieceOutline::For(input).AppendRim(
            PieceMeshBuilder::VertexRect(input.spriteSize),
            PieceMeshBuilder::CellTextureRect(input.spriteUvRect, input.positionInImage, input.puzzleSize),
            builder.vertices, builder.UVs, colors, builder.triangles);
    }
    // Mesh vertices span the picture's size in local units per cell; the cell frame spans one.
    const Vector4 cellRect = PieceMeshBuilder::VertexRect(input.spriteSize);
    std::vector<Vector2> cellPoints;
    cellPoints.reserve(builder.vertices.size());
    for (const Vector3& v : builder.vertices) {
        // Dividing by the picture's own size takes its proportions out of the shape: for a picture
        // 512 pixels wide, x = 5.12 becomes 1, and the height is treated likewise.
        cellPoints.push_back({v.x / cellRect.z, v.y / cellRect.w});
    }
    const Placement placement = PlacementIn(rect, cellPoints);
    const Color tint = color();
    out.reserve(builder.triangles.size());
    // The output is a plain list of three vertices per triangle, so a vertex shared by several
    // triangles is written once for each.
    for (const int index : builder.triangles) {
        const auto i = static_cast<std::size_t>(index);
        const Vector2 at = placement.Of(cellPoints[i]);
        const Color shade = i < colors.size() ? colors[i] : Color::white();
        out.push_back({{at.x, at.y, 0.0f},
                       {tint.r * shade.r, tint.g * shade.g, tint.b * shade.b, tint.a * shade.a},
                       sprite_ != nullptr ? builder.UVs[i] : Vector2{0.5f, 0.5f}});
    }
}

void PieceShapeGraphic::PopulateShadow(std::vector<UIVertex>& out, const Rect& rect) {
    PieceMeshInput input;
    input.connectorType = connectorType_;
    input.connectors = connectors_;
    input.positionInImage = positionInImage_;
    input.puzzleSize = puzzleSize_;
    const PieceOutline& outline = PieceOutline::For(input);
    if (outline.points.size() < 3) {
        return;
    }
    // The offset is computed here and not taken from the outline's own outset, whose width is
    // fixed. The shared outline must stay untouched, so the result goes into a separate list.
    std::vector<Vector2> outset = PieceOutline::Offset(outline.points, -shadowSoftness_);
    // Sharp corners push their offset point far out along the bisector; keep the fringe even.
    const float reach = 1.5f * shadowSoftness_;
    for (std::size_t i = 0; i < outset.size(); ++i) {
        const Vector2 step{outset[i].x - outline.points[i].x, outset[i].y - outline.points[i].y};
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        // With a softness of 0.09 the reach is 0.135: a right-angled corner moves about 0.127 and
        // is left alone, while sharper ones are shortened along the same direction.
        if (length > reach) {
            outset[i] = {outline.points[i].x + step.x * reach / length,
                         outline.points[i].y + step.y * reach / length};
        }
    }
    const Placement placement = PlacementIn(rect, outset);
    const Color solid = color();
    // Only the alpha drops to zero; keeping the colour makes the fringe fade without changing its
    // hue.
    const Color clear{solid.r, solid.g, solid.b, 0.0f};
    const auto vertex = [&](Vector2 cellPoint, Color c) {
        const Vector2 at = placement.Of(cellPoint);
        return UIVertex{{at.x, at.y, 0.0f}, c, {0.5f, 0.5f}};
    };
    for (const int index : outline.fill) {
        out.push_back(vertex(outline.points[static_cast<std::size_t>(index)], solid));
    }
    // The fringe: a band from the outline out to the offset edge, fading to nothing.
    const std::size_t n = shadowSoftness_ > 0.0f ? outline.points.size() : 0;
    // A softness of 0 sets n to 0, so the loop and its modulo are skipped. Otherwise each outline
    // edge adds two triangles: 20 points give 40.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const UIVertex a = vertex(outline.points[i], solid);
        const UIVertex b = vertex(outline.points[j], solid);
        const UIVertex c = vertex(outset[j], clear);
        const UIVertex d = vertex(outset[i], clear);
        out.insert(out.end(), {a, b, c, c, d, a});
    }
}
