// Base of the components that draw: material, property block, sorting and the draw items they give.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <cstdint>
#include <memory>
#include <vector>

class Mesh;
struct DrawItem;

class RendererComponent : public Component {
public:
    ~RendererComponent() override;

    /// The material shared with other renderers; null draws with a shared "Sprites/Default" one.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made on first use (changes stay with this renderer).
    Material& material();

    /// Copies the block's values; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Fills block with the current overrides (empty when none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// Higher layers and orders draw later (in front); within them larger z draws first.
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The mesh this renderer draws now, or null.
    virtual const Mesh* drawMesh() const = 0;
    /// World-space box of what it draws.
    Bounds bounds() const;
    /// Creation order, used to keep draws of equal sort keys stable.
    std::uint64_t serial() const { return serial_; }

    /// Every renderer of an active object that is enabled, in no particular order.
    static const std::vector<RendererComponent*>& enabledRenderers();
    /// The shared "Sprites/Default" material used where none is set.
    static const std::shared_ptr<Material>& defaultMaterial();

    /// Fills the draw item's mesh, material, block, texture and tint (not the camera or sorting keys).
    virtual void FillDrawItem(DrawItem& item) const;

protected:
    RendererComponent();
    RendererComponent(const RendererComponent& other);
    void OnEnable() override;
    void OnDisable() override;
    /// Colour multiplied into the vertices besides "_Color" (a sprite renderer's colour).
    virtual Color extraTint() const { return Color::white(); }
    /// Texture drawn unless the block sets "_MainTex" (a sprite's); null falls back to the material's.
    virtual const Texture* ownTexture() const { return nullptr; }

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterialCopy_ = false;
    MaterialPropertyBlock block_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t serial_;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};
