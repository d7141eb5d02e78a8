// Merging of consecutive draw items into shared draw calls, with vertices transformed on the CPU.
#include "engine/render/Batcher.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <optional>

namespace {
/// Whether two property lists hold the same values, ignoring the names the batcher handles itself.
/// The names a batch does not pass as uniforms: the batch texture, the colour when it goes into the
/// vertices, and the shader's vertex properties.
struct Absorbed {
    // Held by reference: CanMerge builds one of these for a single comparison, so the shader
    // outlives it.
    const Shader& shader;
    bool operator()(const std::string& name) const {
        // An absorbed name never splits a batch. "_Color" counts only while the colour is baked
        // into the vertices; otherwise two different values need two draw calls.
        return name == "_MainTex" || (shader.colorInVertices && name == "_Color") ||
               (!shader.vertexProperties.empty() && shader.IsVertexProperty(name));
    }
};

// Compares without regard to order; a null list counts as empty. With equal counts, finding each
// left entry in right is enough, as long as a name occurs once per list. For example, {_MainTex,
// X=1} equals {X=1}, because _MainTex is left out of both counts.
template <class T>
bool SameValues(const std::vector<std::pair<std::string, T>>* a,
                const std::vector<std::pair<std::string, T>>* b, const Absorbed& absorbed) {
    static const std::vector<std::pair<std::string, T>> none;
    const auto& left = a != nullptr ? *a : none;
    const auto& right = b != nullptr ? *b : none;
    const auto counted = [&](const auto& list) {
        std::size_t n = 0;
        for (const auto& entry : list) {
            n += absorbed(entry.first) ? 0 : 1;
        }
        return n;
    };
    if (counted(left) != counted(right)) {
        return false;
    }
    for (const auto& entry : left) {
        if (absorbed(entry.first)) {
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

/// True when the block holds nothing the batcher does not absorb itself (the usual piece block).
bool OnlyAbsorbed(const MaterialPropertyBlock* block, const Absorbed& absorbed) {
    // No block at all and a block of absorbed names are equivalent, so an item without a block can
    // join one that only sets its texture.
    if (block == nullptr) {
        return true;
    }
    const MaterialProperties& p = block->properties;
    const auto all = [&](const auto& list) {
        return std::all_of(list.begin(), list.end(), [&](const auto& e) { return absorbed(e.first); });
    };
    return all(p.textures) && all(p.colors) && all(p.floats) && all(p.vectors);
}

bool SameProperties(const MaterialProperties* pa, const MaterialProperties* pb, const Absorbed& absorbed) {
    return SameValues(pa ? &pa->textures : nullptr, pb ? &pb->textures : nullptr, absorbed) &&
           SameValues(pa ? &pa->colors : nullptr, pb ? &pb->colors : nullptr, absorbed) &&
           SameValues(pa ? &pa->floats : nullptr, pb ? &pb->floats : nullptr, absorbed) &&
           SameValues(pa ? &pa->vectors : nullptr, pb ? &pb->vectors : nullptr, absorbed);
}

// The two shortcuts spare the list comparison for shared blocks and for blocks without uniforms of
// their own. Past them, a null block compares as one with empty lists.
bool SameBlockUniforms(const MaterialPropertyBlock* a, const MaterialPropertyBlock* b,
                       const Absorbed& absorbed) {
    if (a == b || (OnlyAbsorbed(a, absorbed) && OnlyAbsorbed(b, absorbed))) {
        return true;
    }
    return SameProperties(a != nullptr ? &a->properties : nullptr, b != nullptr ? &b->properties : nullptr,
                          absorbed);
}

// Distinct materials can still share a batch: keywords must be equal, and so must the values that
// are not absorbed. Blend and shader are left to CanMerge.
bool SameMaterialUniforms(const Material& a, const Material& b, const Absorbed& absorbed) {
    if (&a == &b) {
        return true;
    }
    return a.keywords() == b.keywords() && SameProperties(&a.properties(), &b.properties(), absorbed);
}

// The cheap comparisons come first, and the property lists are searched only when those agree.
// Both items must have a material, which Build ensures before calling.
bool CanMerge(const DrawItem& previous, const DrawItem& next) {
    const Shader& shader = previous.material->shader();
    // The clip rectangles are compared only when both items have one, so a leftover clip on an
    // unclipped item does not split the batch.
    if (&shader != &next.material->shader() || previous.texture != next.texture ||
        previous.material->blend() != next.material->blend() || previous.hasClip != next.hasClip ||
        (previous.hasClip && !(previous.clip == next.clip))) {
        return false;
    }
    // Without colour in the vertices a batch can carry just one colour, so differing ones must not
    // merge.
    if (!shader.colorInVertices && !(previous.color == next.color)) {
        return false;
    }
    const Absorbed absorbed{shader};
    return SameMaterialUniforms(*previous.material, *next.material, absorbed) &&
           SameBlockUniforms(previous.block, next.block, absorbed);
}

/// One vertex property component: the block's value over the material's (0 when neither has it).
float ComponentOf(const VertexPropertySlot::Part& part, std::size_t index, const DrawItem& item) {
    // Looks a name up as float, then vector, then colour, and widens it to four components. A
    // float fills only x; its other components read as 0.
    const auto lookup = [&](const MaterialProperties& p) -> std::optional<Vector4> {
        if (const float* f = p.FindFloat(part.name)) {
            return Vector4{*f, 0.0f, 0.0f, 0.0f};
        }
        if (const Vector4* v = p.FindVector(part.name)) {
            return *v;
        }
        if (const Color* c = p.FindColor(part.name)) {
            return Vector4{c->r, c->g, c->b, c->a};
        }
        return std::nullopt;
    };
    // The optional separates "not set" from "set to 0", so a block value of 0 still overrides the
    // material. The override replaces the whole value, not single components.
    std::optional<Vector4> value = item.block != nullptr ? lookup(item.block->properties) : std::nullopt;
    if (!value) {
        value = lookup(item.material->properties());
    }
    if (!value) {
        return 0.0f;
    }
    // Listed components select from the value, and without a list the index itself does:
    // components {3} at index 0 gives w, an empty list at index 2 gives z. The clamp keeps the
    // array access in range.
    const int component = index < part.components.size() ? part.components[index] : static_cast<int>(index);
    const float all[4] = {value->x, value->y, value->z, value->w};
    return all[std::clamp(component, 0, 3)];
}

/// The item's vertex properties as slots of four floats (each slot's parts fill it in order).
void ResolveVertexProperties(const Shader& shader, const DrawItem& item, float* out) {
    // Writes four floats per slot, so out needs room for vertexProperties.size() * 4. Two parts, A
    // with no components listed and B with {0, 1}, give A.x, B.x, B.y, 0.
    for (const VertexPropertySlot& slot : shader.vertexProperties) {
        std::size_t filled = 0;
        for (const VertexPropertySlot::Part& part : slot.parts) {
            // A lone name fills the slot; otherwise a name fills one component, or its listed ones.
            const std::size_t count = !part.components.empty() ? part.components.size()
                                      : slot.parts.size() == 1 ? 4
                                                               : 1;
            // Components beyond the fourth are dropped, so a long list cannot spill into the next
            // slot.
            for (std::size_t i = 0; i < count && filled < 4; ++i) {
                out[filled++] = ComponentOf(part, i, item);
            }
        }
        // Pads a partly filled slot, since out may arrive uninitialised, as it does from
        // AppendVertexProperties.
        for (; filled < 4; ++filled) {
            out[filled] = 0.0f;
        }
        out += 4;
    }
}

} // namespace

// The item's properties are resolved once, then copied to each of its vertices.
void Batcher::AppendVertexProperties(const DrawItem& item, std::size_t vertexCount,
                                     std::vector<float>& params) {
    const Shader& shader = item.material->shader();
    // The stack buffer sets a limit: a shader's vertexProperties must not exceed
    // kMaxVertexPropertySlots.
    float values[Shader::kMaxVertexPropertySlots * 4];
    ResolveVertexProperties(shader, item, values);
    const std::size_t stride = shader.vertexProperties.size() * 4;
    const std::size_t start = params.size();
    // Grows once for all the vertices. With 2 slots the stride is 8 floats, so 3 vertices add 24.
    params.resize(start + stride * vertexCount);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        std::copy(values, values + stride, params.data() + start + v * stride);
    }
}

namespace {

// Indices are later shifted into a shared buffer, where one outside its mesh would reach another
// item's vertices. A mesh without vertices fails on its first index.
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

void Batcher::Build(const std::vector<DrawItem>& items, BatchGeometry& geometry,
                    std::vector<Batch>& batches) {
    // The last item drawn. Skipped items leave it alone, so they do not interrupt a batch. It
    // starts null, so the first drawn item opens a new batch even when batches already has
    // entries.
    const DrawItem* previous = nullptr;
    for (const DrawItem& item : items) {
        const Mesh* mesh = item.mesh;
        if (mesh == nullptr || item.material == nullptr || mesh->triangles.size() < 3) {
            continue;
        }
        if (!IndicesValid(*mesh)) {
            Log::Error("Mesh " + mesh->name + " has a triangle index outside its vertices and was not drawn");
            continue;
        }
        const Shader& shader = item.material->shader();
        if (previous == nullptr || !CanMerge(*previous, item)) {
            // The batch keeps the first item's material and block for all its items; CanMerge has
            // established that the later ones would yield the same uniforms.
            Batch& batch = batches.emplace_back();
            batch.shader = &shader;
            batch.texture = item.texture;
            batch.blend = item.material->blend();
            batch.material = item.material;
            batch.block = item.block;
            batch.hasClip = item.hasClip;
            batch.clip = item.clip;
            // The offsets are taken before this item's data is appended, so they point at the
            // batch's first entries. paramOffset counts floats, not vec4s.
            batch.firstIndex = static_cast<std::uint32_t>(geometry.indices.size());
            batch.firstVertex = static_cast<std::uint32_t>(geometry.vertices.size());
            batch.paramOffset = static_cast<std::uint32_t>(geometry.params.size());
            batch.paramSlots = static_cast<std::uint32_t>(shader.vertexProperties.size());
        }
        Batch& batch = batches.back();
        previous = &item;

        const Color tint = shader.colorInVertices ? item.tint * item.color : item.tint;
        const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
        // Indices are relative to the batch. If it starts at vertex 100 and this item at 104, the
        // offset is 4 and mesh indices 0 to 3 become 4 to 7.
        const std::uint32_t firstInBatch = base - batch.firstVertex;
        const std::size_t vertexCount = mesh->vertices.size();
        // A uv or colour list whose length differs from the vertex list is ignored as a whole: uv
        // becomes the default Vector2 and the colour is the tint alone.
        const bool hasUv = mesh->uv.size() == vertexCount;
        const bool hasColors = mesh->colors.size() == vertexCount;
        const Affine2D& m = item.world;
        geometry.vertices.resize(base + vertexCount);
        // Taken after the resize, which may move the buffer.
        BatchVertex* out = geometry.vertices.data() + base;
        for (std::size_t i = 0; i < vertexCount; ++i) {
            const Vector3& p = mesh->vertices[i];
            const Vector2 uv = hasUv ? mesh->uv[i] : Vector2{};
            const Color c = hasColors ? mesh->colors[i] * tint : tint;
            BatchVertex& vertex = out[i];
            // x and y go through the 2D affine matrix, while z is only scaled and shifted. With a
            // = 2, c = 0 and tx = 10, x = 1 becomes 12.
            vertex.x = m.a * p.x + m.c * p.y + m.tx;
            vertex.y = m.b * p.x + m.d * p.y + m.ty;
            vertex.z = m.sz * p.z + m.tz;
            vertex.u = uv.x;
            vertex.v = uv.y;
            vertex.r = c.r;
            vertex.g = c.g;
            vertex.b = c.b;
            vertex.a = c.a;
        }
        // Drops an incomplete last triangle: 8 indices become 6.
        const std::size_t indexCount = mesh->triangles.size() / 3 * 3;
        const std::size_t firstIndex = geometry.indices.size();
        geometry.indices.resize(firstIndex + indexCount);
        std::uint32_t* indices = geometry.indices.data() + firstIndex;
        for (std::size_t i = 0; i < indexCount; ++i) {
            indices[i] = firstInBatch + static_cast<std::uint32_t>(mesh->triangles[i]);
        }
        // Must add exactly one entry per vertex appended above, so that vertex v of the batch
        // finds its values at paramOffset + v * paramSlots * 4.
        if (batch.paramSlots > 0) {
            AppendVertexProperties(item, vertexCount, geometry.params);
        }
        batch.vertexCount += static_cast<std::uint32_t>(vertexCount);
        batch.indexCount += static_cast<std::uint32_t>(indexCount);
        ++batch.itemCount;
    }
}
