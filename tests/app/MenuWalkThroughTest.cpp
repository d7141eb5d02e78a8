// A fresh install played through the real scenes and local services, by taps on what is shown: the
// consent card, "Play", the puzzle-settings panel's start, the puzzle scene, and back to the menu,
// whose continue panel then offers the puzzle with its progress.
#include "app/GameSession.h"
#include "app/StartScene.h"
#include "app/StateFileWriter.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuManager.h"
#include "platform/overlay/OverlayPanel.h"
#include "state/GameManager.h"
#include "state/PuzzleController.h"
#include "support/GameHarness.h"
#include "support/ShownObjects.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

/// The names of the buttons a press would reach now, as the state file lists them.
std::set<std::string> PressableButtons() {
    std::set<std::string> names;
    for (const auto& button : StateFileWriter::Buttons()) {
        names.insert(button["name"].get<std::string>());
    }
    return names;
}

TEST(MenuWalkThrough, FromConsentThroughPlayAndTheSettingsPanelToAPuzzleAndBack) {
    GameHarness harness(540, 960);
    TempDir data;
    TempDir cloud;
    Paths::SetAssetsPath(TESSELLUNE_ASSETS_DIR);
    Paths::SetPersistentDataPath(data.path());
    GameSessionOptions options;
    options.cloudFolder = cloud.path();
    GameSession session(options);
    harness.Step(3);

    ASSERT_TRUE(session.services().overlay().isShown()) << "a fresh install asks for consent first";
    ASSERT_TRUE(session.services().overlay().Press(StartScene::kConsentButton));
    harness.StepFor(1.0f);
    ASSERT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_EQ(ShownObjects::Find("Continue Panel"), nullptr) << "nothing to continue yet";
    EXPECT_TRUE(PressableButtons().contains("Play Button"));

    ShownObjects::Tap(harness, "Play Button");
    ASSERT_NE(ShownObjects::Find("Puzzle Settings Panel"), nullptr);
    const std::set<std::string> pressable = PressableButtons();
    for (const char* name : {"Back Button", "Slot 0", "Replace Button", "Size 36", "Size Custom",
                             "Shape Puzzley", "Start Button"}) {
        EXPECT_TRUE(pressable.contains(name)) << name;
    }
    EXPECT_FALSE(pressable.contains("Play Button")) << "the panel covers the main screen";
    GameManager& manager = *GameManager::Instance;
    ASSERT_EQ(manager.nextPuzzleNames.size(), 3U);
    const std::string picture = manager.nextPuzzleNames[1];
    ShownObjects::Tap(harness, "Slot 1");
    ShownObjects::Tap(harness, "Size 36");
    ShownObjects::Tap(harness, "Start Button");
    harness.Step(3);

    // The first puzzle starts without an advert.
    ASSERT_EQ(SceneManager::ActiveScene().name(), "Puzzle");
    EXPECT_EQ(manager.saveData.profile.playerStats.puzzlesStarted, 1);
    EXPECT_EQ(manager.puzzleSettings.puzzleImageName, picture);
    EXPECT_EQ(manager.puzzleSettings.GetPiecesAmount(), 36);
    EXPECT_EQ(manager.saveData.puzzleSave.preChosenPuzzleType, PreChosenPuzzleType::NotPrechosen);

    // Leaving the puzzle: its controller writes the board into the save, then the menu loads.
    ASSERT_NE(PuzzleController::Instance, nullptr);
    harness.StepFor(0.5f);
    PuzzleController::Instance->SavePuzzle();
    SceneManager::LoadScene("MainMenu");
    harness.Step(3);
    ASSERT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    ASSERT_NE(ShownObjects::Find("Continue Panel"), nullptr);
    EXPECT_EQ(MainMenuManager::Instance->continuePiecesAmountText->text(),
              std::to_string(manager.saveData.puzzleSave.GetCompletedPercent()) + "% / 36 Pieces");
}

} // namespace
