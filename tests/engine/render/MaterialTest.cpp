// Materials: unknown shaders, keywords, defaults and render queues.
#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(MaterialTest, UnknownShaderFallsBackToTheSpriteShaderAndKeywordsAreASet) {
    std::vector<std::string> warnings;
    // The sink has to be in place before the constructor runs, since that is where the unknown
    // name is reported.
    Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Material material("Custom/DoesNotExist");
    Log::SetSink(nullptr);
    EXPECT_EQ(material.shader().name, "Sprites/Default");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("Custom/DoesNotExist"), std::string::npos);

    material.EnableKeyword("SUPPORT_HSV_EFFECT");
    // Enabled second but listed first: keywords are kept sorted, not in the order of the calls.
    // Enabling one twice leaves a single entry, so one disable is enough to remove it.
    material.EnableKeyword("A_FIRST");
    material.EnableKeyword("SUPPORT_HSV_EFFECT");
    EXPECT_EQ(material.keywords(), (std::vector<std::string>{"A_FIRST", "SUPPORT_HSV_EFFECT"}));
    material.DisableKeyword("A_FIRST");
    EXPECT_TRUE(material.IsKeywordEnabled("SUPPORT_HSV_EFFECT"));
    EXPECT_FALSE(material.IsKeywordEnabled("A_FIRST"));

    EXPECT_EQ(material.GetColor("_Color"), Color::white()) << "an unset colour is white";
    // This is the queue reported before any is set; an explicit value simply replaces it.
    EXPECT_EQ(material.renderQueue(), 3000);
    material.SetRenderQueue(2000);
    EXPECT_EQ(material.renderQueue(), 2000);
}
