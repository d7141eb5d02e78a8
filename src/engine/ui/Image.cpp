// Geometry of images: simple quads, nine-slice grids and horizontal, vertical and radial fills.
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Builds an image's triangles in the element's own space when Graphic asks for a rebuild.
// OnPopulateMesh picks the path by type: simple and sliced images end in quads, while fills cut
// the rectangle short or build a fan around its centre. The setters mark the geometry dirty, so a
// new value shows at the next mesh() call. Fills take texture coordinates from a point's place in
// the full rectangle, so the picture is uncovered rather than squeezed as the amount grows.
constexpr float kReferencePixelsPerUnit = 100.0f;

Vector2 UvAt(const Rect& rect, Vector2 uvMin, Vector2 uvMax, Vector2 p) {
    // A point a quarter of the way across gets a quarter of the texture range. A rectangle without
    // width or height maps to the minimum instead of dividing by zero.
    const float tx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uvMin.x + (uvMax.x - uvMin.x) * tx, uvMin.y + (uvMax.y - uvMin.y) * ty};
}

/// Where a ray from the rectangle's centre at angle (radians, 0 = right, counter-clockwise) leaves it.
Vector2 EdgePoint(const Rect& rect, float angle) {
    const Vector2 c = rect.center();
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float hx = rect.width * 0.5f;
    const float hy = rect.height * 0.5f;
    // Distances along the ray to the vertical and horizontal sides; the nearer one is the exit. At
    // angle 0 in a 200 by 100 rectangle, tx is 100 and ty is 1e30, so the ray leaves at the middle
    // of the right side.
    const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}
} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool keep) {
    preserveAspect_ = keep;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Kept at 0.01 or more because PopulateSliced divides by it; NaN fails the comparison and
    // becomes 0.01 too.
    pixelsPerUnitMultiplier_ = multiplier > 0.01f ? multiplier : 0.01f;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
    SetVerticesDirty();
}
void Image::SetFillOrigin(FillOrigin origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

float Image::SpriteScale() const {
    // A sprite with 200 pixels per unit gives 2, which halves its native size and its border
    // widths.
    return sprite_ != nullptr ? sprite_->pixelsPerUnit() / kReferencePixelsPerUnit : 1.0f;
}

void Image::SetNativeSize() {
    if (sprite_ == nullptr) {
        return;
    }
    const Rect r = sprite_->rect();
    RectTransform& rt = rectTransform();
    // Both anchors are brought to one point first, so that the size delta stands for the whole
    // size.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta({r.width / SpriteScale(), r.height / SpriteScale()});
}

void Image::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    if (sprite_ == nullptr) {
        // No sprite: a plain coloured rectangle (a sliced or filled look needs a sprite).
        if (type_ == Type::Filled) {
            // The fill amount still cuts the rectangle here, with texture coordinates running from
            // 0 to 1.
            PopulateFilled(out, rect);
        } else {
            PopulateSimple(out, rect);
        }
        return;
    }
    switch (type_) {
    case Type::Simple:
        PopulateSimple(out, rect);
        break;
    case Type::Sliced:
        PopulateSliced(out, rect);
        break;
    case Type::Filled:
        PopulateFilled(out, rect);
        break;
    }
}

void Image::PopulateSimple(std::vector<UIVertex>& out, Rect rect) const {
    Vector2 uvMin{0.0f, 0.0f}, uvMax{1.0f, 1.0f};
    if (sprite_ != nullptr) {
        const Vector4 uv = sprite_->uvRect();
        uvMin = {uv.x, uv.y};
        uvMax = {uv.z, uv.w};
        if (preserveAspect_ && rect.width > 0.0f && rect.height > 0.0f) {
            const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
            const float rectAspect = rect.width / rect.height;
            const Vector2 pivot = rectTransform().pivot();
            // A relatively wider sprite keeps the full width and loses height: a 2:1 sprite in a
            // 100 by 100 rectangle gets h = 50, and a pivot y of 0.5 moves it up by 25.
            if (spriteAspect > rectAspect) {
                const float h = rect.width / spriteAspect;
                rect.y += (rect.height - h) * pivot.y;
                rect.height = h;
            } else {
                const float w = rect.height * spriteAspect;
                rect.x += (rect.width - w) * pivot.x;
                rect.width = w;
            }
        }
    }
    AddUIQuad(out, rect.min(), rect.max(), uvMin, uvMax, color());
}

