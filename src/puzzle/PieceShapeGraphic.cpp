// The piece mesh mapped into a UI rectangle: the middle cell of a 3 x 3 picture, cropped to the
// cell and its tabs, so a picture fill shows a piece cut from the middle of it.
#include "puzzle/PieceShapeGraphic.h"

#include "puzzle/PieceMeshBuilder.h"

#include <algorithm>
#include <limits>

void PieceShapeGraphic::SetConnectorType(PuzzlePieceConnectorType type) {
    connectorType_ = type;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetConnectors(Bool4 connectors) {
    connectors_ = connectors;
    SetVerticesDirty();
}

void PieceShapeGraphic::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void PieceShapeGraphic::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    PieceMeshInput input;
    input.connectorType = connectorType_;
    input.connectors = connectors_;
    input.positionInImage = {1.0f, 1.0f};
    input.puzzleSize = {3.0f, 3.0f};
    if (sprite_ != nullptr) {
        const Texture& texture = *sprite_->texture();
        const Rect r = sprite_->rect();
        const auto w = static_cast<float>(texture.width());
        const auto h = static_cast<float>(texture.height());
        input.spriteSize = {r.width, r.height};
        input.spriteUvRect = {r.x / w, r.y / h, r.xMax() / w, r.yMax() / h};
    }
    PieceMeshBuilder builder;
    builder.Build(input);
    if (builder.triangles.empty()) {
        return;
    }
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const Vector3& v : builder.vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    const float extent = std::max(maxX - minX, maxY - minY);
    const float scale = std::min(rect.width, rect.height) / extent;
    const float centreX = (minX + maxX) * 0.5f;
    const float centreY = (minY + maxY) * 0.5f;
    const Color tint = color();
    out.reserve(builder.triangles.size());
    for (const int index : builder.triangles) {
        const Vector3& v = builder.vertices[static_cast<std::size_t>(index)];
        const Vector2 uv = builder.UVs[static_cast<std::size_t>(index)];
        out.push_back(
            {{rect.center().x + (v.x - centreX) * scale, rect.center().y + (v.y - centreY) * scale, 0.0f},
             tint,
             sprite_ != nullptr ? uv : Vector2{0.5f, 0.5f}});
    }
}
