// The first scene of a run: a title card while the game manager loads the save and, on a first
// launch, the question that stands for the age gate until the menu's own one exists. Once consent is
// given the game manager starts the services and moves on to the main menu.
#pragma once

#include <string>

class GameContent;
class LocalServices;
class Scene;

class StartScene {
public:
    static constexpr const char* kName = "Start";
    static constexpr const char* kConsentButton = "Let's play";
    /// The consent button's object name, which scripts find it by in the state file.
    static constexpr const char* kConsentButtonName = "Consent Button";

    /// Builds the scene on the run's services and content, which must outlive it.
    static void Build(Scene& scene, LocalServices& services, GameContent& content);
};
