// Asset folder search.
#include "app/AssetLocator.h"

#include <system_error>

#ifndef TESSELLUNE_ASSETS_DIR
// Used when the build defines no folder; being relative, it is resolved against the working
// directory.
#define TESSELLUNE_ASSETS_DIR "assets"
#endif

std::filesystem::path AssetLocator::Find(const std::filesystem::path& executable) {
    std::error_code ec;
    if (!executable.empty()) {
        // The overloads taking an error code return false for a missing or unreadable path instead
        // of throwing, so the search moves on.
        const std::filesystem::path beside = executable.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) {
            return beside;
        }
        // Installed under a prefix: PREFIX/bin/tessellune and PREFIX/share/tessellune.
        const std::filesystem::path installed =
            executable.parent_path().parent_path() / "share" / "tessellune";
        // For /usr/bin/tessellune this tests /usr/share/tessellune/config; a share folder without
        // config is passed over.
        if (std::filesystem::is_directory(installed / "config", ec)) {
            return installed;
        }
    }
    const std::filesystem::path built = TESSELLUNE_ASSETS_DIR;
    if (std::filesystem::is_directory(built, ec)) {
        return built;
    }
    return "assets";
}

std::filesystem::path AssetLocator::Executable(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) {
        return self;
    }
    // An empty result makes Find skip both places that depend on the executable.
    return argv0 != nullptr ? std::filesystem::absolute(argv0, ec) : std::filesystem::path();
}
