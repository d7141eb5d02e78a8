// What goes into a frame's digest. Pointers stand for objects, versions for their contents.
#include "engine/render/FrameSignature.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

// Folds the framebuffer size, cameras and draw items into one running hash. AddItems hands each
// item to AddItem, which uses AddProperties and AddTexture for the parts behind pointers, and all
// of them end in the byte-wise Add. Each step builds on the hash so far, so equal frames give
// equal values only when the same things are added in the same order.
void FrameSignature::AddFramebuffer(int width, int height) {
    Add(width);
    Add(height);
}

void FrameSignature::AddCamera(const Camera& camera, RectInt viewport) {
    Add(&camera);
    Add(viewport);
    Add(camera.viewProjection());
    Add(camera.clearFlags());
    Add(camera.backgroundColor());
    Add(camera.targetTexture().get());
    Add(static_cast<bool>(camera.renderImageHook()));
}

void FrameSignature::AddItems(const std::vector<DrawItem>& items) {
    Add(items.size());
    for (const DrawItem& item : items) {
        AddItem(item);
    }
}

void FrameSignature::AddItem(const DrawItem& item) {
    Add(item.mesh);
    // The version catches edits that leave the pointer as it was. Null adds 0, which a live mesh
    // doesn't report, as its count starts at 1.
    Add(item.mesh != nullptr ? item.mesh->version() : 0);
    Add(item.material);
    Add(item.material != nullptr ? item.material->version() : 0);
    if (item.block != nullptr) {
        AddProperties(item.block->properties);
    }
    AddTexture(item.texture);
    Add(item.color);
    Add(item.tint);
    Add(item.world);
    Add(item.renderQueue);
    Add(item.sortingLayer);
    Add(item.sortingOrder);
    Add(item.hasClip);
    if (item.hasClip) {
        Add(item.clip);
    }
}

void FrameSignature::AddProperties(const MaterialProperties& properties) {
    for (const auto& [name, texture] : properties.textures) {
        // Add copies raw bytes, and those of a std::string depend on where its text is stored, so
        // the name goes in as a hash of its text.
        Add(std::hash<std::string>{}(name));
        AddTexture(texture.get());
    }
    for (const auto& [name, value] : properties.colors) {
        Add(std::hash<std::string>{}(name));
        Add(value);
    }
    for (const auto& [name, value] : properties.floats) {
        Add(std::hash<std::string>{}(name));
        Add(value);
    }
    for (const auto& [name, value] : properties.vectors) {
        Add(std::hash<std::string>{}(name));
        Add(value);
    }
}

void FrameSignature::AddTexture(const Texture* texture) {
    Add(texture);
    Add(texture != nullptr ? texture->version() : 0);
}
