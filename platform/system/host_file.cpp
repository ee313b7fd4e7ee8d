/*
 * Opens, reads, writes, locks and replaces files on the host, and turns failed calls into
 * FileError. Creating, writing, syncing, renaming and removing ask one shared hook first, through
 * Announce. A HostFile owns a descriptor and, once readOften has found the file on a local disk,
 * perhaps a map of it; reads that the map cannot serve go to the descriptor. Record locks and
 * whole-file locks both hang on that descriptor. ReplaceHostFile combines these steps, and their
 * order is what keeps the old file intact until the new one is complete.
 */
#include "platform/system/host_file.h"

#include "platform/system/charset.h"

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace kv {
namespace {

// One hook for the whole process, read without a lock, so it must be set while no other thread
// works on files.
FileFaultHook faultHook;

// The default argument takes errno at the moment of the call, so call this directly after the
// failed operation, before anything else can change errno.
[[noreturn]] void Fail(const HostPath& path, const char* action, int error = errno) {
    throw FileError(path, Format("cannot be %s: %s", action, std::strerror(error)));
}

// Runs before the real call, so an error from the hook leaves the disk as it was and looks to the
// caller like a failure of the host.
void Announce(FileOperation operation, const HostPath& path, const char* action) {
    if (const int error = faultHook ? faultHook(operation, path) : 0)
        Fail(path, action, error);
}

struct flock LockRange(int type, std::int64_t offset, std::int64_t length) {
    // The fields not named become zero. The F_OFD commands require that of l_pid.
    return {.l_type = static_cast<short>(type), .l_whence = SEEK_SET, .l_start = offset, .l_len = length};
}

} // namespace

// what() becomes, for example, "A.DAT cannot be opened: Permission denied.", while problem() keeps
// the part without the name and the full stop. A name that cannot be converted is replaced by "A
// file".
FileError::FileError(const HostPath& path, std::string_view problem)
    : std::runtime_error(FromUtf8(path.filename().string()).value_or("A file") + " " + std::string(problem) +
                         "."),
      path_(path), problem_(problem) {}

void SetFileFaultHook(FileFaultHook hook) {
    faultHook = std::move(hook);
}

HostFile::HostFile(HostPath path, Mode mode) : path_(std::move(path)) {
    if (mode == Mode::Create)
        Announce(FileOperation::Create, path_, "created");
    if (mode != Mode::Read)
        descriptor_ =
            open(path_.c_str(), O_RDWR | O_CLOEXEC | (mode == Mode::Create ? O_CREAT | O_TRUNC : 0), 0666);
    // An update falls back to reading only when writing is what was refused. Other errors, such as
    // a missing file, keep their errno for the Fail below.
    if (mode == Mode::Read || (mode == Mode::Update && !isOpen() && (errno == EACCES || errno == EROFS))) {
        descriptor_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        readOnly_ = true;
    }
    if (!isOpen())
        Fail(path_, mode == Mode::Create ? "created" : "opened");
}

// The members start at their defaults, so the swap leaves the other object as a closed file
// without a map or locks.
HostFile::HostFile(HostFile&& other) noexcept {
    *this = std::move(other);
}

// Everything is swapped, so the file held here before moves into the other object and stays open,
// with its locks, until that one is destroyed. A new member has to be added to this list, or it
// would stay behind with the wrong descriptor.
HostFile& HostFile::operator=(HostFile&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    std::swap(disk_, other.disk_);
    std::swap(mappable_, other.mappable_);
    std::swap(map_, other.map_);
    std::swap(reserved_, other.reserved_);
    std::swap(safe_, other.safe_);
    std::swap(readOnly_, other.readOnly_);
    std::swap(private_, other.private_);
    std::swap(whole_, other.whole_);
    return *this;
}

HostFile::~HostFile() {
    unmap();
    if (isOpen())
        close(descriptor_);
}

std::int64_t HostFile::size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0)
        Fail(path_, "read");
    return status.st_size;
}

bool HostFile::wasReplaced() const {
    struct stat opened {};
    struct stat named {};
    // A rename over the path leaves the descriptor on the old file, so the inode behind the
    // descriptor is compared with the one behind the name.
    return fstat(descriptor_, &opened) != 0 || stat(path_.c_str(), &named) != 0 ||
           opened.st_ino != named.st_ino;
}

