// Base of everything drawn on a canvas: colour, hit-testing switch and the cached geometry.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

class Canvas;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    /// Whether the element takes part in pointer hit tests.
    bool raycastTarget = true;

    /// A multiplier on the colour that widgets animate for their pressed and disabled looks.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform& rectTransform() const;
    /// The nearest canvas above (or on) the element.
    Canvas* canvas() const;

    /// The element's triangles in its own space, rebuilt when marked dirty or when its rectangle changed.
    const std::vector<UIVertex>& mesh();
    void SetVerticesDirty() { dirty_ = true; }
    /// The texture drawn; null draws untextured (white).
    virtual Texture* mainTexture() const { return nullptr; }

    /// Whether a screen point hits the element (its rectangle; masks and groups are checked by the caller).
    virtual bool HitTest(Vector2 screen) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    /// Fills the geometry for the current rectangle; the default is one quad in the colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::vector<UIVertex> mesh_;
    Rect builtRect_;
    bool dirty_ = true;
};
