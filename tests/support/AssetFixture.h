// Test helpers for asset loading: a temporary folder that is removed afterwards, and captured log lines.
#pragma once

#include "engine/core/Log.h"
#include "support/LogCapture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

/// A fresh folder under the system's temporary folder, deleted with everything in it at the end.
class TempAssetFolder {
public:
    TempAssetFolder() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tessellune-") + (info ? info->name() : "test") + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempAssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Writes text (or bytes) to a file below the folder, creating its folders.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& content) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << content;
        return file;
    }

private:
    std::filesystem::path path_;
};
