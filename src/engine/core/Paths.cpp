// Data and asset folders.
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace {
// Chooses the data folder on first use and keeps both folder paths for the whole process. An empty
// g_dataPath means nothing is chosen yet: the first read then takes the environment default and
// creates it, while an earlier override skips that lookup.
std::filesystem::path g_dataPath;
std::filesystem::path g_assetsPath = "assets";

void CreateFolder(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw, so a failure is only logged and the path stays in
    // use. An existing folder is not an error.
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("Cannot create the data folder " + path.string() + ": " + error.message());
    }
}
} // namespace

std::filesystem::path Paths::DefaultPersistentDataPath() {
    // An empty variable counts as unset; joining it would give a path relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "tessellune";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tessellune";
    }
    return std::filesystem::current_path() / "tessellune-data";
}

const std::filesystem::path& Paths::PersistentDataPath() {
    if (g_dataPath.empty()) {
        g_dataPath = DefaultPersistentDataPath();
        CreateFolder(g_dataPath);
    }
    return g_dataPath;
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
    g_dataPath = path;
    CreateFolder(g_dataPath);
}

const std::filesystem::path& Paths::AssetsPath() {
    return g_assetsPath;
}
void Paths::SetAssetsPath(const std::filesystem::path& path) {
    g_assetsPath = path;
}
