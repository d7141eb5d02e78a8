// Merging of consecutive draw items into shared draw calls, with vertices transformed on the CPU.
#include "engine/render/Batcher.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace {
/// Whether two property lists hold the same values, ignoring the names the batcher handles itself.
template <class T>
bool SameValues(const std::vector<std::pair<std::string, T>>* a,
                const std::vector<std::pair<std::string, T>>* b, std::string_view ignoredA,
                std::string_view ignoredB) {
    // Stands in for a null list, so a missing block compares equal to one that holds only ignored
    // names.
    static const std::vector<std::pair<std::string, T>> none;
    const auto& left = a != nullptr ? *a : none;
    const auto& right = b != nullptr ? *b : none;
    const auto counted = [&](const auto& list) {
        std::size_t n = 0;
        for (const auto& entry : list) {
            n += (entry.first != ignoredA && entry.first != ignoredB) ? 1 : 0;
        }
        return n;
    };
    // The loop below only looks for left's entries in right, so extra entries in right would go
    // unnoticed without this count. With one entry against two, the loop alone could succeed.
    // Together they compare the lists regardless of order, provided no name repeats within a list.
    if (counted(left) != counted(right)) {
        return false;
    }
    for (const auto& entry : left) {
        if (entry.first == ignoredA || entry.first == ignoredB) {
            continue;
        }
        const auto found =
            std::find_if(right.begin(), right.end(), [&](const auto& e) { return e.first == entry.first; });
        if (found == right.end() || !(found->second == entry.second)) {
            return false;
        }
    }
    return true;
}

/// The blocks' values that become uniforms: everything but "_MainTex" (the batch texture) and, for
/// shaders that take the colour from the vertices, "_Color".
/// True when the block holds nothing the batcher does not absorb itself (the usual piece block).
bool OnlyTextureAndColour(const MaterialPropertyBlock* block, bool colorInVertices) {
    if (block == nullptr) {
        return true;
    }
    const MaterialProperties& p = block->properties;
    // With at most one entry per list, checking element 0 is enough, and the empty() tests guard
    // that access. A "_Color" override passes only if the shader takes colour from the vertices;
    // otherwise it is a real uniform and needs the full comparison.
    return p.floats.empty() && p.vectors.empty() && p.textures.size() <= 1 && p.colors.size() <= 1 &&
           (p.textures.empty() || p.textures[0].first == "_MainTex") &&
           (p.colors.empty() || (colorInVertices && p.colors[0].first == "_Color"));
}

// The first test is a shortcut that avoids the list searches for blocks with nothing but absorbed
// values. Ignoring "_MainTex" here relies on CanMerge having compared the items' textures already.
bool SameBlockUniforms(const MaterialPropertyBlock* a, const MaterialPropertyBlock* b, bool colorInVertices) {
    if (a == b || (OnlyTextureAndColour(a, colorInVertices) && OnlyTextureAndColour(b, colorInVertices))) {
        return true;
    }
    const MaterialProperties* pa = a != nullptr ? &a->properties : nullptr;
    const MaterialProperties* pb = b != nullptr ? &b->properties : nullptr;
    const std::string_view colorName = colorInVertices ? "_Color" : "";
    return SameValues(pa ? &pa->textures : nullptr, pb ? &pb->textures : nullptr, "_MainTex", "") &&
           SameValues(pa ? &pa->colors : nullptr, pb ? &pb->colors : nullptr, colorName, "") &&
           SameValues(pa ? &pa->floats : nullptr, pb ? &pb->floats : nullptr, "", "") &&
           SameValues(pa ? &pa->vectors : nullptr, pb ? &pb->vectors : nullptr, "", "");
}

// Shader and blend mode are not compared here; CanMerge checks them first. Two distinct materials
// with equal values may share a batch, which then carries the first one's pointer.
bool SameMaterialUniforms(const Material& a, const Material& b, bool colorInVertices) {
    if (&a == &b) {
        return true;
    }
    if (a.keywords() != b.keywords()) {
        return false;
    }
    const MaterialProperties& pa = a.properties();
    const MaterialProperties& pb = b.properties();
    const std::string_view colorName = colorInVertices ? "_Color" : "";
    return SameValues(&pa.textures, &pb.textures, "_MainTex", "") &&
           SameValues(&pa.colors, &pb.colors, colorName, "") && SameValues(&pa.floats, &pb.floats, "", "") &&
           SameValues(&pa.vectors, &pb.vectors, "", "");
}

