// Finds the game's assets folder: next to the binary when unpacked, under the prefix's share/ when
// installed, else the source tree's folder the build was made from.
#pragma once

#include <filesystem>

class AssetLocator {
public:
    /// "assets" beside the executable if it exists, else ../share/tessellune from the executable's
    /// folder (an installed game), else the folder compiled in, else "assets".
    static std::filesystem::path Find(const std::filesystem::path& executable);
    /// The running executable (from /proc/self/exe; argv0 when that cannot be read).
    static std::filesystem::path Executable(const char* argv0);
};
