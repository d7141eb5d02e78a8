// One run of the game on a backend that already exists: the content, the local services, the
// scenes, and the start scene loaded. Ending the session ends the scenes before the services they use.
#pragma once

#include "app/GameContent.h"
#include "app/LocalServices.h"

#include <filesystem>

struct GameSessionOptions {
    /// Empty: the default folder beside the data folder.
    std::filesystem::path cloudFolder;
    DemoAdSettings ads = DemoAdSettings::Load(DefaultAdSettingsFile());

    static std::filesystem::path DefaultAdSettingsFile();
};

class GameSession {
public:
    explicit GameSession(const GameSessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    LocalServices& services() { return services_; }
    GameContent& content() { return content_; }

private:
    static LocalServicesOptions ServicesOptions(const GameSessionOptions& options);

    GameContent content_;
    LocalServices services_;
};
