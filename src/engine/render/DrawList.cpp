// Gathering, culling and sorting of a camera's draw items.
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

#include <algorithm>

namespace {
// Builds the list of things to draw for one camera or for the overlay. Collect takes enabled
// renderers that pass the layer, mesh and bounds tests, lets registered sources append theirs,
// then sorts everything; CollectOverlay asks the same sources with a null camera and keeps their
// order. Sources are shared by all draw lists and held as plain pointers, so one must be removed
// before it is destroyed.
std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
    return sources;
}

/// World box of a mesh under an affine map: the map of its local box's corners.
Bounds WorldBounds(const Mesh& mesh, const Affine2D& world) {
    const Bounds local = mesh.bounds();
    // All four x/y corners are needed once the map rotates. A unit box turned by 45 degrees sends
    // min to (0, 0) and max to about (0, 1.41), a box of no width; the other two corners widen it
    // to about -0.71..0.71.
    Bounds b{world.Apply(local.min), world.Apply(local.min)};
    b.Encapsulate(world.Apply({local.max.x, local.min.y, local.max.z}));
    b.Encapsulate(world.Apply({local.min.x, local.max.y, local.min.z}));
    b.Encapsulate(world.Apply(local.max));
    return b;
}

bool Visible(const Bounds& b, const Rect& view, float zNear, float zFar) {
    // Comparisons are inclusive, so a box that only touches the view or a clip plane still counts
    // as visible.
    return b.max.x >= view.xMin() && b.min.x <= view.xMax() && b.max.y >= view.yMin() &&
           b.min.y <= view.yMax() && b.max.z >= zNear && b.min.z <= zFar;
}
} // namespace

void DrawList::Collect(const Camera& camera) {
    items_.clear();
    items_.reserve(RendererComponent::enabledRenderers().size());
    const Rect view = camera.worldViewRect();
    const float cameraZ = camera.transform().position().z;
    const float zNear = cameraZ + camera.nearClipPlane();
    const float zFar = cameraZ + camera.farClipPlane();
    for (const RendererComponent* renderer : RendererComponent::enabledRenderers()) {
        if (!camera.SeesLayer(renderer->gameObject().layer())) {
            continue;
        }
        const Mesh* mesh = renderer->drawMesh();
        if (mesh == nullptr || mesh->triangles.empty()) {
            continue;
        }
        const Affine2D world = renderer->transform().LocalToWorld();
        if (!Visible(WorldBounds(*mesh, world), view, zNear, zFar)) {
            continue;
        }
        DrawItem& item = items_.emplace_back();
        renderer->FillDrawItem(item);
        // Set after FillDrawItem, so these values win over any the renderer wrote.
        item.world = world;
        item.z = world.tz;
        item.camera = &camera;
    }
    // An index rather than an iterator, because sources may make the vector reallocate while
    // appending.
    const std::size_t fromSources = items_.size();
    for (DrawSource* source : Sources()) {
        // A source must not add or remove sources from inside this call, as that can invalidate
        // the loop's iterators.
        source->CollectDraws(&camera, items_);
    }
    for (std::size_t i = fromSources; i < items_.size(); ++i) {
        items_[i].camera = &camera;
    }
    Sort(items_);
}

void DrawList::CollectOverlay() {
    items_.clear();
    for (DrawSource* source : Sources()) {
        source->CollectDraws(nullptr, items_);
    }
}

void DrawList::Sort(std::vector<DrawItem>& items) {
    // Items equal in every key keep the order they were gathered in, so ties do not swap from
    // frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderQueue != b.renderQueue) {
            return a.renderQueue < b.renderQueue;
        }
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer < b.sortingLayer;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.z != b.z) {
            return a.z > b.z; // farther first, so nearer items cover them
        }
        return a.serial < b.serial;
    });
}

void DrawList::AddSource(DrawSource* source) {
    // A source registered twice would draw twice, so duplicates are ignored, as is null.
    if (source != nullptr && std::find(Sources().begin(), Sources().end(), source) == Sources().end()) {
        Sources().push_back(source);
    }
}

void DrawList::RemoveSource(DrawSource* source) {
    auto& sources = Sources();
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}
