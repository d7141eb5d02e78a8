// Base of everything drawn on a canvas: colour, hit-testing switch and the cached geometry.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UIVertex.h"

#include <memory>
#include <vector>

class Canvas;
class Material;
class RectTransform;
class Texture;
struct DrawItem;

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
    virtual const Texture* mainTexture() const { return nullptr; }
    /// A material of its own (an effect's shader); null draws with the shared UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// The material every UI graphic without its own shares ("Sprites/Default").
    static const std::shared_ptr<Material>& DefaultMaterial();

    /// Adds this frame's draw: the geometry in screen pixels with tint, group alpha and masks applied.
    void AppendDraw(std::vector<DrawItem>& out);

    /// Whether a screen point hits the element (its rectangle; masks and groups are checked by the caller).
    virtual bool HitTest(Vector2 screen) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    /// Fills the geometry for the current rectangle; the default is one quad in the colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect);
    /// Whether something besides the rectangle and the dirty flag asks for new geometry.
    virtual bool NeedsRebuild() const { return false; }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::shared_ptr<Material> material_;
    /// Whether the draw mesh already holds exactly these screen corners.
    bool DrawnAlready(const std::vector<UIVertex>& corners) const;

    std::vector<UIVertex> mesh_;
    std::vector<UIVertex> screenCorners_;
    Mesh drawMesh_;
    Rect builtRect_;
    bool dirty_ = true;
};
