// The colour modifiers' settings: clamping setters, the dirty flag, shift and goal modes, and the
// upload of values only after a change.
#include "effects/ImageHsvModifier.h"
#include "effects/SpriteHsvModifier.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/GameHarness.h"
#include "support/GlScreenFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how the colour modifiers store settings, turn them into shader values and hand those to
// what they tint. A setter clamps and raises the dirty flag, and the next frame uploads the values
// and clears it; the tests therefore step the harness between a change and its check. Sprite
// modifiers share static materials and write to each renderer's property block, while an image
// modifier has a material of its own and writes there.
class HsvColorModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
        object = GameObject::Create("Sprite");
        renderer = object->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>(4, 4)));
        modifier = object->AddComponent<SpriteHsvModifier>();
        // One frame up front, so the first upload is over and a test sees only the uploads it
        // causes itself.
        harness.Step();
    }

    // Reads what arrived at the renderer, not what the modifier stores, so an upload that did not
    // happen is noticed.
    float UploadedHue() const { return renderer->propertyBlock().GetFloat("_hue"); }

    GameHarness harness;
    GameObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;
    SpriteHsvModifier* modifier = nullptr;
};

TEST_F(HsvColorModifierTest, SettersClampAndMarkDirtyOnlyOnChange) {
    // One row for each setter. Lambdas without captures convert to plain function pointers, so a
    // setter and its getter fit in a table.
    struct Case {
        const char* what;
        void (*set)(HsvColorModifier&, float);
        float (*get)(const HsvColorModifier&);
        float input;
        float stored;
    };
    // Every row must store something other than the current value, or the flag would rightly stay
    // down: range goes from 0.1 to 0 and then to 1, hue from 0 to 0.5 and then to -0.5.
    const Case cases[] = {
        {"hue above", [](HsvColorModifier& m, float v) { m.SetHue(v); },
         [](const HsvColorModifier& m) { return m.hue(); }, 0.8f, 0.5f},
        {"hue below", [](HsvColorModifier& m, float v) { m.SetHue(v); },
         [](const HsvColorModifier& m) { return m.hue(); }, -2.0f, -0.5f},
        {"saturation", [](HsvColorModifier& m, float v) { m.SetSaturation(v); },
         [](const HsvColorModifier& m) { return m.saturation(); }, 0.7f, 0.5f},
        {"value", [](HsvColorModifier& m, float v) { m.SetValue(v); },
         [](const HsvColorModifier& m) { return m.value(); }, -0.25f, -0.25f},
        {"range below", [](HsvColorModifier& m, float v) { m.SetRange(v); },
         [](const HsvColorModifier& m) { return m.range(); }, -1.0f, 0.0f},
        {"range above", [](HsvColorModifier& m, float v) { m.SetRange(v); },
         [](const HsvColorModifier& m) { return m.range(); }, 3.0f, 1.0f},
    };
    for (const Case& c : cases) {
        modifier->isDirty = false;
        c.set(*modifier, c.input);
        EXPECT_FLOAT_EQ(c.get(*modifier), c.stored) << c.what;
        EXPECT_TRUE(modifier->isDirty) << c.what;
        modifier->isDirty = false;
        // The stored value goes back in, not the raw input: for the first row that is 0.5, not
        // 0.8.
        c.set(*modifier, c.get(*modifier));
        EXPECT_FALSE(modifier->isDirty) << c.what << ": the same value again is no change";
    }
    modifier->isDirty = false;
    modifier->SetTargetColor({1, 0, 0, 1});
    EXPECT_FALSE(modifier->isDirty) << "red is the default target";
    modifier->SetTargetColor({0, 1, 0, 1});
    EXPECT_TRUE(modifier->isDirty);
}

TEST_F(HsvColorModifierTest, GoalModesAimAtAbsoluteValuesWhereShiftModeAdds) {
    modifier->SetTargetColor({0, 1, 1, 1}); // cyan: hue 0.5, saturation 1, value 1
    modifier->SetHue(0.2f);
    modifier->SetSaturation(-0.3f);
    // In shift mode the settings pass through unchanged, and the target colour arrives as hue,
    // saturation and value in the r, g and b fields.
    HsvShaderValues shift = modifier->ShaderValues();
    EXPECT_FLOAT_EQ(shift.hue, 0.2f);
    EXPECT_FLOAT_EQ(shift.saturation, -0.3f);
    EXPECT_FLOAT_EQ(shift.targetHsv.r, 0.5f);
    EXPECT_FLOAT_EQ(shift.targetHsv.g, 1.0f);
    EXPECT_FLOAT_EQ(shift.targetRange, 0.1f);

    // In goal mode a setting of -0.5 to 0.5 stands for an absolute 0 to 1, and the shader gets the
    // way there from the target. Hue: 0.2 + 0.5 = 0.7, minus 0.5 gives 0.2. Saturation: -0.3 + 0.5
    // = 0.2, minus 1 gives -0.8. The hue equals the shift result only because cyan's hue is 0.5.
    modifier->isHueGoal = true;
    modifier->isSaturationGoal = true;
    const HsvShaderValues goal = modifier->ShaderValues();
    EXPECT_FLOAT_EQ(goal.hue, 0.2f) << "goal hue 0.7 from hue 0.5";
    EXPECT_FLOAT_EQ(goal.saturation, -0.8f) << "goal saturation 0.2 from 1";
    EXPECT_FLOAT_EQ(goal.value, 0.0f) << "value stays in shift mode";

    modifier->SetTargetColor({1, 0, 0, 1});
    modifier->colorGoal = {0, 0, 1, 1};
    // The colour goal wins over the goal flags and settings still in force from above. Red to blue
    // is hue 0 to 2/3 with saturation and value both 1, so only hue moves, and the result may
    // exceed the setter's limit of 0.5.
    modifier->useColorGoal = true;
    const HsvShaderValues colourGoal = modifier->ShaderValues();
    EXPECT_NEAR(colourGoal.hue, 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(colourGoal.saturation, 0.0f);
    EXPECT_FLOAT_EQ(colourGoal.value, 0.0f);
}

TEST_F(HsvColorModifierTest, ValuesReachTheRendererOnlyAfterAChange) {
    EXPECT_EQ(renderer->sharedMaterial(), SpriteHsvModifier::hsvMaterial);
    EXPECT_TRUE(renderer->propertyBlock().HasProperty("_targetHsv")) << "the first frame uploads";
    // Something else writes the block: with nothing changed, the modifier leaves it alone.
    MaterialPropertyBlock block;
    // The block is read first and then written back whole, so the values already uploaded stay in
    // it.
    renderer->GetPropertyBlock(block);
    // The modifier's own hue is still 0, so an upload without a change would overwrite 0.42 and be
    // seen.
    block.SetFloat("_hue", 0.42f);
    block.SetColor("_Color", {1, 0.5f, 0.5f, 1});
    renderer->SetPropertyBlock(block);
    harness.Step();
    EXPECT_FLOAT_EQ(UploadedHue(), 0.42f);

    modifier->SetHue(0.1f);
    harness.Step();
    EXPECT_FLOAT_EQ(UploadedHue(), 0.1f);
    EXPECT_FALSE(modifier->isDirty);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), (Color{1, 0.5f, 0.5f, 1}))
        << "other overrides survive the upload";
}

