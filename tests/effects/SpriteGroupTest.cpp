// One alpha over a group of sprites, restored when the group is disabled; scene lists of unequal length.
#include "effects/SpriteGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameHarness.h"
#include "support/GlScreenFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how a group scales the alpha of its sprites and gives it back. The fixture builds a
// parent and a child sprite with different alphas, 1 and 0.6, so a result shows which recorded
// colour it came from. Each test adds the group itself, since the moment it becomes active decides
// whether it gathers the sprites or takes lists set beforehand.
class SpriteGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Group");
        first = root->AddComponent<SpriteRenderer>();
        first->SetColor({1, 0, 0, 1});
        second = GameObject::Create("Child", &root->transform())->AddComponent<SpriteRenderer>();
        second->SetColor({0, 1, 0, 0.6f});
    }

    GameHarness harness;
    GameObject* root = nullptr;
    SpriteRenderer* first = nullptr;
    SpriteRenderer* second = nullptr;
};

TEST_F(SpriteGroupTest, AlphaMultipliesEachRecordedAlphaAndDisablingRestoresThem) {
    auto* group = root->AddComponent<SpriteGroup>();
    // The group has found the parent's and the child's renderer without a frame being run.
    ASSERT_EQ(group->spriteRenderers.size(), 2U);
    group->m_alpha = 0.5f;
    harness.Step();
    EXPECT_FLOAT_EQ(first->color().a, 0.5f);
    // 0.6 recorded * 0.5 group alpha = 0.3.
    EXPECT_FLOAT_EQ(second->color().a, 0.3f);
    EXPECT_FLOAT_EQ(second->color().g, 1.0f) << "only alpha changes";

    second->SetColor({0, 1, 0, 0.9f}); // someone else changes it: untouched while the alpha stays
    harness.Step();
    EXPECT_FLOAT_EQ(second->color().a, 0.9f);

    group->SetEnabled(false);
    EXPECT_FLOAT_EQ(first->color().a, 1.0f);
    // Back to the recorded 0.6, not the 0.9 set from outside meanwhile.
    EXPECT_FLOAT_EQ(second->color().a, 0.6f);
}

TEST_F(SpriteGroupTest, SceneListsOfUnequalLengthArePairedUpInsteadOfOverrun) {
    // Inactive while the lists are filled in, so the group first becomes active with them already
    // in place.
    root->SetActive(false);
    auto* group = root->AddComponent<SpriteGroup>();
    group->spriteRenderers = {first, second};
    group->origColors = {Color(1, 0, 0, 0.8f)}; // one colour short
    group->m_alpha = 0.5f;
    root->SetActive(true);
    harness.Step();
    ASSERT_EQ(group->origColors.size(), 2U);
    // 0.8 from the list * 0.5 = 0.4; the renderer's own alpha of 1 is not used.
    EXPECT_FLOAT_EQ(first->color().a, 0.4f);
    EXPECT_FLOAT_EQ(second->color().a, 0.3f) << "its own alpha taken as the recorded one";

    auto* longer = GameObject::Create("Other")->AddComponent<SpriteGroup>();
    // This object is active from the start, so the component is switched off until its lists are
    // set.
    longer->SetEnabled(false);
    longer->spriteRenderers = {first};
    longer->origColors = {Color(1, 0, 0, 1), Color(0, 0, 0, 1), Color(0, 0, 0, 1)};
    longer->SetEnabled(true);
    harness.Step();
    EXPECT_FLOAT_EQ(first->color().a, 1.0f);
}

} // namespace
