// Shaders: replacing a registered shader and reading sources from the assets.
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(ShaderTest, RegisteringReplacesInPlaceAndFilesComeFromTheAssetsShaderFolder) {
    Shader first;
    first.name = "Test/Replaced";
    first.fragmentSource = "one";
    const Shader& stored = Shader::Register(first);
    // Made before the replacement, so reading "two" from it below proves that it follows the
    // registered shader and holds no old source.
    const Material material("Test/Replaced");
    first.fragmentSource = "two";
    const Shader& again = Shader::Register(first);
    EXPECT_EQ(&stored, &again) << "materials keep pointing at the live shader";
    EXPECT_EQ(material.shader().fragmentSource, "two");
    EXPECT_GT(again.revision, 0U) << "so backends rebuild the program";

    // The assets path is shared by the whole process, so it is remembered here and put back at the
    // end.
    const std::filesystem::path previousAssets = Paths::AssetsPath();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessellune_shader_test";
    std::filesystem::create_directories(folder / "shaders");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the shader is loaded.
    std::ofstream(folder / "shaders" / "mask.vert") << "vertex text";
    std::ofstream(folder / "shaders" / "mask.frag") << "fragment text";
    Paths::SetAssetsPath(folder);
    Shader mask;
    mask.name = "Test/QuickMask";
    // The names are bare file names, looked up in the "shaders" folder under the assets path set
    // above.
    const Shader* loaded = Shader::RegisterFromFiles(mask, "mask.vert", "mask.frag");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->vertexSource, "vertex text");
    EXPECT_EQ(loaded->fragmentSource, "fragment text");

    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    mask.name = "Test/Missing";
    // One readable file is not enough: the result is null, and the single error names the file
    // that could not be read.
    EXPECT_EQ(Shader::RegisterFromFiles(mask, "mask.vert", "missing.frag"), nullptr);
    Log::SetSink(nullptr);
    // The path is restored before the folder is deleted, so it does not point at a folder that is
    // gone.
    Paths::SetAssetsPath(previousAssets);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("missing.frag"), std::string::npos);
}
