// A 64-bit digest of everything a frame draws (target size, cameras, draw items with the versions of
// their meshes, materials and textures), so an unchanged frame can be recognised without drawing it.
#pragma once

#include "engine/render/DrawItem.h"

#include <cstdint>
#include <cstring>
#include <vector>

class Camera;
class MaterialProperties;

class FrameSignature {
public:
    void AddFramebuffer(int width, int height);
    void AddCamera(const Camera& camera, RectInt viewport);
    void AddItems(const std::vector<DrawItem>& items);

    std::uint64_t value() const { return hash_; }

private:
    void AddItem(const DrawItem& item);
    void AddProperties(const MaterialProperties& properties);
    void AddTexture(const Texture* texture);
    template <class T> void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ = (hash_ ^ b) * 1099511628211ULL; // FNV-1a
        }
    }

    std::uint64_t hash_ = 14695981039346656037ULL;
};
