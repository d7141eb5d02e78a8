// Places the demo's two cameras and its background panels for the current screen size: a square
// board under the title, the tray below it, and room for the controls at the bottom.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"

#include <functional>
#include <memory>

class Camera;
class Mesh;

/// Where things go on a screen of a given size, in pixels with the origin at the lower left.
struct DemoLayoutRects {
    Rect title;
    Rect board;
    Rect tray;
    Rect controls;
    float panelPadding = 0.0f;
    float cornerRadius = 0.0f;

    static DemoLayoutRects For(int width, int height);
};

class DemoLayout : public Component {
public:
    DemoLayout(Camera* background, Camera* board, Camera* tray, std::shared_ptr<Mesh> boardPanel,
               std::shared_ptr<Mesh> trayPanel);

    const DemoLayoutRects& rects() const { return rects_; }
    /// Recomputes everything now (also done whenever the screen size changes).
    void Apply();
    /// Called after every Apply, for parts that lay themselves out inside the viewports.
    void SetOnApplied(std::function<void()> listener) { onApplied_ = std::move(listener); }

    /// A rounded rectangle as a triangle fan around its centre, in one colour.
    static void BuildRoundedRect(Mesh& mesh, Rect rect, float radius, Color color);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override;

private:
    Camera* background_;
    Camera* board_;
    Camera* tray_;
    std::shared_ptr<Mesh> boardPanel_;
    std::shared_ptr<Mesh> trayPanel_;
    DemoLayoutRects rects_;
    std::function<void()> onApplied_;
    int width_ = 0;
    int height_ = 0;
};