std::size_t HostFile::readSome(std::int64_t offset, std::span<char> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // pread may deliver less than was asked for, so the loop goes on until the span is full or
        // the file ends. It does not move a file position.
        const ssize_t count = pread(descriptor_, &bytes[done], bytes.size() - done, offset + done);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            Fail(path_, "read");
        // An interrupted call returned -1, which counts as no progress and is repeated.
        done += std::max<ssize_t>(count, 0);
    }
    return done;
}

void HostFile::read(std::int64_t offset, std::span<char> bytes) const {
    // The caller knows from the format that these bytes must exist, so a short read is damage and
    // not merely the end.
    if (readSome(offset, bytes) != bytes.size())
        throw FileDamage(path_, "is damaged: it ends too early");
}

std::string HostFile::readAll() const {
    std::string bytes(size(), '\0');
    // The file may have shrunk since its size was taken; the string is cut to what was really
    // read.
    bytes.resize(readSome(0, bytes));
    return bytes;
}

void HostFile::readOften(std::int64_t offset, std::span<char> bytes) const {
    // A failed copy may have filled part of the span. read() fills it again from the start, and
    // reports the real error if there is one.
    if (!readMapped(offset, bytes))
        read(offset, bytes);
}

namespace {

/// Only there is a map as fresh as a read, whoever writes. Elsewhere it may hold what a server sent earlier.
bool IsLocal(int descriptor) {
    struct statfs system {};
    if (fstatfs(descriptor, &system) != 0)
        return false;
    // File systems that are not listed count as remote, which costs speed but still reads
    // correctly.
    switch (system.f_type) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC: return true;
    default: return false;
    }
}

// A file that another program cuts short under the map faults on the next read of what it cut off. The
// read then fails instead, and the file is read as any other. The library is loaded with the program, so
// its few bytes of thread storage can be reached directly, as every read does.
[[gnu::tls_model("initial-exec")]] thread_local sigjmp_buf* volatile mappedReadEscape = nullptr;
struct sigaction otherBusHandler {};

void OnBusError(int signal, siginfo_t* /*info*/, void* /*context*/) {
    // The signal arrives on the thread that faulted, so its own pointer tells whether the fault
    // came from CopyMapped.
    if (mappedReadEscape != nullptr)
        siglongjmp(*mappedReadEscape, 1);
    // Not ours: the faulting read runs again, under the handler that was there before.
    sigaction(signal, &otherBusHandler, nullptr);
}

bool CopyMapped(char* to, const char* from, std::size_t size) {
    static const bool installed = [] {
        struct sigaction handler {};
        handler.sa_sigaction = OnBusError;
        // The handler is left by a jump that does not restore the signal mask. Without SA_NODEFER,
        // SIGBUS would stay blocked after the first fault, and the next one would end the program.
        handler.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&handler.sa_mask);
        return sigaction(SIGBUS, &handler, &otherBusHandler) == 0;
    }();
    if (!installed)
        return false;
    sigjmp_buf escape;
    // Returns 0 when called, and 1 when the handler jumps back here after a fault. Part of the
    // destination may have been written by then.
    if (sigsetjmp(escape, 0) != 0) { // Nothing between here and the copy needs unwinding.
        mappedReadEscape = nullptr;
        return false;
    }
    // Set only once the buffer is filled in, and cleared before this function returns, because the
    // buffer lives in its frame. The fences keep the compiler from moving the copy outside that
    // span.
    mappedReadEscape = &escape;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, size);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    mappedReadEscape = nullptr;
    return true;
}

} // namespace

bool HostFile::isLocal() const {
    if (disk_ == Disk::Unknown)
        disk_ = IsLocal(descriptor_) ? Disk::Local : Disk::Remote;
    return disk_ == Disk::Local;
}

