// One private folder per fuzzing process for the targets that read real files, emptied between inputs.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

class FuzzScratchFolder {
public:
    explicit FuzzScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("tessellune-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~FuzzScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzScratchFolder(const FuzzScratchFolder&) = delete;
    FuzzScratchFolder& operator=(const FuzzScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Removes whatever the last input left behind.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    std::filesystem::path path_;
};
