// Geometry to draw: vertex positions, texture coordinates, optional colours and a triangle list.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    /// Empty means white for every vertex.
    std::vector<Color> colors;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;

    void Clear();
    /// Box around the vertices (zero box when there are none); computed once per change of the lists.
    Bounds bounds() const;
    /// Call after changing the lists directly, so backends that keep copies notice.
    void MarkChanged() { ++version_; }
    void SetVertices(std::vector<Vector3> v);
    void SetUVs(std::vector<Vector2> u);
    void SetColors(std::vector<Color> c);
    void SetTriangles(std::vector<int> t);
    std::uint64_t version() const { return version_; }
    /// True when every triangle index names a vertex, and uv/colours are empty or one per vertex.
    bool IsValid() const;

private:
    std::uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable const Vector3* boundsData_ = nullptr;
    mutable std::size_t boundsCount_ = 0;
};
