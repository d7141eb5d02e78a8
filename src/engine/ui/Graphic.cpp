// Geometry caching of UI graphics and the mesh modifiers of their objects.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget(other.raycastTarget), color_(other.color_), tint_(other.tint_) {}

void Graphic::SetColor(Color c) {
    if (!(c == color_)) {
        color_ = c;
        dirty_ = true;
    }
}

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = RectTransform::Of(gameObject());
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
    if (dirty_ || !(rect == builtRect_)) {
        mesh_.clear();
        OnPopulateMesh(mesh_, rect);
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
