// GameObject::Instantiate: a clone's components wake up only once the whole clone is built.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

struct Marker : Cloneable<Marker> {};

/// Records what it could see of its object when it woke up.
struct AwakeProbe : Cloneable<AwakeProbe> {
    bool sawChildMarker = false;
    Vector3 positionAtAwake;
    int awakeCalls = 0;
    AwakeProbe() = default;
    /// A clone starts with a clean record of its own.
    AwakeProbe(const AwakeProbe& other) : Cloneable<AwakeProbe>(other) {}
    void Awake() override {
        ++awakeCalls;
        sawChildMarker = gameObject().GetComponentInChildren<Marker>(true) != nullptr;
        positionAtAwake = transform().position();
    }
};

class GameObjectInstantiate : public ::testing::Test {
protected:
    GameHarness harness;
};

} // namespace

TEST_F(GameObjectInstantiate, CloneWakesWithItsChildrenAndPositionInPlace) {
    GameObject* original = GameObject::Create("Piece");
    original->SetActive(false); // a template
    GameObject* child = GameObject::Create("Mesh", &original->transform());
    child->AddComponent<Marker>();
    original->AddComponent<AwakeProbe>();

    GameObject* plain = GameObject::Instantiate(*original);
    plain->SetActive(true);
    EXPECT_TRUE(plain->GetComponent<AwakeProbe>()->sawChildMarker);

    original->SetActive(true);
    GameObject* placed = GameObject::Instantiate(*original, Vector3(3, -4, 0), Quaternion::identity());
    auto* probe = placed->GetComponent<AwakeProbe>();
    EXPECT_EQ(probe->awakeCalls, 1);
    EXPECT_TRUE(probe->sawChildMarker);
    EXPECT_EQ(probe->positionAtAwake, Vector3(3, -4, 0));
    EXPECT_TRUE(placed->activeSelf());
    ASSERT_EQ(placed->transform().childCount(), 1);
    EXPECT_TRUE(placed->transform().GetChild(0)->gameObject().activeInHierarchy());
}