// Both items need a material, which Build ensures by skipping those without. Cheap pointer and
// flag tests come first, and the property lists are searched only when those agree.
bool CanMerge(const DrawItem& previous, const DrawItem& next) {
    const Shader& shader = previous.material->shader();
    if (&shader != &next.material->shader() || previous.texture != next.texture ||
        previous.material->blend() != next.material->blend() || previous.hasClip != next.hasClip ||
        (previous.hasClip && !(previous.clip == next.clip))) {
        return false;
    }
    // For such shaders the item's colour is not baked into its vertices, so one batch cannot show
    // two colours. A differing tint never splits a batch, since it is always baked in.
    if (!shader.colorInVertices && !(previous.color == next.color)) {
        return false;
    }
    return SameMaterialUniforms(*previous.material, *next.material, shader.colorInVertices) &&
           SameBlockUniforms(previous.block, next.block, shader.colorInVertices);
}

// With 4 vertices only 0 to 3 pass. Build later casts indices to unsigned, where a negative one
// would turn into a huge value.
bool IndicesValid(const Mesh& mesh) {
    const auto count = static_cast<int>(mesh.vertices.size());
    for (const int index : mesh.triangles) {
        if (index < 0 || index >= count) {
            return false;
        }
    }
    return true;
}
} // namespace

// Appends to both outputs without clearing them, and the first drawn item always opens a new
// batch, even if batches already has entries. Only neighbours merge, so the order of the items is
// kept. The batches hold plain pointers to shaders, textures, materials and blocks, which must
// outlive them.
void Batcher::Build(const std::vector<DrawItem>& items, BatchGeometry& geometry,
                    std::vector<Batch>& batches) {
    const DrawItem* previous = nullptr;
    for (const DrawItem& item : items) {
        const Mesh* mesh = item.mesh;
        if (mesh == nullptr || item.material == nullptr || mesh->triangles.size() < 3) {
            continue;
        }
        // Checked before anything is appended, so a rejected mesh leaves no partial vertices or
        // empty batch behind.
        if (!IndicesValid(*mesh)) {
            Log::Error("Mesh " + mesh->name + " has a triangle index outside its vertices and was not drawn");
            continue;
        }
        const Shader& shader = item.material->shader();
        if (previous == nullptr || !CanMerge(*previous, item)) {
            Batch& batch = batches.emplace_back();
            batch.shader = &shader;
            batch.texture = item.texture;
            batch.blend = item.material->blend();
            batch.material = item.material;
            batch.block = item.block;
            batch.hasClip = item.hasClip;
            batch.clip = item.clip;
            // Taken before this item's data is appended, so the ranges start exactly at its first
            // index and vertex.
            batch.firstIndex = static_cast<std::uint32_t>(geometry.indices.size());
            batch.firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
        }
        // Skipped items never get here, so the items on either side of one can still merge.
        previous = &item;

        const Color tint = shader.colorInVertices ? item.tint * item.color : item.tint;
        const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
        const std::size_t vertexCount = mesh->vertices.size();
        // Coordinates or colours count only if there is exactly one per vertex; otherwise every
        // vertex gets a default Vector2 or the plain tint.
        const bool hasUv = mesh->uv.size() == vertexCount;
        const bool hasColors = mesh->colors.size() == vertexCount;
        const Affine2D& m = item.world;
        geometry.vertices.resize(base + vertexCount);
        // Fetched after the resize, which may move the buffer.
        BatchVertex* out = geometry.vertices.data() + base;
        for (std::size_t i = 0; i < vertexCount; ++i) {
            const Vector3& p = mesh->vertices[i];
            const Vector2 uv = hasUv ? mesh->uv[i] : Vector2{};
            const Color c = hasColors ? mesh->colors[i] * tint : tint;
            // x and y go through the 2D transform while z is only scaled and shifted. With a = 2,
            // c = 0 and tx = 10, a vertex at x = 3 lands at 16.
            out[i] = {m.a * p.x + m.c * p.y + m.tx,
                      m.b * p.x + m.d * p.y + m.ty,
                      m.sz * p.z + m.tz,
                      uv.x,
                      uv.y,
                      c.r,
                      c.g,
                      c.b,
                      c.a};
        }
        // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
        const std::size_t indexCount = mesh->triangles.size() / 3 * 3;
        const std::size_t firstIndex = geometry.indices.size();
        geometry.indices.resize(firstIndex + indexCount);
        std::uint32_t* indices = geometry.indices.data() + firstIndex;
        for (std::size_t i = 0; i < indexCount; ++i) {
            // Mesh indices count from the mesh's own first vertex, so base shifts them into the
            // shared buffer. After a 4-vertex mesh, local index 2 becomes 6.
            indices[i] = base + static_cast<std::uint32_t>(mesh->triangles[i]);
        }
        // Either the batch opened above or the one this item merged into. Since data is only ever
        // added at the end, growing the counts keeps each batch one unbroken range.
        Batch& batch = batches.back();
        batch.vertexCount += static_cast<std::uint32_t>(vertexCount);
        batch.indexCount += static_cast<std::uint32_t>(indexCount);
        ++batch.itemCount;
    }
}