void Image::PopulateSliced(std::vector<UIVertex>& out, const Rect& rect) const {
    const Vector4 border = sprite_->border(); // left, bottom, right, top in pixels
    // Without borders there is nothing to slice, and the simple path also applies preserveAspect.
    if (border.x <= 0.0f && border.y <= 0.0f && border.z <= 0.0f && border.w <= 0.0f) {
        PopulateSimple(out, rect);
        return;
    }
    const Vector4 uv = sprite_->uvRect();
    const Rect spriteRect = sprite_->rect();
    const float toUnits = 1.0f / (SpriteScale() * pixelsPerUnitMultiplier_);
    float left = border.x * toUnits, bottom = border.y * toUnits;
    float right = border.z * toUnits, top = border.w * toUnits;
    // A rectangle smaller than its borders shrinks them in proportion instead of folding over.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column has no width.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts use the border's original pixels, not the scaled widths, so a shrunken corner
    // still shows its whole picture.
    const float uScale = (uv.z - uv.x) / spriteRect.width;
    const float vScale = (uv.w - uv.y) / spriteRect.height;
    const float us[4] = {uv.x, uv.x + border.x * uScale, uv.z - border.z * uScale, uv.z};
    const float vs[4] = {uv.y, uv.y + border.y * vScale, uv.w - border.w * vScale, uv.w};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (ix == 1 && iy == 1 && !fillCenter_) {
                continue;
            }
            // A zero border or a squeezed-out centre leaves cells without area, which add no
            // triangles.
            if (xs[ix + 1] - xs[ix] <= 0.0f || ys[iy + 1] - ys[iy] <= 0.0f) {
                continue;
            }
            AddUIQuad(out, {xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {us[ix], vs[iy]},
                      {us[ix + 1], vs[iy + 1]}, color());
        }
    }
}

void Image::PopulateFilled(std::vector<UIVertex>& out, const Rect& rect) const {
    // Besides drawing nothing, this keeps the sweep in PopulateRadial from being zero, which it
    // divides by.
    if (fillAmount_ <= 0.0f) {
        return;
    }
    Vector2 uvMin{0.0f, 0.0f}, uvMax{1.0f, 1.0f};
    if (sprite_ != nullptr) {
        const Vector4 uv = sprite_->uvRect();
        uvMin = {uv.x, uv.y};
        uvMax = {uv.z, uv.w};
    }
    if (fillMethod_ == FillMethod::Radial360) {
        PopulateRadial(out, rect, uvMin, uvMax);
        return;
    }
    Rect part = rect;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.width = rect.width * fillAmount_;
        if (fillOrigin_ == FillOrigin::Right) {
            // Holds the right edge in place: a quarter of a 100 wide rectangle starting at 0
            // covers 75 to 100.
            part.x = rect.xMax() - part.width;
        }
    } else {
        part.height = rect.height * fillAmount_;
        if (fillOrigin_ == FillOrigin::Top) {
            part.y = rect.yMax() - part.height;
        }
    }
    AddUIQuad(out, part.min(), part.max(), UvAt(rect, uvMin, uvMax, part.min()),
              UvAt(rect, uvMin, uvMax, part.max()), color());
}

void Image::PopulateRadial(std::vector<UIVertex>& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const {
    constexpr float pi = std::numbers::pi_v<float>;
    float start = pi * 1.5f; // Bottom
    if (fillOrigin_ == FillOrigin::Right) {
        start = 0.0f;
    } else if (fillOrigin_ == FillOrigin::Top) {
        start = pi * 0.5f;
    } else if (fillOrigin_ == FillOrigin::Left) {
        start = pi;
    }
    // The sign carries the direction: a clockwise quarter is -pi/2, so from the bottom at 3pi/2 it
    // ends at pi, the left.
    const float sweep = 2.0f * pi * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
    // The fan's rim: the start and end rays plus every rectangle corner the sweep passes.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(rect.height, rect.width), std::atan2(rect.height, -rect.width),
                                   std::atan2(-rect.height, -rect.width),
                                   std::atan2(-rect.height, rect.width)};
    std::vector<float> between;
    for (float corner : cornerAngles) {
        // atan2 gives angles from -pi to pi, but a sweep can reach from -2pi to 3.5pi, so whole
        // turns are tried to find the copy of the corner inside it.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = corner + static_cast<float>(turn) * 2.0f * pi;
            // The share of the sweep done at this corner. Dividing by the signed sweep makes it
            // grow from 0 to 1 in either direction; the ends are left out because their rays are
            // added separately.
            const float t = (a - start) / sweep;
            if (t > 0.0f && t < 1.0f) {
                between.push_back(a);
            }
        }
    }
    // Sorted by progress rather than by angle, so a clockwise fan also meets its corners in
    // turning order.
    std::sort(between.begin(), between.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), between.begin(), between.end());
    angles.push_back(start + sweep);
    const Vector2 c = rect.center();
    const Color col = color();
    const UIVertex centre{{c.x, c.y, 0.0f}, col, UvAt(rect, uvMin, uvMax, c)};
    // One triangle for each pair of neighbouring rays. Having the corners among them keeps each
    // outer edge on a side of the rectangle; a full fill from the bottom has 6 angles and so 5
    // triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = EdgePoint(rect, angles[i]);
        const Vector2 b = EdgePoint(rect, angles[i + 1]);
        out.push_back(centre);
        out.push_back({{a.x, a.y, 0.0f}, col, UvAt(rect, uvMin, uvMax, a)});
        out.push_back({{b.x, b.y, 0.0f}, col, UvAt(rect, uvMin, uvMax, b)});
    }
}
