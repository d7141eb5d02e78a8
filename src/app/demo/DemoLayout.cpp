// Demo layout. The background camera shows the world in screen pixels, so the panels are laid out
// in the same numbers as the viewports they frame.
#include "app/demo/DemoLayout.h"

#include "app/demo/DemoStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Turns the screen size into pixel rectangles, then into camera viewports and panel meshes. The
// size last applied is remembered and compared once a frame, so the work is repeated only after a
// change. The rectangle calculation depends on nothing but width and height and can be used by
// itself. Applying it overwrites the two shared meshes in place and calls the listener last, when
// rectangles and viewports already agree.
constexpr int kCornerSegments = 8;

// Viewports are fractions of the screen: a board at x 54 and 972 wide on a 1080 pixel screen
// becomes 0.05 and 0.9.
Rect ToFractions(Rect pixels, float width, float height) {
    return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

// The corner moves out by the amount and the size grows by twice as much, so the centre stays put.
Rect Inflate(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by};
}
} // namespace

DemoLayoutRects DemoLayoutRects::For(int width, int height) {
    // A window without any area is treated as one pixel, which keeps the sizes positive.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    DemoLayoutRects r;
    const float margin = std::round(0.05f * std::min(w, h));
    const float titleHeight = std::round(0.1f * h);
    const float gap = std::round(0.025f * h);
    const float trayHeight = std::round(0.15f * h);
    const float controlsHeight = std::round(0.1f * h);
    // The board is square and as large as the rest allows.
    const float side =
        std::floor(std::min(w - 2.0f * margin, h - titleHeight - trayHeight - controlsHeight - 3.0f * gap));
    // At 1080 by 1920 the width decides: the side is 1080 - 108 = 972 and the left edge 54. At
    // 1920 by 1080 the height decides, with a side of 621.
    const float left = std::round((w - side) * 0.5f);
    r.title = {0.0f, h - titleHeight, w, titleHeight};
    // The origin is at the bottom, so areas are stacked by subtracting from the top. The board
    // touches the title area; two of the three reserved gaps lie around the tray and the third
    // remains under the controls.
    r.board = {left, h - titleHeight - side, side, side};
    r.tray = {left, r.board.y - gap - trayHeight, side, trayHeight};
    // On very small screens the rounded heights can add up to more than the screen, so the
    // controls are held at the bottom edge.
    r.controls = {left, std::max(0.0f, r.tray.y - gap - controlsHeight), side, controlsHeight};
    r.panelPadding = std::round(0.012f * h);
    r.cornerRadius = std::round(0.022f * h);
    return r;
}

DemoLayout::DemoLayout(Camera* background, Camera* board, Camera* tray, std::shared_ptr<Mesh> boardPanel,
                       std::shared_ptr<Mesh> trayPanel)
    : background_(background), board_(board), tray_(tray), boardPanel_(std::move(boardPanel)),
      trayPanel_(std::move(trayPanel)) {}

void DemoLayout::LateUpdate() {
    if (Screen::width() != width_ || Screen::height() != height_) {
        Apply();
    }
}

void DemoLayout::Apply() {
    // The raw size is stored, not the clamped one, because LateUpdate compares it with the raw
    // screen size; otherwise a zero size would trigger a rebuild every frame.
    width_ = Screen::width();
    height_ = Screen::height();
    const auto w = static_cast<float>(std::max(width_, 1));
    const auto h = static_cast<float>(std::max(height_, 1));
    rects_ = DemoLayoutRects::For(width_, height_);

    // Half the screen height as orthographic size makes one world unit one pixel, and the camera
    // at the screen's centre puts world (0, 0) in the lower left corner.
    background_->SetOrthographicSize(h * 0.5f);
    background_->transform().SetPosition({w * 0.5f, h * 0.5f, -10.0f});
    board_->SetRect(ToFractions(rects_.board, w, h));
    tray_->SetRect(ToFractions(rects_.tray, w, h));

    BuildRoundedRect(*boardPanel_, Inflate(rects_.board, rects_.panelPadding), rects_.cornerRadius,
                     DemoStyle::kPanel);
    BuildRoundedRect(*trayPanel_, Inflate(rects_.tray, rects_.panelPadding), rects_.cornerRadius,
                     DemoStyle::kPanel);
    // Runs last so that the listener can read the new rectangles and viewports.
    if (onApplied_) {
        onApplied_();
    }
}

void DemoLayout::BuildRoundedRect(Mesh& mesh, Rect rect, float radius, Color color) {
    // A radius above half the shorter side would make the corner circles cross, so it is capped
    // there.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    std::vector<Vector3> vertices{Vector3{rect.center().x, rect.center().y, 0.0f}};
    // Corners counter-clockwise from the lower right, each a quarter circle.
    const Vector2 centres[4] = {{rect.xMax() - r, rect.y + r},
                                {rect.xMax() - r, rect.yMax() - r},
                                {rect.x + r, rect.yMax() - r},
                                {rect.x + r, rect.y + r}};
    // Each corner adds 9 points, both ends included, so the ring has 36 points after the centre at
    // index 0.
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= kCornerSegments; ++s) {
            // Corner 0 runs from -90 to 0 degrees, corner 1 from 0 to 90, and so on, so each arc
            // ends facing the way the next begins.
            const float angle =
                (static_cast<float>(corner) - 1.0f + static_cast<float>(s) / kCornerSegments) *
                std::numbers::pi_v<float> * 0.5f;
            vertices.push_back(
                {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle), 0.0f});
        }
    }
    std::vector<int> triangles;
    const int ring = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        // The modulo closes the fan: for i = 35 the last triangle is 0, 36, 1.
        triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % ring});
    }
    // One shared texture coordinate gives the whole panel the same texel. These two lines read the
    // vertex count, so they must come before the vertices are moved away.
    mesh.SetUVs(std::vector<Vector2>(vertices.size(), Vector2{0.5f, 0.5f}));
    mesh.SetColors(std::vector<Color>(vertices.size(), color));
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
}
