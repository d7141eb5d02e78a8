// The menu's screens drawn by the GL renderer on a phone, a tall phone and a 4:3 tablet: the main
// screen with and without a puzzle to continue (in both schemes), the settings panel with random and
// pre-chosen pictures and the custom-size panel. Every shown button lies wholly on the screen. With
// TESSELLUNE_SCREENSHOT_DIR set, each screen is kept as a PNG.
#include "catalogue/SpriteCatalogueLoader.h"
#include "engine/sdl/GlOffscreenContext.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/Slider.h"
#include "look/ScreenSizedPicture.h"
#include "menu/MenuSceneFixture.h"
#include "platform/image/ImageCodec.h"
#include "platform/localization/LocalLocalization.h"

#include <cmath>
#include <cstdlib>

namespace {

struct Shape {
    int width;
    int height;
};

class MainMenuScreensTest : public MenuSceneFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        if (Context() == nullptr) {
            GTEST_SKIP() << contextError_;
        }
        Context()->MakeCurrent();
        StartHarness(GetParam().width, GetParam().height);
        TextRasterizer::SetCurrent(std::make_shared<SdlTextRasterizer>());
        SpriteCatalogueLoader reader(SpriteCatalogueLoader::DefaultFile());
        ASSERT_TRUE(reader.Read());
        catalogue = std::make_shared<SpriteListData>();
        reader.LoadBuiltIn(*catalogue);
        // The shipped English tables, so the pictures show the real labels.
        strings_ =
            std::make_unique<LocalLocalization>(std::filesystem::path(TESSELLUNE_ASSETS_DIR) / "locales");
        ASSERT_TRUE(strings_->Initialize());
        strings_->SelectDefaultLocale();
        ASSERT_EQ(strings_->GetLocalizedString("MainMenu/Play"), "Play");
        menuLocalization = strings_.get();
        renderer_ = std::make_unique<GlRenderer>();
        ASSERT_TRUE(renderer_->ok());
    }
    void TearDown() override {
        renderer_.reset();
        MenuSceneFixture::TearDown();
    }

    /// Draws the screen, keeps it when asked to, and checks that no shown button leaves the screen.
    void Look(const std::string& name) {
        harness().Step(40); // presses and counters settle
        const int w = GetParam().width;
        const int h = GetParam().height;
        renderer_->RenderFrame(w, h);
        if (const char* dir = std::getenv("TESSELLUNE_SCREENSHOT_DIR")) {
            PixelImage image;
            image.width = w;
            image.height = h;
            image.pixels = renderer_->ReadPixels(nullptr);
            const std::string file = name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_TRUE(ImageCodec::SavePng(image, std::filesystem::path(dir) / file).ok());
        }
        for (GameObject* root : SceneManager::ActiveScene().GetRootGameObjects()) {
            for (Button* button : root->GetComponentsInChildren<Button>()) {
                const Rect r = RectTransform::Of(button->gameObject())->worldRect();
                EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f)
                    << name << ": " << button->gameObject().name() << " leaves the screen";
            }
        }
    }

    static GlOffscreenContext* Context() {
        // One context for the run, as large as the largest shape; smaller screens use its lower left.
        static GlOffscreenContext* context = GlOffscreenContext::Create(1080, 2400, contextError_).release();
        return context;
    }
    static inline std::string contextError_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<LocalLocalization> strings_;
};

/// The welcome picture's decoder under the main screen's hero (null when the hero is hidden).
ScreenSizedPicture* HeroPicture() {
    GameObject* hero = ShownObjects::Find("Hero");
    return hero != nullptr ? hero->GetComponentInChildren<ScreenSizedPicture>() : nullptr;
}

TEST_P(MainMenuScreensTest, MainScreenWithAndWithoutAPuzzleToContinue) {
    LaunchToMenu([](SaveData& save) { save.profile.coins = 240; });
    Look("main_screen");
    // The welcome picture is drawn one texel to a pixel: decoded at its size on this screen.
    ScreenSizedPicture* picture = HeroPicture();
    ASSERT_NE(picture, nullptr);
    const Rect drawn = RectTransform::Of(picture->gameObject())->worldRect();
    EXPECT_EQ(picture->sprite()->texture()->width(), std::lround(drawn.width));
    EXPECT_EQ(picture->sprite()->texture()->height(), std::lround(drawn.height));
    ReturnToMenu([](GameManager& gm) { gm.saveData.puzzleSave.puzzleBGType = PuzzleBGType::Black; });
    Look("main_screen_dark");
    ReturnToMenu([](GameManager& gm) {
        gm.saveData.puzzleSave.puzzleBGType = PuzzleBGType::White;
        GiveUnfinishedPuzzle(gm.saveData, "macaw", 10, 10, 40);
    });
    ASSERT_NE(Shown("Continue Panel"), nullptr);
    Look("main_screen_continue");
    // Nothing is decoded for a hero that is not shown.
    GameObject* hero = menu->continuePlaceholder;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetComponentInChildren<ScreenSizedPicture>(true)->sprite(),
              catalogue->GetSprite("kingfisher"));
    // The evening scheme follows the board's black background.
    ReturnToMenu([](GameManager& gm) { gm.saveData.puzzleSave.puzzleBGType = PuzzleBGType::Black; });
    Look("main_screen_continue_dark");
    Tap("Play Button");
    Look("settings_random_dark");
}

TEST_P(MainMenuScreensTest, SettingsPanelWithRandomAndPrechosenPicturesAndTheCustomSize) {
    LaunchToMenu([](SaveData& save) {
        save.puzzleSave.puzzleSettings.puzzleSize = {8, 8};
        save.puzzleSave.puzzleSettings.connectorType = PuzzlePieceConnectorType::Puzzley;
    });
    Tap("Play Button");
    Look("settings_random");
    Tap("Size Custom");
    settings().customColumnsSlider->SetValue(12.0f);
    settings().customRowsSlider->SetValue(9.0f);
    Look("settings_custom_size");
    Tap("Cancel Button");
    Tap("Back Button");
    manager->saveData.profile.playerStats.puzzlesStarted = 3;
    manager->preChosenPuzzleType = PreChosenPuzzleType::Gallery;
    manager->preChosenPuzzleImageName = "kingfisher";
    menu->StartGame();
    Look("settings_prechosen");
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuScreensTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2400}, Shape{768, 1024}), ShapeName);

} // namespace
