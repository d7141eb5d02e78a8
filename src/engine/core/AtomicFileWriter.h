// Replaces a file so that a crash or a failed write at any point leaves either the old file or the new
// one complete: the bytes go to a temporary file beside it, reach the disk, and are renamed over it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

class AtomicFileWriter {
public:
    /// Writes all bytes to an open file descriptor; throws std::system_error on failure. Tests pass one
    /// that fails part-way.
    using WriteFunction = std::function<void(int fd, std::span<const std::uint8_t> bytes)>;

    /// The steps of one write, in order; a StepHook is called just before each.
    enum class Step {
        Write,      ///< the temporary file is open and empty
        Flush,      ///< the bytes are written, not yet on the disk
        KeepBackup, ///< the temporary file is complete; the old file is about to become the backup
        Replace,    ///< the temporary file is about to be renamed over the file
    };
    /// Tests stop a write at a step by throwing (a failure) or by ending the process (a crash).
    using StepHook = std::function<void(Step)>;

    AtomicFileWriter() = default;
    explicit AtomicFileWriter(WriteFunction write, StepHook beforeStep = {})
        : write_(std::move(write)), beforeStep_(std::move(beforeStep)) {}

    /// Writes `bytes` as the new content of `path`. With a `backup` path, an existing file at `path` is
    /// first renamed to `backup` (replacing it). A leftover temporary file is removed first and the new
    /// one is created afresh, never through a link. Throws std::system_error; on failure the temporary
    /// file is removed and the old content stays at `path` (or at `backup`, if only the last rename
    /// failed).
    void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
               const std::filesystem::path* backup = nullptr) const;

    /// The temporary file used for `path`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    /// The default WriteFunction: write(2) until every byte is written.
    static void WriteAll(int fd, std::span<const std::uint8_t> bytes);

private:
    void Before(Step step) const {
        if (beforeStep_) {
            beforeStep_(step);
        }
    }

    WriteFunction write_;
    StepHook beforeStep_;
};
