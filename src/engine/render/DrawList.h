// A camera's draw items for the frame: gathered from renderers and other sources, culled and sorted.
#pragma once

#include "engine/render/DrawItem.h"

#include <vector>

class Camera;

/// Something other than a renderer component that draws in cameras (world-space UI) or over
/// everything in screen pixels (overlay UI).
class DrawSource {
public:
    virtual ~DrawSource() = default;
    /// Appends items seen by camera; camera is null for the screen overlay pass, whose items are in
    /// screen pixels and keep the order they are appended in.
    virtual void CollectDraws(const Camera* camera, std::vector<DrawItem>& out) = 0;
};

class DrawList {
public:
    /// Culls by layer mask, clip range and view rectangle, then sorts: render queue, sorting layer,
    /// sorting order, farther z first, creation order.
    void Collect(const Camera& camera);
    /// The overlay items of every source, in source order.
    void CollectOverlay();
    /// Sorts items as Collect does (exposed for command lists and tests).
    static void Sort(std::vector<DrawItem>& items);

    const std::vector<DrawItem>& items() const { return items_; }
    std::vector<DrawItem>& items() { return items_; }
    void Clear() { items_.clear(); }

    static void AddSource(DrawSource* source);
    static void RemoveSource(DrawSource* source);

private:
    std::vector<DrawItem> items_;
};
