// A font asset: the file a rasteriser opens, at whatever pixel size a label asks for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class Font {
public:
    explicit Font(std::filesystem::path file) : file_(std::move(file)), name_(file_.stem().string()) {}

    /// A font file below the assets folder's "fonts" folder, e.g. Font::FromAssets("Inter-Regular.otf").
    static std::shared_ptr<Font> FromAssets(const std::string& fileName);
    /// The game's text font (Inter Regular), shared for the run.
    static const std::shared_ptr<Font>& Default();

    const std::filesystem::path& file() const { return file_; }
    const std::string& name() const { return name_; }

private:
    std::filesystem::path file_;
    std::string name_;
};
