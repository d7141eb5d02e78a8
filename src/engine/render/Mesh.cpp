// Mesh lists and their bounds.
#include "engine/render/Mesh.h"

// Replaces mesh data and raises the version with each replacement, so copies held elsewhere can be
// seen to be stale. Bounds and validity are worked out from the lists on every call and never
// cached, at a cost that grows with the mesh.
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    MarkChanged();
}

Bounds Mesh::bounds() const {
    // Kept until the lists change (the same rule as for backends' copies: a change made in place is
    // announced with MarkChanged); the list's address and size are checked as well.
    if (boundsVersion_ == version_ && boundsData_ == vertices.data() && boundsCount_ == vertices.size()) {
        return bounds_;
    }
    Bounds b;
    if (!vertices.empty()) {
        b = {vertices.front(), vertices.front()};
        for (const Vector3& v : vertices) {
            b.Encapsulate(v);
        }
    }
    bounds_ = b;
    boundsVersion_ = version_;
    boundsData_ = vertices.data();
    boundsCount_ = vertices.size();
    return b;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices = std::move(v);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vector2> u) {
    uv = std::move(u);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors = std::move(c);
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<int> t) {
    triangles = std::move(t);
    MarkChanged();
}

bool Mesh::IsValid() const {
    const auto count = static_cast<int>(vertices.size());
    // Lengths are checked before the indices; a mesh with no vertices and no triangles is valid.
    if (triangles.size() % 3 != 0 || (!uv.empty() && uv.size() != vertices.size()) ||
        (!colors.empty() && colors.size() != vertices.size())) {
        return false;
    }
    for (const int index : triangles) {
        if (index < 0 || index >= count) {
            return false;
        }
    }
    return true;
}
