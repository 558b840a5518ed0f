#pragma once

// The calls the file layer makes to the system, with POSIX's names and meanings. On POSIX they
// are the system's own; on Windows (SystemFilesWindows.cpp) they take names as UTF-8 and call
// the wide-character API, with Windows' own handles (no text mode, no C runtime limits), with every
// handle shared for deletion (so that a file still open can be renamed and removed), a file told
// from another by its volume serial number and file index, Windows' own locks, a hidden attribute
// for a new name that begins with a dot, and Windows' errors given as errno values that SystemText
// tells in Spanish.

#include <qsystemdetection.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef Q_OS_WIN
#include <cstdio>
#include <io.h>
#else
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// What POSIX has and Windows lacks. Windows has no unnamed files (O_TMPFILE fails as
// unsupported, and the hidden name is used from the start), no links of the kind lstat tells
// (a reparse point is taken for one) and no owners to compare.
#define O_TMPFILE 0x1000000
#define O_NOFOLLOW 0x2000000
#define O_NONBLOCK 0
#define O_CLOEXEC 0
#define S_IFLNK 0xA000
#define S_IFSOCK 0xC000
#define S_ISLNK(m) (((m)&S_IFMT) == S_IFLNK)
#define S_ISSOCK(m) (((m)&S_IFMT) == S_IFSOCK)
#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8
#define F_OK 0
#define X_OK 1
#define W_OK 2
#define R_OK 4
#define STDIN_FILENO 0
#define STDOUT_FILENO 1
#define STDERR_FILENO 2
#define O_DIRECTORY 0x4000000
#define AT_FDCWD (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
#define AT_SYMLINK_FOLLOW 0x400
#endif

namespace cuentas::sys {

#ifdef Q_OS_WIN

using DeviceId = std::uint64_t; // the volume's serial number
using InodeId = std::uint64_t;  // the file's index on the volume

struct Stat {
    unsigned st_mode = 0;
    DeviceId st_dev = 0;
    InodeId st_ino = 0;
    unsigned st_nlink = 0;
    unsigned st_uid = 0;
    std::int64_t st_size = 0;
};

struct Entry {
    char d_name[1024] = {};
};
struct Dir;

// A folder opened with O_DIRECTORY is a handle that keeps the folder's name, so that the *at
// calls join a name to it; there a name must be one entry of the folder (or "." for itself).
int open(const char *path, int flags, int mode = 0);
int openat(int folder, const char *name, int flags, int mode = 0);
int close(int fd);
std::ptrdiff_t read(int fd, void *buffer, std::size_t size);
std::ptrdiff_t write(int fd, const void *buffer, std::size_t size);
std::ptrdiff_t pread(int fd, void *buffer, std::size_t size, std::int64_t offset);
std::int64_t lseek(int fd, std::int64_t offset, int whence);
int fsync(int fd);
int fchmod(int fd, unsigned mode);
int flock(int fd, int operation);
int fstat(int fd, Stat *st);
int stat(const char *path, Stat *st);
int lstat(const char *path, Stat *st);
int fstatat(int folder, const char *name, Stat *st, int flags);
int access(const char *path, int mode);
int unlink(const char *path);
int unlinkat(int folder, const char *name, int flags);
int rename(const char *from, const char *to);
int renameat(int fromFolder, const char *from, int toFolder, const char *to);
int link(const char *existing, const char *name);
int linkat(int existingFolder, const char *existing, int folder, const char *name, int flags);
std::ptrdiff_t readlink(const char *path, char *buffer, std::size_t size);
char *realpath(const char *path, std::nullptr_t);
char *getcwd(std::nullptr_t, std::size_t);
int mkostemp(char *pattern, int flags);
unsigned geteuid();
unsigned umask(unsigned mask);
Dir *opendir(const char *path);
// Takes the folder's descriptor, which closedir closes.
Dir *fdopendir(int folder);
const Entry *readdir(Dir *dir);
int closedir(Dir *dir);

#else

using DeviceId = dev_t;
using InodeId = ino_t;
using Dir = DIR;
using Entry = struct dirent;
using Stat = struct ::stat;
using ::access;
using ::close;
using ::closedir;
using ::fdopendir;
using ::flock;
using ::fstat;
using ::fstatat;
using ::fsync;
using ::getcwd;
using ::geteuid;
using ::link;
using ::linkat;
using ::lseek;
using ::lstat;
using ::mkostemp;
using ::open;
using ::openat;
using ::opendir;
using ::pread;
using ::read;
using ::readdir;
using ::readlink;
using ::realpath;
using ::rename;
using ::renameat;
using ::stat;
using ::umask;
using ::unlink;
using ::unlinkat;
using ::write;
inline int fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

#endif

// Writes all the bytes, however many calls it takes; false, with errno, when one fails.
inline bool writeAll(int fd, const char *data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const std::ptrdiff_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace cuentas::sys
