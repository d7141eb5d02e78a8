// The game's start and end. A missing display falls back to the offscreen driver (SdlVideoSetup),
// and a machine where no GL window can be made at all runs headless, each with a log line.
#include "app/GameRunner.h"

#include "app/AssetLocator.h"
#include "app/GameSession.h"
#include "app/PuzzleLaunch.h"
#include "app/Screenshot.h"
#include "app/StateFileWriter.h"
#include "app/WindowControls.h"
#include "app/WindowSettings.h"
#include "catalogue/SpriteCatalogueLoader.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/TextRasterizer.h"
#include "platform/browser/DesktopUrlOpener.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
constexpr int kTargetFrameRate = 60;
constexpr int kRuntimeFailure = 1;

struct ChosenBackend {
    std::unique_ptr<Backend> backend;
    Renderer* renderer = nullptr;
    /// The desktop window, when there is one.
    SdlBackend* window = nullptr;
    /// No window could be opened, so frames are not drawn.
    bool fellBackToHeadless = false;
};

/// The window as the player left it, unless the command line names a size.
WindowSettings StartWindow(const GameOptions& options) {
    WindowSettings start{options.windowWidth, options.windowHeight, false};
    if (!options.windowSizeGiven) {
        if (auto saved = WindowSettings::Load(WindowSettings::FileIn(Paths::PersistentDataPath()))) {
            start = *saved;
        }
    }
    return start;
}

ChosenBackend ChooseBackend(const GameOptions& options) {
    ChosenBackend chosen;
    if (!options.headless) {
        const WindowSettings start = StartWindow(options);
        SdlBackendOptions sdl;
        sdl.title = Application::productName();
        sdl.width = start.width;
        sdl.height = start.height;
        sdl.fullScreen = start.fullScreen;
        sdl.iconFile = (Paths::AssetsPath() / "icons" / "tessellune-128.png").string();
        if (auto window = SdlBackend::Create(sdl)) {
            chosen.window = window.get();
            if (auto text = std::make_shared<SdlTextRasterizer>(); text->ready()) {
                TextRasterizer::SetCurrent(std::move(text));
            }
            chosen.renderer = &window->renderer();
            chosen.backend = std::move(window);
            return chosen;
        }
        Log::Warning("No window can be opened, running headless");
        chosen.fellBackToHeadless = true;
    }
    auto headless = std::make_unique<HeadlessBackend>(options.windowWidth, options.windowHeight);
    headless->SetGameRun(true);
    chosen.renderer = &headless->renderer();
    chosen.backend = std::move(headless);
    return chosen;
}
/// Whether the catalogue lists a built-in picture of that name (read from the list, nothing decoded).
bool IsCataloguePicture(const std::string& name) {
    SpriteCatalogueLoader reader(SpriteCatalogueLoader::DefaultFile());
    if (!reader.Read()) {
        return false;
    }
    const std::vector<std::string>& names = reader.BuiltInNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

GameSessionOptions SessionOptions(const GameOptions& options) {
    GameSessionOptions session;
    if (options.cloudDir) {
        session.cloudFolder = *options.cloudDir;
    }
    return session;
}
} // namespace

int GameRunner::Run(const GameOptions& options, const char* argv0) {
    Paths::SetAssetsPath(AssetLocator::Find(AssetLocator::Executable(argv0)));
    if (options.dataDir) {
        Paths::SetPersistentDataPath(*options.dataDir);
    }
    Log::KeepOn(options.log);
    // A refused command line prints its one line and nothing else.
    if (options.puzzle && !IsCataloguePicture(*options.puzzle)) {
        std::fprintf(stderr, "tessellune: --puzzle: no picture named '%s' in the catalogue\n",
                     options.puzzle->c_str());
        return CommandLine::kUsageError;
    }
    Log::Info("Assets in " + Paths::AssetsPath().string());
    Application::SetTargetFrameRate(kTargetFrameRate);
    DesktopUrlOpener::Install();

    ChosenBackend chosen = ChooseBackend(options);
    auto session = std::make_unique<GameSession>(SessionOptions(options));
    if (options.puzzle || options.continuePuzzle) {
        PuzzleLaunch::Request request;
        if (options.puzzle) {
            PuzzleSettings settings;
            settings.puzzleImageName = *options.puzzle;
            settings.puzzleSize = {static_cast<float>(options.puzzleColumns),
                                   static_cast<float>(options.puzzleRows)};
            settings.connectorType = options.connector;
            settings.isRotatablePieces = options.rotate;
            request.newPuzzle = settings;
        }
        request.seed = options.seed;
        PuzzleLaunch::Create(std::move(request));
    }
    if (options.stateFile) {
        StateFileWriter::Create(*options.stateFile);
    }

    WindowControls::Create();

    Engine engine(*chosen.backend);
    engine.Run(options.frames);
    if (!Application::isQuitRequested()) {
        Application::RaiseQuit(); // the frame count ran out: components still hear about the end
    }
    // A player's window is remembered; a run limited to a number of frames is a script's.
    if (chosen.window != nullptr && options.frames == 0) {
        WindowSettings{chosen.window->windowedWidth(), chosen.window->windowedHeight(), Screen::fullScreen()}
            .Save(WindowSettings::FileIn(Paths::PersistentDataPath()));
    }

    int status = 0;
    if (options.screenshot && chosen.fellBackToHeadless) {
        // A headless frame holds only the clear colour: a picture of it would pass for a real one.
        std::fprintf(stderr, "tessellune: no screenshot: no window could be opened to draw in\n");
        status = kRuntimeFailure;
    } else if (options.screenshot) {
        if (ImageStatus saved = Screenshot::Save(*chosen.renderer, *options.screenshot); !saved) {
            std::fprintf(stderr, "tessellune: cannot write the screenshot: %s\n", saved.error.c_str());
            status = kRuntimeFailure;
        }
    }
    // Scene objects hold textures and sounds of the backend and use the services: they go first.
    session.reset();
    TextRasterizer::SetCurrent(nullptr);
    chosen.backend.reset();
    Audio::Reset();
    return status;
}