// False is no error; it sends the caller to read().
bool HostFile::readMapped(std::int64_t offset, std::span<char> bytes) const {
    if (!mappable_ || !isLocal() || offset < 0)
        return false;
    const std::size_t end = static_cast<std::size_t>(offset) + bytes.size();
    // Below safe_ no call to the host is needed, which is where the speed comes from. Beyond it
    // the size is asked for again.
    if (end > safe_) {
        // The file may have grown into the map, which leaves room for that.
        const std::int64_t length = size();
        if (end > static_cast<std::size_t>(length))
            return false;
        if (static_cast<std::size_t>(length) > reserved_) {
            unmap();
            // A file of 3 MiB reserves 2 * 3 + 1 = 7 MiB of addresses, so it can grow to 7 MiB
            // before a new map is needed. Addresses beyond the file's end must not be touched, and
            // safe_ sees to that.
            const std::size_t reserve = 2 * static_cast<std::size_t>(length) + (std::size_t{1} << 20);
            void* map = mmap(nullptr, reserve, PROT_READ, MAP_SHARED, descriptor_, 0);
            if (map == MAP_FAILED) {
                mappable_ = false;
                return false;
            }
            map_ = static_cast<const char*>(map);
            reserved_ = reserve;
        }
        safe_ = static_cast<std::size_t>(length);
    }
    if (!CopyMapped(bytes.data(), map_ + offset, bytes.size())) {
        // The file was cut short under the map. This object gives up mapping for good and uses
        // plain reads from now on.
        unmap();
        mappable_ = false;
        return false;
    }
    // A file cut short inside a page of the map reads as NULs up to the page's end, without a fault. The
    // callers' reads end in a byte that is never NUL in a sound file, so only such a read asks the size.
    if (!bytes.empty() && bytes.back() == '\0') {
        const std::int64_t length = size();
        if (end > static_cast<std::size_t>(length)) {
            // The map remains usable for what is left, and a later read beyond this point asks for
            // the size again.
            safe_ = std::min(safe_, static_cast<std::size_t>(length));
            return false;
        }
    }
    return true;
}

void HostFile::unmap() const noexcept {
    if (map_ != nullptr)
        munmap(const_cast<char*>(map_), reserved_);
    map_ = nullptr;
    reserved_ = safe_ = 0;
}

void HostFile::write(std::int64_t offset, std::string_view bytes) {
    Announce(FileOperation::Write, path_, "written");
    // Checked here so that the message speaks of permission; the host would complain of a bad
    // descriptor.
    if (readOnly_)
        Fail(path_, "written", EACCES);
    // A call may write only part, so offset and remaining bytes advance together. If a later call
    // fails, the earlier part stays in the file.
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (count < 0 && errno != EINTR)
            Fail(path_, "written");
        offset += std::max<ssize_t>(count, 0);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
}

void HostFile::truncate(std::int64_t size) {
    Announce(FileOperation::Write, path_, "written");
    if (readOnly_)
        Fail(path_, "written", EACCES);
    while (ftruncate(descriptor_, size) != 0) {
        if (errno != EINTR)
            Fail(path_, "written");
    }
    // Mapped reads must stop at the new end at once, or they would fault or see NULs. The map
    // itself stays.
    safe_ = std::min(safe_, static_cast<std::size_t>(size));
}

// Also works on a descriptor opened for reading, which SyncHostPath relies on.
void HostFile::sync() {
    Announce(FileOperation::Sync, path_, "written");
    // Some network file systems cannot sync a directory, and say so with EINVAL.
    if (fdatasync(descriptor_) != 0 && errno != EINVAL)
        Fail(path_, "written");
}

void HostFile::setPermissions(std::filesystem::perms permissions) {
    // A file system without permissions refuses this, and does not need it.
    fchmod(descriptor_, static_cast<mode_t>(permissions));
}

int HostFile::lockAs(Lock lock) const {
    // The host grants a write lock only on a descriptor open for writing. A file that is read-only
    // therefore takes a shared lock, which still keeps writers out.
    return lock == Lock::Shared || readOnly_ ? F_RDLCK : F_WRLCK;
}

