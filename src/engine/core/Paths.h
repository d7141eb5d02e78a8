// Where the game keeps its data (the persistent data folder) and where it finds its assets.
#pragma once

#include <filesystem>

class Paths {
public:
    /// $XDG_DATA_HOME/tessellune, else ~/.local/share/tessellune, unless overridden.
    static const std::filesystem::path& PersistentDataPath();
    /// Overrides the data folder (the --data-dir option, tests). The folder is created.
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(const std::filesystem::path& path);
    /// The default data folder from the environment, without creating it.
    static std::filesystem::path DefaultPersistentDataPath();
};
