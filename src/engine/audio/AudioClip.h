// A sound loaded once through the audio device and shared by every source that plays it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class AudioClip {
public:
    /// The clip for a file, loading it on first use; a relative path is looked up in the assets
    /// folder. Long clips flagged as music are streamed. A file that cannot be loaded gives a clip
    /// that plays nothing (and a log line).
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, bool isMusic = false);

    AudioClip(std::filesystem::path path, bool isMusic, int handle, int generation);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file name without its extension ("click").
    std::string name() const { return path_.stem().string(); }
    const std::filesystem::path& path() const { return path_; }
    bool isMusic() const { return isMusic_; }
    bool isLoaded() const { return handle_ != 0; }
    int handle() const { return handle_; }
    int deviceGeneration() const { return generation_; }

private:
    std::filesystem::path path_;
    bool isMusic_;
    int handle_;
    int generation_;
};
