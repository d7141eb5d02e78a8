// Cutting UI triangles to a rectangle: what is kept, and the colours and texture coordinates of the
// new corners.
#include "engine/ui/TriangleClipper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Texture coordinate and colour both follow the position linearly, so every corner the clipper
// makes must carry exactly the values of the point it lies on.
UIVertex At(float x, float y) {
    return UIVertex{{x, y, 0.0f}, Color(x / 100.0f, y / 100.0f, 0.5f, 1.0f), {x / 100.0f, y / 100.0f}};
}

float Area(const std::vector<UIVertex>& corners) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
} // namespace

TEST(TriangleClipper, CutCornersCarryTheColourAndTextureCoordinateOfWhereTheyLie) {
    // The triangle x + y <= 100 against x 20..70, y 10..70: a rectangle of 3000 less a corner of 800.
    std::vector<UIVertex> corners = {At(0, 0), At(100, 0), At(0, 100)};
    const Rect clip = Rect::MinMax(20, 10, 70, 70);
    TriangleClipper::Clip(corners, clip);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(Area(corners), 2200.0f, 0.01f);
    for (const UIVertex& v : corners) {
        const float x = v.position.x, y = v.position.y;
        EXPECT_TRUE(x >= 20.0f - 1e-4f && x <= 70.0f + 1e-4f && y >= 10.0f - 1e-4f && y <= 70.0f + 1e-4f)
            << x << "," << y;
        EXPECT_NEAR(v.uv.x, x / 100.0f, 1e-5f) << "at " << x << "," << y;
        EXPECT_NEAR(v.uv.y, y / 100.0f, 1e-5f) << "at " << x << "," << y;
        EXPECT_NEAR(v.color.r, x / 100.0f, 1e-5f) << "at " << x << "," << y;
        EXPECT_NEAR(v.color.g, y / 100.0f, 1e-5f) << "at " << x << "," << y;
    }
}

TEST(TriangleClipper, KeepsTrianglesInsideAsTheyAreAndDropsThoseOutside) {
    const std::vector<UIVertex> inside = {At(30, 20), At(60, 20), At(30, 50)};
    std::vector<UIVertex> corners = inside;
    corners.insert(corners.end(), {At(80, 80), At(90, 80), At(80, 90)});
    TriangleClipper::Clip(corners, Rect::MinMax(20, 10, 70, 70));
    ASSERT_EQ(corners.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(corners[i].position.x, inside[i].position.x);
        EXPECT_EQ(corners[i].position.y, inside[i].position.y);
        EXPECT_EQ(corners[i].uv.x, inside[i].uv.x);
    }
}
