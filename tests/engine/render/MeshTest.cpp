// Mesh bounds: kept between frames, and new after every change of the vertices.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

TEST(MeshTest, BoundsFollowEveryChangeOfTheVertices) {
    Mesh mesh;
    EXPECT_EQ(mesh.bounds(), Bounds{});
    mesh.SetVertices({{0, 0, 0}, {2, 1, 0}});
    EXPECT_EQ(mesh.bounds(), (Bounds{{0, 0, 0}, {2, 1, 0}}));
    mesh.SetVertices({{-1, -3, 0}, {1, 1, 0}});
    EXPECT_EQ(mesh.bounds(), (Bounds{{-1, -3, 0}, {1, 1, 0}}));
    // Edited in place and announced.
    mesh.vertices[0] = {-5, 0, 0};
    mesh.MarkChanged();
    EXPECT_EQ(mesh.bounds(), (Bounds{{-5, 0, 0}, {1, 1, 0}}));
    // Grown in place: a new size is noticed even unannounced.
    mesh.vertices.push_back({9, 9, 0});
    EXPECT_EQ(mesh.bounds(), (Bounds{{-5, 0, 0}, {9, 9, 0}}));
    // A copy has bounds of its own vertices.
    Mesh copy = mesh;
    copy.SetVertices({{0, 0, 0}});
    EXPECT_EQ(copy.bounds(), (Bounds{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(mesh.bounds(), (Bounds{{-5, 0, 0}, {9, 9, 0}}));
    mesh.Clear();
    EXPECT_EQ(mesh.bounds(), Bounds{});
}
