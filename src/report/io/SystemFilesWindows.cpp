/*
 * Carries out POSIX-named file calls on Windows' wide-character API. UTF-8 names are made wide on
 * the way in, a descriptor is a Windows handle narrowed to an int, and Windows' last error becomes
 * errno on the way out. Folders opened with O_DIRECTORY are also entered in a shared table under a
 * mutex, with their name and lock; the *at calls and fdopendir look the name up there, flock takes
 * the lock there, and close removes the entry. A folder must therefore be opened here before it is
 * used as a base, and closed here afterwards.
 */
#include "report/io/SystemFiles.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace cuentas::sys {

namespace {

// Windows' reasons as the errno values the messages are made from.
int errnoOf(DWORD code) {
    // Callers act on some of these values and not just on the message: mkostemp tries another name
    // only on EEXIST, and failedOn looks again at EINVAL and ENOENT. Moving a code to another
    // group can change that behaviour. A code not listed becomes EIO.
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_DELETE_PENDING:
        return EBUSY;
    case ERROR_LOCK_VIOLATION:
        return EWOULDBLOCK;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EOPNOTSUPP;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return ENXIO;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    default:
        return EIO;
    }
}

// Must come straight after the call that failed, since another Windows call in between may replace
// the last error. The -1 lets a caller return the result directly.
int failed() {
    errno = errnoOf(GetLastError());
    return -1;
}

// Windows calls a name with a part over 255 characters invalid, or missing; it is too long.
int failedOn(const char *path) {
    failed();
    if (errno == EINVAL || errno == ENOENT) {
        for (const QString &part :
             QString::fromUtf8(path).split(QRegularExpression(QStringLiteral("[/\\\\]")))) {
            // The size counts UTF-16 units, as Windows does. A path with one part of 300 fails as
            // ENAMETOOLONG, while a long path of short parts keeps the errno it had.
            if (part.size() > 255)
                errno = ENAMETOOLONG;
        }
    }
    return -1;
}

// A name as Windows takes it: wide, with its own separators; a bare drive ("C:") is its root.
std::wstring wide(const char *path) {
    QString name = QString::fromUtf8(path);
    // Without the separator, "C:" would mean the current folder of that drive. Here "C:" becomes
    // "C:/" and then "C:\".
    if (name.size() == 2 && name[1] == QLatin1Char(':'))
        name += QLatin1Char('/');
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return name.toStdWString();
}

// The memory comes from malloc because realpath and getcwd hand it to a caller that releases it
// with free, as with POSIX. The extra byte is the closing zero that QByteArray keeps after its
// data. Null when there is no memory.
char *copied(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    char *out = static_cast<char *>(std::malloc(std::size_t(bytes.size()) + 1));
    if (out)
        std::memcpy(out, bytes.constData(), std::size_t(bytes.size()) + 1);
    return out;
}

// A descriptor is the file's handle itself, which Windows keeps within 32 bits and at multiples
// of four, so 0 is free for the standard input. The C runtime's descriptors are not used: it
// has room for a few hundred, and a set of a class keeps one open for each of its files.
HANDLE handleOf(int fd) {
    if (fd == STDIN_FILENO)
        return GetStdHandle(STD_INPUT_HANDLE);
    // Widening through intptr_t undoes the narrowing that open and openFolder make, so the same
    // handle comes back.
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd));
}

// Looks only at the last part of the path: "a/.b" counts, "a.b/c" does not. "." and ".." are
// folders and not hidden names, and a path that ends in a separator has an empty last part, so
// these give false.
bool startsWithDot(const char *path) {
    const char *base = path;
    for (const char *c = path; *c; ++c) {
        if (*c == '/' || *c == '\\')
            base = c + 1;
    }
    return base[0] == '.' && base[1] != '\0' && std::strcmp(base, "..") != 0;
}

