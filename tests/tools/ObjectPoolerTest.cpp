// ObjectPooler: parked inactive clones, reuse in last-in first-out order, growth past the pool size.
#include "tools/ObjectPooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {
// Checks the pooler against a template whose position, rotation, component value and child all
// differ from the defaults, so anything lost in cloning shows up. The tests follow clones from the
// constructor's free stack through Get and back through Release. Names and objectId reveal whether
// an object was reused or newly cloned.
struct Tag : Cloneable<Tag> {
    int value = 0;
};

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Pool", [](Scene&) {});
        // The scene must be loaded before the template is created, so that the objects have a
        // scene to live in.
        harness.LoadScene("Pool");
        templ_ = GameObject::Create("Piece");
        templ_->transform().SetPosition({3.0f, 4.0f, 1.0f});
        templ_->transform().SetRotation(Quaternion{30.0f});
        templ_->AddComponent<Tag>()->value = 7;
        GameObject::Create("Edge", &templ_->transform());
    }
    GameHarness harness;
    GameObject* templ_ = nullptr;
};
} // namespace

TEST_F(ObjectPoolerTest, ConstructorParksInactiveNumberedClones) {
    ObjectPooler pool(templ_, 3);
    EXPECT_EQ(pool.objectId, 3);
    EXPECT_EQ(pool.amountToPool, 3);
    ASSERT_EQ(pool.m_FreeInstances.size(), 3u);

    std::vector<std::string> names;
    // Emptying the stack from the top gives the reverse of creation order: Piece2 was pushed last
    // and comes out first.
    while (!pool.m_FreeInstances.empty()) {
        GameObject* clone = pool.m_FreeInstances.top();
        pool.m_FreeInstances.pop();
        names.push_back(clone->name());
        EXPECT_NE(clone, templ_);
        EXPECT_FALSE(clone->activeSelf());
        // The parking position replaces the template's (3, 4, 1), while its 30 degree rotation is
        // kept.
        EXPECT_EQ(clone->transform().position(), (Vector3{-50.0f, -50.0f, 0.0f}));
        EXPECT_FLOAT_EQ(clone->transform().rotation().zDegrees, 30.0f);
        ASSERT_NE(clone->GetComponent<Tag>(), nullptr);
        EXPECT_EQ(clone->GetComponent<Tag>()->value, 7);
        EXPECT_NE(clone->transform().Find("Edge"), nullptr);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Piece2", "Piece1", "Piece0"}));
    EXPECT_TRUE(templ_->activeSelf());
}

TEST_F(ObjectPoolerTest, GetReusesLastFreeThenClonesNewOnes) {
    ObjectPooler pool(templ_, 2);
    GameObject* first = pool.Get({1.0f, 2.0f, 3.0f}, Quaternion{90.0f});
    EXPECT_EQ(first->name(), "Piece1");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(first->transform().rotation().zDegrees, 90.0f);

    // Without arguments the clone lands at the origin with no rotation, not at the parking place
    // or with the template's 30 degrees.
    GameObject* second = pool.Get();
    EXPECT_EQ(second->name(), "Piece0");
    EXPECT_EQ(second->transform().position(), Vector3::zero());
    EXPECT_FLOAT_EQ(second->transform().rotation().zDegrees, 0.0f);

    // The pool is empty now: new clones carry on the running number.
    GameObject* third = pool.Get({5.0f, 6.0f, 0.0f}, Quaternion{45.0f});
    GameObject* fourth = pool.Get();
    EXPECT_EQ(third->name(), "Piece2");
    EXPECT_EQ(fourth->name(), "Piece3");
    // Two clones from the constructor plus two made on demand; the two reused ones did not advance
    // the number.
    EXPECT_EQ(pool.objectId, 4);
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform().position(), (Vector3{5.0f, 6.0f, 0.0f}));
    EXPECT_FLOAT_EQ(third->transform().rotation().zDegrees, 45.0f);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(ObjectPoolerTest, ReleaseDetachesKeepsActiveAndIsReusedFirst) {
    ObjectPooler pool(templ_, 1);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* piece = pool.Get();
    piece->transform().SetParent(&holder->transform());
    // Moving the holder while the piece is its child gives the piece an inherited offset, which
    // must not show in the position checked after reuse.
    holder->transform().SetPosition({10.0f, 0.0f, 0.0f});

    pool.Release(piece);
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_EQ(holder->transform().childCount(), 0);
    // Unlike the constructor's parked clones, a released object stays active; a caller that wants
    // it hidden must do that itself.
    EXPECT_TRUE(piece->activeSelf());
    ASSERT_EQ(pool.m_FreeInstances.size(), 1u);

    EXPECT_EQ(pool.Get({1.0f, 1.0f, 0.0f}, Quaternion{}), piece);
    EXPECT_EQ(piece->transform().position(), (Vector3{1.0f, 1.0f, 0.0f}));
    // Still 1, as the released piece was handed out again and no second clone was made.
    EXPECT_EQ(pool.objectId, 1);
}
