// Temporary file, fsync, rename, fsync of the folder.
#include "engine/core/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Write puts the new bytes in a temporary file, forces them to disk and only then renames that
// file over the target, so the name never points at half-written content. Each failing step
// throws, and the handler in Write removes the temporary file. This helper reads errno, so it must
// be called directly after the failing call.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice, and the number may by then belong to another
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now, so that a failing close (a late write error) is reported.
    int Close() {
        const int result = ::close(fd_);
        // Marks the descriptor as gone so that the destructor does not close it again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Makes the rename itself durable: the folder's entry list reaches the disk.
void SyncFolder(const fs::path& folder) {
    // A bare name such as "save.dat" has an empty parent path, which stands for the current
    // folder.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace

fs::path AtomicFileWriter::TemporaryPath(const fs::path& path) {
    fs::path temporary = path;
    // Appends rather than replacing the extension: "save.dat" becomes "save.dat.tmp". Staying in
    // the same folder keeps the rename within one file system.
    temporary += ".tmp";
    return temporary;
}

void AtomicFileWriter::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same span is tried again.
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "Cannot write the file");
        }
        // write may accept only part: if it takes 4 of 10 bytes, the next pass offers the
        // remaining 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void AtomicFileWriter::Write(const fs::path& path, std::span<const std::uint8_t> bytes,
                             const fs::path* backup) const {
    const fs::path temporary = TemporaryPath(path);
    // A leftover of an interrupted save, or a link planted there: removed (a link itself, never its
    // target), and the new file is created exclusively, so no other file can receive the bytes.
    std::error_code removeError;
    fs::remove(temporary, removeError);
    if (removeError) {
        throw std::system_error(removeError, "Cannot remove the old " + temporary.string());
    }
    try {
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            ThrowErrno("Cannot create", temporary);
        }
        Before(Step::Write);
        (write_ ? write_ : WriteAll)(file.get(), bytes);
        Before(Step::Flush);
        if (::fsync(file.get()) != 0) {
            ThrowErrno("Cannot flush", temporary);
        }
        if (file.Close() != 0) {
            ThrowErrno("Cannot close", temporary);
        }
        if (backup != nullptr && fs::exists(path)) {
            Before(Step::KeepBackup);
            fs::rename(path, *backup);
        }
        Before(Step::Replace);
        fs::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    SyncFolder(path.parent_path());
}