// Fills st from an open handle. With linkItself a reparse point is told as a link, before the
// folder test, because a junction carries both attributes.
int statHandle(HANDLE handle, Stat *st, bool linkItself) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) {
        // A device or a pipe has no file information, only a type.
        const DWORD type = GetFileType(handle);
        if (type != FILE_TYPE_CHAR && type != FILE_TYPE_PIPE)
            return failed();
        *st = Stat{};
        st->st_mode = (type == FILE_TYPE_CHAR ? S_IFCHR : S_IFIFO) | 0666;
        st->st_nlink = 1;
        return 0;
    }
    *st = Stat{};
    st->st_dev = info.dwVolumeSerialNumber;
    // The index comes in two 32-bit halves, and the high one is widened before the shift so that
    // its bits are not lost: high 1 and low 5 give 4294967301. Volume and index together tell
    // whether two names are one file. The size is put together in the same way.
    st->st_ino = (InodeId(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    st->st_nlink = info.nNumberOfLinks;
    st->st_size = (std::int64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    const bool readOnly = info.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
    if (linkItself && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        st->st_mode = S_IFLNK | 0777;
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        st->st_mode = S_IFDIR | 0777;
    else if (GetFileType(handle) == FILE_TYPE_CHAR)
        st->st_mode = S_IFCHR | 0666;
    else
        st->st_mode = S_IFREG | (readOnly ? 0444 : 0666);
    return 0;
}

// A folder held open: the name it was opened by, and its lock if it holds one.
struct OpenFolder {
    QByteArray name;
    // Null while no lock is held; otherwise a semaphore handle whose single place this folder has
    // taken.
    HANDLE lock = nullptr;
};

// Guards the table and the locks in it. It is not recursive, so a function that holds it must not
// call folderName, isFolder or lockFolder; flock lets isFolder finish before it calls lockFolder.
std::mutex folderGuard;
std::map<int, OpenFolder> &openFolders() {
    static std::map<int, OpenFolder> folders;
    return folders;
}

std::optional<QByteArray> folderName(int folder) {
    const std::lock_guard<std::mutex> guard(folderGuard);
    const auto it = openFolders().find(folder);
    if (it == openFolders().end()) {
        errno = EBADF;
        return std::nullopt;
    }
    // Returned as a copy, so it stays good after the guard is released even if another thread
    // closes the folder.
    return it->second.name;
}

// The caller holds folderGuard. The place is given back before the handle is closed: if another
// process has the semaphore open, closing alone would leave its count at 0 and that process
// waiting.
void unlockFolder(OpenFolder &folder) {
    if (!folder.lock)
        return;
    ReleaseSemaphore(folder.lock, 1, nullptr);
    CloseHandle(folder.lock);
    folder.lock = nullptr;
}

// Windows locks no folders: a folder's lock is a semaphore of one named after the folder's
// volume and index, which goes with the last handle to it, so a killed save holds nothing.
// A mutex would not do: it belongs to a thread, and a save may let go from another.
int lockFolder(int fd, int operation) {
    const std::lock_guard<std::mutex> guard(folderGuard);
    OpenFolder &folder = openFolders()[fd];
    if (operation & LOCK_UN) {
        // Unlocking a folder that holds no lock succeeds and does nothing.
        unlockFolder(folder);
        return 0;
    }
    // A second request through the same descriptor succeeds at once. Without this it would wait
    // for the one place that it holds itself.
    if (folder.lock)
        return 0;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handleOf(fd), &info))
        return failed();
    // Built from the folder's identity and not its path, so two paths to one folder meet at the
    // same lock. Serial 7 with index halves 1 and 5 gives "Local\cuentas-carpeta-7-1-5".
    const std::wstring name = QStringLiteral("Local\\cuentas-carpeta-%1-%2-%3")
                                  .arg(info.dwVolumeSerialNumber)
                                  .arg(info.nFileIndexHigh)
                                  .arg(info.nFileIndexLow)
                                  .toStdWString();
    // The counts of 1 apply only when this call creates the semaphore. If the name exists already,
    // the call opens it with the count it has, which is 0 while someone holds the lock.
    HANDLE lock = CreateSemaphoreW(nullptr, 1, 1, name.c_str());
    if (!lock)
        return failed();
    // With LOCK_NB the wait is zero, so a held lock gives EWOULDBLOCK at once. LOCK_SH is not told
    // from LOCK_EX: either takes the single place.
    if (WaitForSingleObject(lock, (operation & LOCK_NB) ? 0 : INFINITE) != WAIT_OBJECT_0) {
        CloseHandle(lock);
        errno = EWOULDBLOCK;
        return -1;
    }
    folder.lock = lock;
    return 0;
}

bool isFolder(int fd) {
    const std::lock_guard<std::mutex> guard(folderGuard);
    return openFolders().count(fd) != 0;
}

// The name an *at call means: name itself beside the working folder, else one entry of the
// folder (no separator of either kind, no drive or stream, no "..") or the folder itself.
std::optional<QByteArray> joined(int folder, const char *name) {
    const QByteArray entry(name);
    if (folder == AT_FDCWD)
        return entry;
    if (entry.isEmpty() || entry == ".." || entry.contains('/') || entry.contains('\\') ||
        entry.contains(':')) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::optional<QByteArray> path = folderName(folder);
    if (!path || entry == ".")
        return path;
    // A drive's root already ends in a separator. "C:/" with "x" gives "C:/x", and "C:/a" with "x"
    // gives "C:/a/x".
    if (!path->endsWith('/') && !path->endsWith('\\'))
        *path += '/';
    return *path + entry;
}

int openFolder(const char *path) {
    // Windows opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. The flag lets ordinary files
    // through too, so the attribute is tested below and a file ends in ENOTDIR.
    HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failedOn(path);
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        errno = ENOTDIR;
        return -1;
    }
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(handle));
    const std::lock_guard<std::mutex> guard(folderGuard);
    // Assigns the whole entry, because Windows gives out handle values again after they are
    // closed: the new folder must start with its own name and no lock.
    openFolders()[fd] = {QByteArray(path), nullptr};
    return fd;
}

