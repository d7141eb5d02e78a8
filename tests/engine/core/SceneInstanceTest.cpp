// Scene controllers found through Instance: set on creation, cleared with their scene, never dangling.
#include "engine/core/SceneInstance.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// Checks that a controller can be found through a static Instance pointer for its own type and for
// each interface it implements, and that these pointers go back to null when it is destroyed. The
// controller's constructor sets the pointers, scene loads create and destroy it, and the tests
// read the pointers after each change.
class BoardRole : public SceneInstance<BoardRole> {
public:
    virtual ~BoardRole() = default;
    virtual int Columns() const = 0;
};

// SceneInstance is instantiated per role, so this Instance is a separate pointer from BoardRole's
// and must be set on its own.
class SaverRole : public SceneInstance<SaverRole> {
public:
    virtual ~SaverRole() = default;
    virtual void Save() = 0;
};

/// A controller answering to two interfaces and to its own type, as a puzzle scene's controller does.
class TwoRoleController : public Component,
                          public SceneInstance<TwoRoleController>,
                          public BoardRole,
                          public SaverRole {
public:
    using SceneInstance<TwoRoleController>::Instance;

    explicit TwoRoleController(int columns) : columns_(columns) {
        // Three bases each bring an Instance. The using-declaration makes the plain name mean this
        // class's own; the other two need their qualifier.
        Instance = this;
        BoardRole::Instance = this;
        SaverRole::Instance = this;
    }
    int Columns() const override { return columns_; }
    void Save() override { ++saves; }
    int saves = 0;

private:
    int columns_;
};

class SceneInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(
            "Board", [](Scene&) { GameObject::Create("Controller")->AddComponent<TwoRoleController>(6); });
        SceneManager::Register("Empty", [](Scene&) { GameObject::Create("Nothing"); });
    }
    GameHarness harness;
};

TEST_F(SceneInstanceTest, EveryInterfaceFindsTheLoadedControllerAndNoneOnceItsSceneIsGone) {
    SceneManager::LoadSceneImmediately("Board");
    TwoRoleController* controller = TwoRoleController::Instance;
    ASSERT_NE(controller, nullptr);
    // The controller pointer converts to the interface type before the comparison, so differing
    // base addresses within the object do not matter.
    ASSERT_EQ(BoardRole::Instance, controller);
    ASSERT_EQ(SaverRole::Instance, controller);
    EXPECT_EQ(BoardRole::Instance->Columns(), 6);
    SaverRole::Instance->Save();
    EXPECT_EQ(controller->saves, 1);

    // Replacing the scene destroys the controller, and that must clear all three pointers.
    SceneManager::LoadSceneImmediately("Empty");
    EXPECT_EQ(TwoRoleController::Instance, nullptr);
    EXPECT_EQ(BoardRole::Instance, nullptr);
    EXPECT_EQ(SaverRole::Instance, nullptr);
}

TEST_F(SceneInstanceTest, AnOlderControllerGoingAwayLeavesTheNewerOne) {
    SceneManager::LoadSceneImmediately("Board");
    // This pointer is good only until the next load destroys the object, so it is compared before
    // that and not used after.
    TwoRoleController* older = TwoRoleController::Instance;
    {
        // The newer one is created before the older one is destroyed, as when a scene loads over itself.
        TwoRoleController newer(9);
        EXPECT_NE(BoardRole::Instance, older);
        // The older controller is destroyed while the pointers already name the newer one, so its
        // cleanup may clear a pointer only if that still refers to itself. The newer one is a
        // local that belongs to no scene, so the load does not touch it.
        SceneManager::LoadSceneImmediately("Empty");
        EXPECT_EQ(TwoRoleController::Instance, &newer);
        EXPECT_EQ(BoardRole::Instance->Columns(), 9);
        EXPECT_EQ(SaverRole::Instance, &newer);
    }
    // Leaving the block destroyed the newer controller, which did own the pointers, so now they
    // are cleared.
    EXPECT_EQ(BoardRole::Instance, nullptr);
    EXPECT_EQ(SaverRole::Instance, nullptr);
}

} // namespace
