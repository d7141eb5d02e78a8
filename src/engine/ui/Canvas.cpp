// Canvas sizing from the screen and scaler, the registry of live canvases and the drawing order.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Unregister(Canvas* canvas) {
    std::erase(Registry(), canvas);
}

/// Hands every canvas's graphics to the renderer's overlay pass, canvases back to front.
class CanvasDrawSource : public DrawSource {
public:
    void CollectDraws(const Camera* camera, std::vector<DrawItem>& out) override {
        if (camera != nullptr) {
            return; // overlay canvases draw once, over every camera
        }
        for (Canvas* canvas : Canvas::AllSorted()) {
            canvas->Refresh();
            for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
                graphic->AppendDraw(out);
            }
        }
    }
};

/// Registered once and kept for the run; with no canvases it adds nothing.
void EnsureDrawSource() {
    static CanvasDrawSource source;
    DrawList::AddSource(&source); // adds only once
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic != nullptr && graphic->enabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectGraphics(child->gameObject(), out);
    }
}
} // namespace

Canvas::Canvas(const Canvas& other) : Cloneable<Canvas>(other), sortingOrder_(other.sortingOrder_) {}

Canvas::~Canvas() {
    Unregister(this);
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (rt == nullptr) {
        rt = gameObject().AddComponent<RectTransform>();
    }
    return *rt;
}

void Canvas::Awake() {
    Refresh();
}

void Canvas::OnEnable() {
    Unregister(this);
    EnsureDrawSource();
    Registry().push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    Unregister(this);
}
void Canvas::OnDestroy() {
    Unregister(this);
}

void Canvas::Refresh() {
    RectTransform& rt = rectTransform();
    if (rt.parentRectTransform() != nullptr) {
        rt.ApplyLayout(); // a canvas inside another UI tree is laid out like any element
        return;
    }
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler != nullptr ? scaler->ComputeScaleFactor(width, height) : 1.0f;
    // The canvas centre sits at the screen centre and one canvas unit spans scaleFactor pixels, so
    // world coordinates under the canvas are screen pixels.
    transform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    transform().SetLocalRotation(Quaternion{0.0f});
    if (rt.anchorMin() != Vector2{} || rt.anchorMax() != Vector2{}) {
        rt.SetAnchors({}, {});
    }
    if (rt.pivot() != Vector2{0.5f, 0.5f}) {
        rt.SetPivot({0.5f, 0.5f});
    }
    rt.SetAnchoredPosition({width * 0.5f, height * 0.5f});
    rt.SetSizeDelta({width / scaleFactor_, height / scaleFactor_}); // lays out the whole tree
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    CollectGraphics(gameObject(), graphics);
    return graphics;
}

std::vector<Canvas*> Canvas::AllSorted() {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : Registry()) {
        if (canvas->isActiveAndEnabled() && canvas->rectTransform().parentRectTransform() == nullptr) {
            sorted.push_back(canvas);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return sorted;
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : AllSorted()) {
        canvas->Refresh();
    }
}
