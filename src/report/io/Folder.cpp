/*
 * Works on the entries of one folder through a descriptor kept open, so the calls stay with that
 * folder even if its path is renamed meanwhile. Names go through entryName() before the system
 * sees them, and files are opened by openEntry(), which follows no link. lock() keeps its
 * descriptor in m_lock, while takeOwnFile() and create() keep theirs in m_held, where append()
 * looks them up. The destructor closes them all, which is what frees the locks.
 */
#include "report/io/Folder.h"
#include "report/io/SystemFiles.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace cuentas {

namespace {

bool writeAll(int fd, QByteArrayView data) {
    return sys::writeAll(fd, data.data(), std::size_t(data.size()));
}

// Reads by offset and leaves the descriptor's own position alone. A file that ends before size
// bytes gives nothing, not a short result; a size of 0 gives empty bytes, which still count as
// read.
std::optional<QByteArray> readAll(int fd, qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n =
            sys::pread(fd, bytes.data() + done, size_t(size - done), std::int64_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        done += n;
    }
    return bytes;
}

} // namespace

std::optional<Folder> Folder::open(const QByteArray &path) {
    const int fd = sys::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The identity is taken from the open descriptor, not from the path, so it is that of the
    // folder really held.
    sys::Stat st;
    if (sys::fstat(fd, &st) != 0) {
        sys::close(fd);
        return std::nullopt;
    }
    return Folder(path, fd, {st.st_dev, st.st_ino});
}

Folder::Folder(QByteArray path, int fd, SaveFile::FileId id)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_id(id) {}

// The descriptors are taken out of other, leaving -1 and an empty list: its destructor still runs,
// and would otherwise close them, and drop the locks, under the new owner.
Folder::Folder(Folder &&other) noexcept
    : m_path(std::move(other.m_path))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_lock(std::exchange(other.m_lock, -1))
    , m_id(other.m_id)
    , m_held(std::exchange(other.m_held, {})) {}

Folder::~Folder() {
    for (const auto &held : std::as_const(m_held))
        sys::close(held.second);
    if (m_lock >= 0)
        sys::close(m_lock);
    if (m_fd >= 0)
        sys::close(m_fd);
}

