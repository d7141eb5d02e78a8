// Transform hierarchy: world and local space under translation, rotation and scale.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {
// Compares component by component with an absolute tolerance of 1e-4, because a position that went
// through a rotation carries sine and cosine rounding and would fail an exact comparison.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the harness is constructed before
    // the test body runs and destroyed after it.
    GameHarness harness;
};
} // namespace

TEST_F(TransformTest, ChildFollowsParentTranslationRotationAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0.5f});
    // A local point is scaled first, then rotated, then moved: (1, 0, 0.5) times (2, 2, 1) is (2,
    // 0, 0.5), a quarter turn about z makes it (0, 2, 0.5), and adding (10, 0, 1) gives (10, 2,
    // 1.5).
    ExpectNear(child->transform().position(), {10, 2, 1.5f});
    EXPECT_FLOAT_EQ(child->transform().eulerAngles().z, 90.0f);
    ExpectNear(child->transform().lossyScale(), {2, 2, 1});
    ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {1, 0, 0.5f});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementUnlessAskedNotTo) {
    GameObject* board = GameObject::Create("Board");
    board->transform().SetLocalPosition({5, 5, 0});
    board->transform().SetLocalScale({0.5f, 0.5f, 1});
    board->transform().SetLocalEulerAngles({0, 0, -90});
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().SetLocalPosition({7, 3, 2});
    piece->transform().SetLocalEulerAngles({0, 0, 180});

    // By default the local values are recomputed so that the world placement survives: the offset
    // (2, -2, 2) from the board, turned back by 90 degrees and divided by the scale 0.5, becomes
    // the local position (4, 4, 2).
    piece->transform().SetParent(&board->transform());
    ExpectNear(piece->transform().position(), {7, 3, 2});
    EXPECT_NEAR(piece->transform().eulerAngles().z, 180.0f, 1e-3f);
    ExpectNear(piece->transform().lossyScale(), {1, 1, 1});

    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({1, 1, 0});
    // With false the local values stay as they are and the world placement changes instead: local
    // (1, 1, 0) now lies at world (5.5, 4.5, 0).
    other->transform().SetParent(&board->transform(), false);
    ExpectNear(other->transform().localPosition(), {1, 1, 0});
}

TEST_F(TransformTest, CyclesAreRefusedAndFindWalksPaths) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C", &b->transform());
    // A is already above C, so this call would close a loop. It has to leave A a root with the
    // chain below it intact, which the path lookups then rely on.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().Find("B/C"), &c->transform());
    EXPECT_EQ(a->transform().Find("B/X"), nullptr);
    // A search from the scene starts with the name of a root object, while a search from a
    // transform starts with the names of its children.
    EXPECT_EQ(SceneManager::ActiveScene().Find("A/B/C"), c);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject* parent = GameObject::Create("P");
    GameObject* first = GameObject::Create("1", &parent->transform());
    GameObject* second = GameObject::Create("2", &parent->transform());
    GameObject* third = GameObject::Create("3", &parent->transform());
    // The order goes from 1, 2, 3 to 2, 3, 1 here, and to 3, 2, 1 after the third child is moved
    // to the front.
    first->transform().SetAsLastSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &second->transform());
    EXPECT_EQ(first->transform().GetSiblingIndex(), 2);
    third->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &third->transform());
}