bool HostFile::tryLock(Lock lock, std::int64_t offset, std::int64_t length) {
    if (private_)
        return true;
    struct flock range = LockRange(lockAs(lock), offset, length);
    // F_OFD locks belong to the open file. Two HostFile objects in one process therefore exclude
    // each other, and closing one does not drop the other's locks, as it would with ordinary
    // record locks.
    if (fcntl(descriptor_, F_OFD_SETLK, &range) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        Fail(path_, "locked");
    return false;
}

void HostFile::waitForLock(Lock lock, std::int64_t offset, std::int64_t length) {
    if (private_)
        return;
    struct flock range = LockRange(lockAs(lock), offset, length);
    // Waits without a limit, and the host does not detect deadlocks between such locks, so callers
    // that take several need a fixed order.
    while (fcntl(descriptor_, F_OFD_SETLKW, &range) != 0) {
        if (errno != EINTR)
            Fail(path_, "locked");
    }
}

void HostFile::unlock(std::int64_t offset, std::int64_t length) const noexcept {
    if (private_)
        return;
    struct flock range = LockRange(F_UNLCK, offset, length);
    fcntl(descriptor_, F_OFD_SETLK, &range);
}

bool HostFile::isLockedByOthers(std::int64_t offset, std::int64_t length) const {
    if (private_)
        return false;
    // A write lock conflicts with shared and exclusive locks alike, so asking about one finds
    // both. Locks of this object do not count, and nothing is taken.
    struct flock range = LockRange(F_WRLCK, offset, length);
    return fcntl(descriptor_, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool HostFile::tryLockWhole(Lock lock) {
    // Nothing is locked in this case and whole_ stays None, so unlockWhole has nothing to undo.
    if (private_ || !isLocal())
        return true;
    const bool exclusive = lock == Lock::Exclusive && !readOnly_;
    // Changing between shared and exclusive is not one step: the host drops the old lock before it
    // tries for the new one. If that fails, the old lock has to be asked for again.
    if (flock(descriptor_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            Fail(path_, "locked");
        // A lock that could not be changed may be gone.
        if (whole_ != Whole::None &&
            flock(descriptor_, (whole_ == Whole::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
            whole_ = Whole::None;
        return false;
    }
    whole_ = exclusive ? Whole::Exclusive : Whole::Shared;
    return true;
}

void HostFile::unlockWhole() noexcept {
    if (whole_ != Whole::None)
        flock(descriptor_, LOCK_UN);
    whole_ = Whole::None;
}

bool HostFile::isWholeLockedByOthers() {
    // Holding the exclusive lock already proves that nobody else has one.
    if (private_ || !isLocal() || whole_ == Whole::Exclusive)
        return false;
    const Whole held = whole_;
    // The exclusive lock is granted only if no other open file has a lock, so the attempt is
    // itself the question. A shared lock held before can be lost in it, and whole_ must then say
    // so.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (held == Whole::Shared && flock(descriptor_, LOCK_SH | LOCK_NB) != 0)
            whole_ = Whole::None;
        return true;
    }
    flock(descriptor_, held == Whole::Shared ? LOCK_SH : LOCK_UN);
    return false;
}

void RenameHostFile(const HostPath& from, const HostPath& to) {
    Announce(FileOperation::Rename, to, "replaced");
    // Replaces the target in one step: others find either the old file or the new one. Both paths
    // must lie on the same file system.
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail(to, "replaced");
}

void RemoveHostFile(const HostPath& path) {
    Announce(FileOperation::Remove, path, "deleted");
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail(path, "deleted");
}

void SyncHostPath(const HostPath& path) {
    // A directory can be opened for reading and synced like a file, so both take this path.
    if (HostPermissions(path))
        HostFile(path, HostFile::Mode::Read).sync();
}

void ReplaceHostFile(const HostPath& path, std::string_view bytes,
                     std::optional<std::filesystem::perms> permissions) {
    // The draft lies beside the target, so that the rename stays within one file system. Process
    // 42 writes "A.INI.42.NEW" for "A.INI", which keeps the drafts of different processes apart.
    const HostPath draft = path.string() + Format(".%d.NEW", getpid());
    try {
        HostFile file(draft, HostFile::Mode::Create);
        // Set before the first byte is written, so the contents are not readable under wider
        // permissions in between. A new file without given ones keeps its creation mode.
        if (const auto wanted = permissions ? permissions : HostPermissions(path))
            file.setPermissions(*wanted);
        file.write(0, bytes);
        // Must precede the rename, or a power cut could leave the final name on a file whose bytes
        // never arrived.
        file.sync();
        RenameHostFile(draft, path);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    // The rename itself is lasting only once the directory has been synced.
    SyncHostPath(path.parent_path());
}

bool HostFileExists(const HostPath& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::filesystem::perms> HostPermissions(const HostPath& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Also serves as the test for existence, for files and directories alike.
    return error ? std::nullopt : std::optional(status.permissions());
}

} // namespace kv
