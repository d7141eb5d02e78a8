// A screen-space overlay: the root of a UI tree, sized to the screen through its scaler and drawn
// after every camera, canvases with a higher sorting order in front.
#pragma once

#include "engine/core/Component.h"

#include <vector>

class RectTransform;
class Graphic;

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Canvas units to screen pixels.
    float scaleFactor() const { return scaleFactor_; }
    RectTransform& rectTransform() const;

    /// Sizes the canvas to the screen and lays out its tree again.
    void Refresh();
    /// The enabled graphics of the tree in drawing order (back to front).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    /// Enabled canvases, back to front (ascending sorting order; ties in the order they were enabled).
    static std::vector<Canvas*> AllSorted();
    static void RefreshAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override { Refresh(); }

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};