bool Folder::entryName(const QByteArray &name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

// Tries at least once, even with waitMs at 0, then every 20 ms until the time is up: with 50 the
// tries fall at about 0, 20, 40 and 60 ms. Calling it again once it has succeeded does nothing.
bool Folder::lock(int waitMs) {
    if (m_lock >= 0)
        return true;
    // A descriptor of its own: the lock goes with it, whatever else the folder's holds.
    const int fd = sys::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (sys::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A file system that locks no folders leaves saves as they were without the lock.
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= until) {
            sys::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_lock = fd;
    return true;
}

QList<QByteArray> Folder::names() const {
    QList<QByteArray> out;
    // The listing gets a descriptor of its own because fdopendir() takes it over and closedir()
    // closes it; m_fd must outlive both. A folder that cannot be listed gives an empty list, like
    // one without entries.
    const int fd = sys::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    sys::Dir *dir = fd < 0 ? nullptr : sys::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            sys::close(fd);
        return out;
    }
    while (const sys::Entry *entry = sys::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (entryName(name))
            out << name;
    }
    sys::closedir(dir);
    return out;
}

int Folder::openEntry(const QByteArray &name, int flags) const {
    if (!entryName(name))
        return -1;
    // O_NOFOLLOW guards only the last part of a path, which is enough as entryName() lets no slash
    // through. The mode 0600 counts only when flags has O_CREAT.
    return sys::openat(m_fd, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool Folder::exists(const QByteArray &name) const {
    sys::Stat st;
    return entryName(name) && sys::fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Folder::ownFile(const QByteArray &name) const {
    sys::Stat st;
    return entryName(name) && sys::fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode) && st.st_uid == sys::geteuid();
}

std::optional<SaveFile::FileId> Folder::idOf(const QByteArray &name) const {
    sys::Stat st;
    if (!ownFile(name) || sys::fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return SaveFile::FileId{st.st_dev, st.st_ino};
}

bool Folder::sameFile(const QByteArray &a, const QByteArray &b) const {
    sys::Stat sa, sb;
    if (!ownFile(a) || !ownFile(b) ||
        sys::fstatat(m_fd, a.constData(), &sa, AT_SYMLINK_NOFOLLOW) != 0 ||
        sys::fstatat(m_fd, b.constData(), &sb, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    // From here on the two are different files to the system. Contents are compared only when each
    // has a single name and the sizes agree, which spares reading most pairs; a file with further
    // links is on a system that has them, so the copy made by keep() is not in question.
    if (sa.st_nlink != 1 || sb.st_nlink != 1 || sa.st_size != sb.st_size)
        return false;
    std::optional<QByteArray> bytes[2];
    for (int i = 0; i < 2; ++i) {
        const int fd = openEntry(i == 0 ? a : b, O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        bytes[i] = readAll(fd, qsizetype(sa.st_size));
        sys::close(fd);
    }
    return bytes[0] && bytes[1] && *bytes[0] == *bytes[1] && SaveFile::savedBytes(*bytes[0]);
}

// Neither way replaces an existing second: linkat() fails with EEXIST, which is not among the
// errors that lead to the copy, and the copy is created with O_EXCL. A copy that cannot be written
// and flushed whole is removed again.
bool Folder::keep(const QByteArray &name, const QByteArray &second) const {
    if (!entryName(name) || !entryName(second))
        return false;
    if (sys::linkat(m_fd, name.constData(), m_fd, second.constData(), 0) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV)
        return false;
    const int from = openEntry(name, O_RDONLY | O_NONBLOCK);
    sys::Stat st;
    if (from < 0 || sys::fstat(from, &st) != 0) {
        const int saved = errno;
        if (from >= 0)
            sys::close(from);
        errno = saved;
        return false;
    }
    const std::optional<QByteArray> bytes = readAll(from, qsizetype(st.st_size));
    sys::close(from);
    const int to = bytes ? openEntry(second, O_WRONLY | O_CREAT | O_EXCL) : -1;
    if (to < 0)
        return false;
    const bool written = writeAll(to, *bytes) && sys::fsync(to) == 0;
    // Closing and unlinking may change errno, so the reason of the failed write is put back for
    // the caller.
    const int saved = errno;
    sys::close(to);
    if (!written)
        sys::unlinkat(m_fd, second.constData(), 0);
    errno = saved;
    return written;
}

// An entry already called to is replaced in one step by the system.
bool Folder::rename(const QByteArray &from, const QByteArray &to) const {
    return entryName(from) && entryName(to) &&
           sys::renameat(m_fd, from.constData(), m_fd, to.constData()) == 0;
}

bool Folder::remove(const QByteArray &name) const {
    return entryName(name) && sys::unlinkat(m_fd, name.constData(), 0) == 0;
}

// O_NONBLOCK keeps a FIFO of that name from stalling the open, and the checks are made on the
// descriptor, so they hold for the very file that is read. On success the descriptor stays in
// m_held, since closing it would let the lock go.
std::optional<QByteArray> Folder::takeOwnFile(const QByteArray &name, qsizetype limit) {
    const int fd = openEntry(name, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    sys::Stat st;
    std::optional<QByteArray> bytes;
    if (sys::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == sys::geteuid() &&
        st.st_size <= limit && sys::flock(fd, LOCK_EX | LOCK_NB) == 0)
        bytes = readAll(fd, qsizetype(st.st_size));
    if (bytes)
        m_held.append({name, fd});
    else
        sys::close(fd);
    return bytes;
}

bool Folder::create(const QByteArray &name, const QByteArray &text) {
    const int fd = openEntry(name, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0)
        return false;
    // The lock comes before the first byte, so that takeOwnFile() in another program cannot get
    // the text half written.
    if (sys::flock(fd, LOCK_EX) != 0 || !writeAll(fd, text) || sys::fsync(fd) != 0) {
        const int saved = errno;
        sys::unlinkat(m_fd, name.constData(), 0);
        sys::close(fd);
        errno = saved;
        return false;
    }
    m_held.append({name, fd});
    return true;
}

// Only names in m_held are found, others give false. The seek puts the text at the end wherever
// the position was; a file from takeOwnFile() is open for reading only, so writing to it fails.
bool Folder::append(const QByteArray &name, const QByteArray &text) const {
    for (const auto &held : m_held) {
        if (held.first == name)
            return sys::lseek(held.second, 0, SEEK_END) >= 0 && writeAll(held.second, text) &&
                   sys::fsync(held.second) == 0;
    }
    return false;
}

} // namespace cuentas
