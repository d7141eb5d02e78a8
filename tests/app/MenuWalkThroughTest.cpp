// A fresh install played through the real scenes and local services, by taps where the state file says
// the buttons are: the consent card, "Play", the puzzle-settings panel's start, the puzzle scene, and
// back to the menu, whose continue panel then offers the puzzle with its progress. Every screen on the
// way names its buttons once each, by what they do.
#include "app/GameSession.h"
#include "app/StartScene.h"
#include "app/StateFileWriter.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuManager.h"
#include "platform/overlay/OverlayPanel.h"
#include "state/GameManager.h"
#include "state/PuzzleController.h"
#include "support/GameHarness.h"
#include "support/ShownObjects.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace {

/// The buttons and switches a press would reach now, by name, as the state file lists them. Every
/// screen of the walk names each of them once, and never by a bare counter such as "Button0".
std::map<std::string, nlohmann::ordered_json> Pressable() {
    std::map<std::string, nlohmann::ordered_json> byName;
    for (const auto& button : StateFileWriter::Buttons()) {
        const std::string name = button["name"].get<std::string>();
        EXPECT_FALSE(std::regex_match(name, std::regex("(Button|GameObject)?[0-9]*"))) << '"' << name << '"';
        EXPECT_TRUE(byName.emplace(name, button["rect"]).second) << name << " is listed twice";
    }
    return byName;
}

std::set<std::string> PressableButtons() {
    std::set<std::string> names;
    for (const auto& [name, rect] : Pressable()) {
        names.insert(name);
    }
    return names;
}

/// Taps the middle of the listed button's window rectangle, as a script reading the file would.
void TapListed(GameHarness& harness, const std::string& name) {
    const auto listed = Pressable();
    const auto it = listed.find(name);
    ASSERT_NE(it, listed.end()) << name << " is not listed";
    const nlohmann::ordered_json& rect = it->second;
    const float left = rect[0];
    const float top = rect[1];
    const float width = rect[2];
    const float height = rect[3];
    harness.input().Tap({left + width * 0.5f, static_cast<float>(Screen::height()) - (top + height * 0.5f)});
    harness.Step();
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
    EXPECT_EQ(PressableButtons(), std::set<std::string>{StartScene::kConsentButtonName});
    TapListed(harness, StartScene::kConsentButtonName);
    harness.StepFor(1.0f);
    ASSERT_EQ(SceneManager::ActiveScene().name(), "MainMenu");
    EXPECT_EQ(ShownObjects::Find("Continue Panel"), nullptr) << "nothing to continue yet";
    EXPECT_TRUE(PressableButtons().contains("Play Button"));

    TapListed(harness, "Play Button");
    ASSERT_NE(ShownObjects::Find("Puzzle Settings Panel"), nullptr);
    const std::set<std::string> pressable = PressableButtons();
    for (const char* name : {"Back Button", "Slot 0", "Replace Button", "Size 36", "Size Custom",
                             "Shape Puzzley", "Rotation Switch", "Start Button"}) {
        EXPECT_TRUE(pressable.contains(name)) << name;
    }
    EXPECT_FALSE(pressable.contains("Play Button")) << "the panel covers the main screen";
    GameManager& manager = *GameManager::Instance;
    ASSERT_EQ(manager.nextPuzzleNames.size(), 3U);
    const std::string picture = manager.nextPuzzleNames[1];
    TapListed(harness, "Size Custom");
    EXPECT_EQ(PressableButtons(), (std::set<std::string>{"Cancel Button", "OK Button"}))
        << "the custom-size card covers the panel";
    TapListed(harness, "Cancel Button");
    TapListed(harness, "Slot 1");
    TapListed(harness, "Size 36");
    TapListed(harness, "Start Button");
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
    EXPECT_EQ(PressableButtons(), (std::set<std::string>{"Continue Panel", "Play Button"}));
    EXPECT_EQ(MainMenuManager::Instance->continuePiecesAmountText->text(),
              std::to_string(manager.saveData.puzzleSave.GetCompletedPercent()) + "% / 36 Pieces");
}

} // namespace