int statPath(const char *path, Stat *st, bool linkItself) {
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (linkItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    // Asks for the attributes alone, so a file whose content may not be read can still be told.
    // FILE_FLAG_BACKUP_SEMANTICS lets the same call open folders.
    HANDLE handle = CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failedOn(path);
    const int result = statHandle(handle, st, linkItself);
    // Kept over CloseHandle so that the caller sees statHandle's reason.
    const int saved = errno;
    CloseHandle(handle);
    errno = saved;
    return result;
}

} // namespace

int open(const char *path, int flags, int) {
    // Tested first, since a folder needs its entry in the table and none of the choices below
    // apply to it. The mode argument is unused, as Windows has no mode bits.
    if (flags & O_DIRECTORY)
        return openFolder(path);
    if (flags & O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int mode = flags & (O_RDONLY | O_WRONLY | O_RDWR);
    const DWORD access = mode == O_RDWR     ? GENERIC_READ | GENERIC_WRITE
                         : mode == O_WRONLY ? GENERIC_WRITE
                                            : GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    // The order matters: O_EXCL is tested before O_TRUNC, so a name that must be new is never
    // emptied if it exists. CREATE_NEW then fails with EEXIST, which mkostemp relies on.
    if ((flags & O_CREAT) && (flags & O_EXCL))
        disposition = CREATE_NEW;
    else if ((flags & O_CREAT) && (flags & O_TRUNC))
        disposition = CREATE_ALWAYS;
    else if (flags & O_CREAT)
        disposition = OPEN_ALWAYS;
    else if (flags & O_TRUNC)
        disposition = TRUNCATE_EXISTING;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if ((flags & O_CREAT) && startsWithDot(path))
        attributes = FILE_ATTRIBUTE_HIDDEN;
    // Opens a reparse point itself and not what it leads to.
    if (flags & O_NOFOLLOW)
        attributes |= FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE handle = CreateFileW(wide(path).c_str(), access,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                disposition, attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failedOn(path);
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

int openat(int folder, const char *name, int flags, int mode) {
    // When joined refuses the name, errno is already set, here and in the other *at calls.
    const std::optional<QByteArray> path = joined(folder, name);
    return path ? open(path->constData(), flags, mode) : -1;
}

int close(int fd) {
    {
        // The entry goes before the handle is closed. In the other order, another thread could be
        // given the same handle value for a new folder, and this call would erase that folder's
        // entry. The inner block releases the guard before CloseHandle.
        const std::lock_guard<std::mutex> guard(folderGuard);
        const auto it = openFolders().find(fd);
        if (it != openFolders().end()) {
            unlockFolder(it->second);
            openFolders().erase(it);
        }
    }
    return CloseHandle(handleOf(fd)) ? 0 : failed();
}

std::ptrdiff_t read(int fd, void *buffer, std::size_t size) {
    DWORD got = 0;
    // Windows takes a 32-bit count, so one call moves at most 1 GiB (1u << 30) and a larger
    // request comes back short. A caller must go on from the returned count, as writeAll does: 3
    // GiB take it at least three writes.
    if (ReadFile(handleOf(fd), buffer, DWORD(std::min<std::size_t>(size, 1u << 30)), &got, nullptr))
        return got;
    // A pipe whose writer is gone has simply ended.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : failed();
}

std::ptrdiff_t write(int fd, const void *buffer, std::size_t size) {
    DWORD put = 0;
    if (WriteFile(handleOf(fd), buffer, DWORD(std::min<std::size_t>(size, 1u << 30)), &put,
                  nullptr))
        return put;
    return failed();
}

// ReadFile at an offset moves the file's position, which pread must not: it is put back.
std::ptrdiff_t pread(int fd, void *buffer, std::size_t size, std::int64_t offset) {
    HANDLE handle = handleOf(fd);
    LARGE_INTEGER here{}, none{};
    if (!SetFilePointerEx(handle, none, &here, FILE_CURRENT))
        return failed();
    OVERLAPPED at{};
    // The offset is split into 32-bit halves: 4294967301 becomes Offset 5 and OffsetHigh 1.
    at.Offset = DWORD(offset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
    DWORD got = 0;
    const bool ok =
        ReadFile(handle, buffer, DWORD(std::min<std::size_t>(size, 1u << 30)), &got, &at);
    // Taken before the position is put back, since that call may replace the last error.
    const DWORD code = GetLastError();
    SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
    // With an explicit offset, a read that starts at or past the end fails with ERROR_HANDLE_EOF.
    // pread tells that as 0 bytes, not as an error.
    if (!ok && code != ERROR_HANDLE_EOF) {
        errno = errnoOf(code);
        return -1;
    }
    return ok ? std::ptrdiff_t(got) : 0;
}

std::int64_t lseek(int fd, std::int64_t offset, int whence) {
    LARGE_INTEGER distance{}, at{};
    distance.QuadPart = offset;
    const DWORD from = whence == SEEK_END   ? FILE_END
                       : whence == SEEK_CUR ? FILE_CURRENT
                                            : FILE_BEGIN;
    return SetFilePointerEx(handleOf(fd), distance, &at, from) ? at.QuadPart : failed();
}

int fsync(int fd) {
    // FlushFileBuffers needs a handle opened for writing.
    return FlushFileBuffers(handleOf(fd)) ? 0 : failed();
}

// Windows files have no mode bits; the read-only attribute is the user's to set.
int fchmod(int, unsigned) {
    return 0;
}

int flock(int fd, int operation) {
    if (isFolder(fd))
        return lockFolder(fd, operation);
    HANDLE handle = handleOf(fd);
    // Left at zero, it starts the range at the file's first byte, and the two MAXDWORD lengths
    // reach past the end of a real file. Unlocking must name exactly the range that was locked, so
    // the two calls have to change together.
    OVERLAPPED whole{};
    if (operation & LOCK_UN)
        return UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole) ? 0 : failed();
    DWORD flags = 0;
    if (operation & LOCK_EX)
        flags |= LOCKFILE_EXCLUSIVE_LOCK;
    // A lock held elsewhere then fails at once with ERROR_LOCK_VIOLATION, which becomes
    // EWOULDBLOCK, the same answer that lockFolder gives for a folder.
    if (operation & LOCK_NB)
        flags |= LOCKFILE_FAIL_IMMEDIATELY;
    return LockFileEx(handle, flags, 0, MAXDWORD, MAXDWORD, &whole) ? 0 : failed();
}

int fstat(int fd, Stat *st) {
    return statHandle(handleOf(fd), st, false);
}

int stat(const char *path, Stat *st) {
    return statPath(path, st, false);
}

int lstat(const char *path, Stat *st) {
    return statPath(path, st, true);
}

int fstatat(int folder, const char *name, Stat *st, int flags) {
    const std::optional<QByteArray> path = joined(folder, name);
    if (!path)
        return -1;
    return statPath(path->constData(), st, flags & AT_SYMLINK_NOFOLLOW);
}

int access(const char *path, int mode) {
    // R_OK, X_OK and F_OK come down to the name existing; W_OK also looks at a file's read-only
    // attribute. Access lists are not consulted, so opening the file can still fail.
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failedOn(path);
    // A folder's read-only attribute does not keep files out of it.
    if ((mode & W_OK) && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

int unlink(const char *path) {
    return DeleteFileW(wide(path).c_str()) ? 0 : failed();
}

int unlinkat(int folder, const char *name, int flags) {
    // No flag is supported, so the call removes files and not folders.
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    const std::optional<QByteArray> path = joined(folder, name);
    return path ? unlink(path->constData()) : -1;
}

int rename(const char *from, const char *to) {
    // MOVEFILE_REPLACE_EXISTING gives rename(2)'s replacing of an existing target, and
    // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk. Copying is not allowed, so
    // a target on another volume fails with EXDEV.
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : failed();
}

int link(const char *existing, const char *name) {
    // CreateHardLinkW takes the new name first, the reverse of link. A new name that already
    // exists is not replaced: it fails with EEXIST.
    return CreateHardLinkW(wide(name).c_str(), wide(existing).c_str(), nullptr) ? 0 : failed();
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to) {
    const std::optional<QByteArray> source = joined(fromFolder, from);
    // The target is joined only when the source was accepted, so errno keeps the first refusal.
    const std::optional<QByteArray> target = source ? joined(toFolder, to) : std::nullopt;
    return target ? rename(source->constData(), target->constData()) : -1;
}

// A hard link is a name of the file itself, reparse point or not; AT_SYMLINK_FOLLOW changes
// nothing.
int linkat(int existingFolder, const char *existing, int folder, const char *name, int) {
    const std::optional<QByteArray> source = joined(existingFolder, existing);
    const std::optional<QByteArray> target = source ? joined(folder, name) : std::nullopt;
    return target ? link(source->constData(), target->constData()) : -1;
}

std::ptrdiff_t readlink(const char *, char *, std::size_t) {
    // The answer POSIX gives for a name that is not a link, here for every name.
    errno = EINVAL;
    return -1;
}

// The file's own name, links and junctions resolved, with '/' between folders.
char *realpath(const char *path, std::nullptr_t) {
    HANDLE handle = CreateFileW(wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failed();
        return nullptr;
    }
    wchar_t buffer[32768];
    const DWORD length =
        GetFinalPathNameByHandleW(handle, buffer, 32768, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // Taken before CloseHandle, which may replace the last error.
    const DWORD code = GetLastError();
    CloseHandle(handle);
    if (length == 0 || length >= 32768) {
        errno = errnoOf(code);
        return nullptr;
    }
    QString name = QString::fromWCharArray(buffer, int(length));
    // The result carries a "\\?\" prefix. The UNC form is tested first because it begins with the
    // shorter one too: "\\?\UNC\srv\dir" loses 8 characters and becomes "//srv/dir", while
    // "\\?\C:\a" loses 4 and becomes "C:/a".
    if (name.startsWith(QLatin1String("\\\\?\\UNC\\")))
        name = QLatin1String("\\\\") + name.mid(8);
    else if (name.startsWith(QLatin1String("\\\\?\\")))
        name = name.mid(4);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive's root ends up as "C:", which wide turns back into the root.
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return copied(name);
}

// Gives the path with '/' in memory the caller frees. A length of 32768 or more is the size
// Windows would need, not a path, so it counts as a failure.
char *getcwd(std::nullptr_t, std::size_t) {
    wchar_t buffer[32768];
    const DWORD length = GetCurrentDirectoryW(32768, buffer);
    if (length == 0 || length >= 32768) {
        failed();
        return nullptr;
    }
    return copied(
        QString::fromWCharArray(buffer, int(length)).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// The pattern is rewritten in place, so it must be writable; on success it holds the new file's
// name. A last part that begins with a dot makes the file hidden, through open.
int mkostemp(char *pattern, int flags) {
    const std::size_t length = std::strlen(pattern);
    if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return -1;
    }
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The 62 is the count of kLetters without its closing zero (26 + 26 + 10), and bounded(62)
        // gives 0 to 61. The two must change together.
        for (std::size_t i = length - 6; i < length; ++i)
            pattern[i] = kLetters[QRandomGenerator::global()->bounded(62)];
        const int fd = open(pattern, O_RDWR | O_CREAT | O_EXCL | flags);
        // Only a name already taken is worth another try. After 100 of those the call returns -1,
        // with errno still EEXIST from the last open.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

unsigned geteuid() {
    // Equal to the st_uid that statHandle leaves at 0, so a comparison of a file's owner with the
    // user matches.
    return 0;
}

unsigned umask(unsigned mask) {
    return unsigned(::_umask(int(mask)));
}

// A listing in progress. The entry that readdir returns lives in here, so it is overwritten by the
// next readdir and gone after closedir.
struct Dir {
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW data{};
    // True while data holds an entry not yet given out. FindFirstFileExW already fetches the first
    // one, and without this mark readdir would skip it.
    bool pending = true;
    Entry entry;
    int folder = -1; // the descriptor fdopendir took, closed with the Dir
};

Dir *opendir(const char *path) {
    auto *dir = new Dir;
    // The "\*" asks for every name in the folder. FindExInfoBasic leaves out the short 8.3 names,
    // which are not used here.
    dir->find = FindFirstFileExW((wide(path) + L"\\*").c_str(), FindExInfoBasic, &dir->data,
                                 FindExSearchNameMatch, nullptr, 0);
    if (dir->find == INVALID_HANDLE_VALUE) {
        failed();
        delete dir;
        return nullptr;
    }
    return dir;
}

// Lists by the name kept in the table, so the descriptor must come from openFolder. The Dir owns
// it only on success; when this returns null, the caller still has to close it.
Dir *fdopendir(int folder) {
    const std::optional<QByteArray> path = folderName(folder);
    Dir *dir = path ? opendir(path->constData()) : nullptr;
    if (dir)
        dir->folder = folder;
    return dir;
}

const Entry *readdir(Dir *dir) {
    if (!dir->pending && !FindNextFileW(dir->find, &dir->data))
        return nullptr;
    dir->pending = false;
    const QByteArray name = QString::fromWCharArray(dir->data.cFileName).toUtf8();
    // Cuts the name to leave room for the closing zero. cFileName holds at most 259 UTF-16 units,
    // which is at most 777 bytes of UTF-8, so an ordinary name fits in the 1024.
    const std::size_t size =
        std::min<std::size_t>(std::size_t(name.size()), sizeof dir->entry.d_name - 1);
    std::memcpy(dir->entry.d_name, name.constData(), size);
    dir->entry.d_name[size] = '\0';
    return &dir->entry;
}

int closedir(Dir *dir) {
    FindClose(dir->find);
    // Goes through close and not CloseHandle, so the folder's table entry and any lock on it go
    // too. A Dir from opendir has -1 here and no descriptor to close.
    if (dir->folder >= 0)
        close(dir->folder);
    delete dir;
    return 0;
}

} // namespace cuentas::sys