TEST_F(HsvColorModifierTest, DisablingGivesBackTheDefaultMaterialAndEnablingTakesItsOwnAgain) {
    // A separate material object, so the pointer comparison can tell the shared default from
    // whatever was set before.
    renderer->SetSharedMaterial(Material::Create("Sprites/Default"));
    modifier->SetEnabled(false);
    EXPECT_EQ(renderer->sharedMaterial(), SpriteHsvModifier::spriteDefaultMaterial)
        << "the shared default, not whatever the renderer had";
    modifier->SetEnabled(true);
    EXPECT_EQ(renderer->sharedMaterial(), SpriteHsvModifier::hsvMaterial);
    // Enabling marks the values dirty, so the next frame sends them again.
    EXPECT_TRUE(modifier->isDirty);
}

TEST_F(HsvColorModifierTest, HierarchyModifierLeavesSpritesWithTheirOwnModifierAndCollectsWhenEnabledLate) {
    GameObject* root = GameObject::Create("Root");
    // Inactive while the tree is built, so the modifiers wake only after their flags are set.
    root->SetActive(false);
    auto* rootRenderer = root->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>(4, 4)));
    GameObject* child = GameObject::Create("Child", &root->transform());
    auto* childRenderer =
        child->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>(4, 4)));
    GameObject* own = GameObject::Create("OwnModifier", &root->transform());
    auto* ownRenderer = own->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>(4, 4)));
    auto* ownModifier = own->AddComponent<SpriteHsvModifier>();
    ownModifier->SetHue(-0.2f);

    auto* hierarchy = root->AddComponent<SpriteHsvModifier>();
    hierarchy->isAllHierarchy = true;
    // Disabled before the root becomes active, so waking collects no sprites; that is left to the
    // later enable.
    hierarchy->SetEnabled(false); // wakes disabled
    root->SetActive(true);
    EXPECT_TRUE(hierarchy->spriteRenderers.empty());

    hierarchy->SetHue(0.3f);
    hierarchy->SetEnabled(true);
    harness.Step();
    // The tree holds three sprites, but the one with its own modifier is left out; otherwise two
    // modifiers would write the same block.
    ASSERT_EQ(hierarchy->spriteRenderers.size(), 2U) << "its own and the child's, collected on enable";
    EXPECT_FLOAT_EQ(rootRenderer->propertyBlock().GetFloat("_hue"), 0.3f);
    EXPECT_FLOAT_EQ(childRenderer->propertyBlock().GetFloat("_hue"), 0.3f);
    EXPECT_FLOAT_EQ(ownRenderer->propertyBlock().GetFloat("_hue"), -0.2f);

    hierarchy->SetEnabled(false);
    EXPECT_EQ(childRenderer->sharedMaterial(), SpriteHsvModifier::spriteDefaultMaterial);
    // Disabling resets only the collected sprites, so the separate one keeps the effect material.
    EXPECT_EQ(ownRenderer->sharedMaterial(), SpriteHsvModifier::hsvMaterial);
}

TEST_F(HsvColorModifierTest, ImageModifierOwnsItsMaterialAndSendsValuesThere) {
    GameObject* imageObject = GameObject::Create("Image");
    auto* image = imageObject->AddComponent<Image>();
    auto* imageModifier = imageObject->AddComponent<ImageHsvModifier>();
    // Here the material is a member of the component, not a static, so values written to it do not
    // reach other images.
    ASSERT_NE(imageModifier->hsvMaterial, nullptr);
    EXPECT_EQ(image->material(), imageModifier->hsvMaterial);
    EXPECT_EQ(imageModifier->hsvMaterial->shader().name, "Custom/HsvEffect");
    imageModifier->SetValue(-0.4f);
    harness.Step();
    EXPECT_FLOAT_EQ(imageModifier->hsvMaterial->GetFloat("_value"), -0.4f);
    imageModifier->SetEnabled(false);
    // Disabling clears the image's material, where the sprite modifier would put back a shared
    // default.
    EXPECT_EQ(image->material(), nullptr);
}

} // namespace
