// Geometry caching of UI graphics and the mesh modifiers of their objects.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriangleClipper.h"

// Turns an element's rectangle into coloured triangles and hands them to the renderer as one draw
// item. Two caches split the work: mesh_ holds corners in the element's own space, and drawMesh_
// holds the same corners on screen after tint, group alpha and masks. AppendDraw pulls the first
// through mesh(), which rebuilds it only on a reason to, then rewrites the second only if a corner
// differs. A copy takes the settings but not the caches, and starts dirty, so it builds its own
// geometry.
Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget(other.raycastTarget), color_(other.color_), tint_(other.tint_),
      material_(other.material_) {}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Sprites/Default");
        m->SetName("UI Default");
        return m;
    }();
    return material;
}

bool Graphic::DrawnAlready(const std::vector<UIVertex>& corners) const {
    // Equal sizes make the indexing below valid. Triangles need no comparison, since their indices
    // follow from the corner count alone.
    if (corners.size() != drawMesh_.vertices.size() || drawMesh_.uv.size() != corners.size() ||
        drawMesh_.colors.size() != corners.size()) {
        return false;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3& p = drawMesh_.vertices[i];
        if (p.x != corners[i].position.x || p.y != corners[i].position.y ||
            drawMesh_.uv[i] != corners[i].uv || drawMesh_.colors[i] != corners[i].color) {
            return false;
        }
    }
    return true;
}

void Graphic::AppendDraw(std::vector<DrawItem>& out) {
    const std::vector<UIVertex>& local = mesh();
    const float alpha = CanvasGroup::EffectiveAlpha(gameObject());
    // Leaves drawMesh_ as it was, so an element that fades out and returns unchanged keeps its
    // mesh version.
    if (local.empty() || alpha <= 0.0f) {
        return;
    }
    const Affine2D toScreen = transform().LocalToWorld();
    // Tint and group alpha come in here and not in mesh_, so animating them rebuilds no local
    // geometry. A tint alpha of 0.5 in a group at 0.5 draws at 0.25.
    const Color multiplier{tint_.r, tint_.g, tint_.b, tint_.a * alpha};
    screenCorners_.clear();
    for (const UIVertex& v : local) {
        screenCorners_.push_back({toScreen.Apply(v.position), v.color * multiplier, v.uv});
    }
    if (const auto clip = RectMask::ClipFor(gameObject())) {
        TriangleClipper::Clip(screenCorners_, *clip);
        if (screenCorners_.empty()) {
            return;
        }
    }
    // The mesh's version moves only when its corners did: an unchanged screen is seen as unchanged.
    if (!DrawnAlready(screenCorners_)) {
        drawMesh_.vertices.clear();
        drawMesh_.uv.clear();
        drawMesh_.colors.clear();
        drawMesh_.triangles.clear();
        for (const UIVertex& v : screenCorners_) {
            // Overlay depth plays no part: the canvas order decides what covers what.
            drawMesh_.vertices.push_back({v.position.x, v.position.y, 0.0f});
            drawMesh_.uv.push_back(v.uv);
            drawMesh_.colors.push_back(v.color);
            // The size before the push is the next index: 0, 1, 2 and so on, with no corner shared
            // between triangles.
            drawMesh_.triangles.push_back(static_cast<int>(drawMesh_.triangles.size()));
        }
        drawMesh_.MarkChanged();
    }
    const Material* mat = material_ != nullptr ? material_.get() : DefaultMaterial().get();
    const Texture* texture = mainTexture();
    // Falls back from the graphic's own texture to the material's, then to plain white, so the
    // item has a texture to sample.
    if (texture == nullptr) {
        const std::shared_ptr<Texture> fromMaterial = mat->mainTexture();
        texture = fromMaterial != nullptr ? fromMaterial.get() : Texture::white().get();
    }
    DrawItem item;
    // The item only points at drawMesh_, so this graphic must outlive the use of the list.
    item.mesh = &drawMesh_;
    item.material = mat;
    item.texture = texture;
    item.renderQueue = mat->renderQueue();
    out.push_back(item);
}

void Graphic::SetColor(Color c) {
    if (!(c == color_)) {
        color_ = c;
        dirty_ = true;
    }
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = RectTransform::Of(gameObject());
    // Adds the missing component on demand, so even this const call can change the object.
    if (rt == nullptr) {
        rt = gameObject().AddComponent<RectTransform>();
    }
    return *rt;
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<UIVertex>& Graphic::mesh() {
    const Rect rect = rectTransform().rect();
    if (dirty_ || !(rect == builtRect_) || NeedsRebuild()) {
        mesh_.clear();
        OnPopulateMesh(mesh_, rect);
        // Modifiers run in component order, each on the result of the one before. Switching one on
        // or off does not mark the graphic dirty by itself; call SetVerticesDirty for that.
        for (const auto& component : gameObject().components()) {
            if (auto* modifier = dynamic_cast<MeshModifier*>(component.get());
                modifier && component->enabled()) {
                modifier->ModifyMesh(mesh_);
            }
        }
        builtRect_ = rect;
        dirty_ = false;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& out, const Rect& rect) {
    AddUIQuad(out, rect.min(), rect.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, color_);
}

bool Graphic::HitTest(Vector2 screen) const {
    return rectTransform().ContainsWorldPoint(screen);
}
