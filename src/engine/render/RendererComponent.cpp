// Renderer components: the registry of enabled renderers and how a renderer becomes a draw item.
#include "engine/render/RendererComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace {
// Marks a renderer that is not in the registry. It equals the initial registryIndex_, so a new
// renderer counts as disabled until OnEnable runs.
constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);
std::uint64_t g_nextSerial = 1;

std::vector<RendererComponent*>& Registry() {
    static std::vector<RendererComponent*> registry;
    return registry;
}
} // namespace

RendererComponent::RendererComponent() : serial_(g_nextSerial++) {}

// A clone takes a new serial and keeps the default registryIndex_, so it stays out of the registry
// until its own OnEnable. A privately owned material is copied again, so changing the clone's
// material leaves the original's alone; a shared one stays shared.
RendererComponent::RendererComponent(const RendererComponent& other)
    : Component(other), sharedMaterial_(other.sharedMaterial_), block_(other.block_),
      sortingLayer_(other.sortingLayer_), sortingOrder_(other.sortingOrder_), serial_(g_nextSerial++) {
    if (other.ownsMaterialCopy_ && other.sharedMaterial_ != nullptr) {
        sharedMaterial_ = std::make_shared<Material>(*other.sharedMaterial_);
        ownsMaterialCopy_ = true;
    }
}

RendererComponent::~RendererComponent() {
    OnDisable();
}

void RendererComponent::OnEnable() {
    if (registryIndex_ == kNotRegistered) {
        registryIndex_ = Registry().size();
        Registry().push_back(this);
    }
}

// Removes in constant time by moving the last entry into the gap: with [A, B, C, D], disabling B
// leaves [A, D, C] and D's index becomes 1. The registry's order therefore changes.
void RendererComponent::OnDisable() {
    if (registryIndex_ == kNotRegistered) {
        return;
    }
    auto& registry = Registry();
    RendererComponent* last = registry.back();
    registry[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
    // Must come after the update of last->registryIndex_: when this renderer is itself the last
    // entry, both lines write the same field.
    registryIndex_ = kNotRegistered;
}

const std::vector<RendererComponent*>& RendererComponent::enabledRenderers() {
    return Registry();
}

const std::shared_ptr<Material>& RendererComponent::defaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Sprites/Default");
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownsMaterialCopy_ = false;
}

// SetSharedMaterial clears the flag, so the next call here copies again. With no material set, the
// default is copied first, which keeps callers from changing the one others share.
Material& RendererComponent::material() {
    if (!ownsMaterialCopy_) {
        const Material& from = sharedMaterial_ != nullptr ? *sharedMaterial_ : *defaultMaterial();
        sharedMaterial_ = std::make_shared<Material>(from);
        ownsMaterialCopy_ = true;
    }
    return *sharedMaterial_;
}

void RendererComponent::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
}

void RendererComponent::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = block_;
}

// Transforms the corners of the mesh's box and encloses them, so a 1 x 1 quad turned 45 degrees
// spans about 1.41 each way. Without a mesh or vertices the box has zero size at the transform's
// position.
Bounds RendererComponent::bounds() const {
    const Mesh* mesh = drawMesh();
    const Vector3 origin = transform().position();
    if (mesh == nullptr || mesh->vertices.empty()) {
        return {origin, origin};
    }
    const Bounds local = mesh->bounds();
    const Affine2D world = transform().LocalToWorld();
    Bounds b{world.Apply(local.min), world.Apply(local.min)};
    b.Encapsulate(world.Apply({local.max.x, local.min.y, local.min.z}));
    b.Encapsulate(world.Apply({local.min.x, local.max.y, local.max.z}));
    b.Encapsulate(world.Apply(local.max));
    return b;
}

void RendererComponent::FillDrawItem(DrawItem& item) const {
    const Material* mat = sharedMaterial_ != nullptr ? sharedMaterial_.get() : defaultMaterial().get();
    item.mesh = drawMesh();
    item.material = mat;
    // The item only points at this renderer's block, so the renderer must outlive the item.
    item.block = block_.isEmpty() ? nullptr : &block_;

    // The block's texture wins, then ownTexture, then the material's, then plain white, so
    // item.texture has a fallback at each step. A null texture stored in the block counts as
    // unset.
    const std::shared_ptr<Texture>* blockTexture = block_.properties.FindTexture("_MainTex");
    const Texture* texture = blockTexture != nullptr ? blockTexture->get() : nullptr;
    if (texture == nullptr) {
        texture = ownTexture();
    }
    if (texture == nullptr) {
        const std::shared_ptr<Texture>* materialTexture = mat->properties().FindTexture("_MainTex");
        texture = materialTexture != nullptr ? materialTexture->get() : nullptr;
    }
    item.texture = texture != nullptr ? texture : Texture::white().get();

    // The block's colour replaces the material's instead of multiplying with it; extraTint is
    // passed on separately.
    const Color* blockColor = block_.properties.FindColor("_Color");
    const Color* materialColor = mat->properties().FindColor("_Color");
    item.color =
        blockColor != nullptr ? *blockColor : (materialColor != nullptr ? *materialColor : Color::white());
    item.tint = extraTint();
    item.renderQueue = mat->renderQueue();
    item.sortingLayer = sortingLayer_;
    item.sortingOrder = sortingOrder_;
    item.serial = serial_;
}
