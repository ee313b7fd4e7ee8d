// Every byte that Korvane stores goes through this interface, so that tests can fail or kill the
// program at any write. For use inside platform/: failures are thrown, and caught at its edge.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

using HostPath = std::filesystem::path;

/// what() is a sentence for the user that names the file.
class FileError : public std::runtime_error {
public:
    FileError(const HostPath& path, std::string_view problem);
    const HostPath& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    HostPath path_;
    std::string problem_;
};

/// A file whose bytes are not what its format, or the files beside it, require.
class FileDamage : public FileError {
public:
    using FileError::FileError;
};

enum class FileOperation { Create, Write, Sync, Rename, Remove };

/// Runs before every operation that changes the disk; answers 0 to let it pass or an errno to fail it.
using FileFaultHook = std::function<int(FileOperation, const HostPath&)>;
void SetFileFaultHook(FileFaultHook hook);

class HostFile {
public:
    enum class Mode {
        Read,
        Update, ///< A file that may only be read still opens; writing to it fails.
        Create, ///< Empties a file that exists.
    };
    enum class Lock { Shared, Exclusive };

    HostFile() = default;
    HostFile(HostPath path, Mode mode);
    HostFile(HostFile&& other) noexcept;
    HostFile& operator=(HostFile&& other) noexcept;
    ~HostFile();

    bool isOpen() const { return descriptor_ >= 0; }
    bool isReadOnly() const { return readOnly_; }
    const HostPath& path() const { return path_; }
    std::int64_t size() const;
    /// True once the path leads to another file, or to none.
    bool wasReplaced() const;

    /// Reads fewer bytes only at the end of the file.
    std::size_t readSome(std::int64_t offset, std::span<char> bytes) const;
    void read(std::int64_t offset, std::span<char> bytes) const;
    /// As read(), but on a local disk through a map of the file, which spares a call to the host for each
    /// read of a file that is read often. The kernel shows another process's writes in the map at once.
    /// The bytes that a file cut short has lost read as NUL there, so a read whose last byte is NUL asks
    /// the host for the size: the callers end their reads on a byte that is never NUL in a sound file.
    void readOften(std::int64_t offset, std::span<char> bytes) const;
    std::string readAll() const;
    void write(std::int64_t offset, std::string_view bytes);
    /// Cuts off whatever lies beyond the size. For the tests it counts as a write.
    void truncate(std::int64_t size);
    void sync();
    void setPermissions(std::filesystem::perms permissions);

    /// For a file that nobody else knows yet, such as a draft: its locks could stand in nobody's way, so
    /// they are taken without asking the host.
    void keepPrivate() { private_ = true; }
    bool isPrivate() const { return private_; }
    /// Locks belong to this object, not to the process, and die with it.
    bool tryLock(Lock lock, std::int64_t offset, std::int64_t length);
    void waitForLock(Lock lock, std::int64_t offset, std::int64_t length);
    void unlock(std::int64_t offset, std::int64_t length) const noexcept;
    bool isLockedByOthers(std::int64_t offset, std::int64_t length) const;
    /// A lock on the whole file, as some programs take one on each file that they have open: shared, or
    /// exclusive while one has it alone. Only on a local disk: elsewhere the host makes it a lock on every
    /// byte, which would stand in the way of the record locks.
    bool tryLockWhole(Lock lock);
    void unlockWhole() noexcept;
    /// Takes the lock exclusively for a moment, and then has it as before.
    bool isWholeLockedByOthers();

private:
    int lockAs(Lock lock) const;
    bool isLocal() const;
    bool readMapped(std::int64_t offset, std::span<char> bytes) const;
    void unmap() const noexcept;

    HostPath path_;
    int descriptor_ = -1;
    bool readOnly_ = false;
    bool private_ = false;
    enum class Whole { None, Shared, Exclusive };
    Whole whole_ = Whole::None;

    enum class Disk { Unknown, Local, Remote };
    mutable Disk disk_ = Disk::Unknown;
    /// False once a map of the file could not be made or read, on a local disk too.
    mutable bool mappable_ = true;
    mutable const char* map_ = nullptr;
    mutable std::size_t reserved_ = 0; ///< The length of the map.
    mutable std::size_t safe_ = 0;     ///< The bytes of the map that lie within the file.
};

void RenameHostFile(const HostPath& from, const HostPath& to);
/// A file that is not there is no error.
void RemoveHostFile(const HostPath& path);
/// Makes a file's bytes, or a directory's names, survive a power cut. One that has gone is no error.
void SyncHostPath(const HostPath& path);
/// Writes anew, syncs and renames. Without permissions the file keeps those it had.
void ReplaceHostFile(const HostPath& path, std::string_view bytes,
                     std::optional<std::filesystem::perms> permissions = {});
bool HostFileExists(const HostPath& path);
/// Nothing when there is no such file.
std::optional<std::filesystem::perms> HostPermissions(const HostPath& path);

} // namespace kv
