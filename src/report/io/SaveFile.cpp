#include "report/io/SaveFile.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/SaveError.h"
#include "report/io/SetRenames.h"
#include "report/io/SystemFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace cuentas {

namespace {

QByteArray folderOf(const QByteArray &name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.first(slash);
}

// The name a dangling link would create: links followed one by one, as open(O_CREAT) would.
QByteArray danglingTarget(QByteArray name) {
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        const ssize_t length = sys::readlink(name.constData(), target, sizeof target);
        if (length < 0)
            return name;
        const QByteArray next(target, length);
        name = next.startsWith('/') ? next : folderOf(name) + '/' + next;
    }
    errno = ELOOP;
    return QByteArray();
}

bool writeAll(int fd, QByteArrayView data) {
    return sys::writeAll(fd, data.data(), std::size_t(data.size()));
}

// Writes data, gives it its mode and flushes it to the disk.
bool fill(int fd, QByteArrayView data, mode_t mode) {
    return writeAll(fd, data) && sys::fchmod(fd, mode) == 0 && sys::fsync(fd) == 0;
}

// Closes fd; an error there is an error of the write (network file systems report late).
bool finish(int fd, bool ok) {
    const int saved = errno;
    if (sys::close(fd) != 0)
        return false;
    errno = saved;
    return ok;
}

void removeKeepingErrno(const QByteArray &name) {
    const int saved = errno;
    if (!name.isEmpty())
        sys::unlink(name.constData());
    errno = saved;
}

bool madeHere(int fd) {
    char head[8] = {};
    const ssize_t n = sys::pread(fd, head, sizeof head, 0);
    return SaveFile::savedBytes(QByteArrayView(head, n < 0 ? 0 : n));
}

} // namespace

void SaveFile::removeLeftovers(const QByteArray &folder) {
    sys::Dir *dir = sys::opendir(folder.constData());
    if (!dir)
        return;
    while (const sys::Entry *entry = sys::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!hiddenName(name))
            continue;
        const QByteArray path = folder + '/' + name;
        const int fd = sys::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        sys::Stat st;
        if (sys::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            st.st_uid == sys::geteuid() && sys::flock(fd, LOCK_EX | LOCK_NB) == 0 && madeHere(fd))
            sys::unlink(path.constData());
        sys::close(fd);
    }
    sys::closedir(dir);
}

namespace {

// Gives an unnamed file a hidden name beside its target that nothing else has.
QByteArray linkBeside(int fd, const QByteArray &folder, const QByteArray &base) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            folder + '/' + SaveFile::hiddenPrefix(base) +
            QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (sys::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                        AT_SYMLINK_FOLLOW) == 0)
            return candidate;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

struct Written {
    QByteArray name;
    int fd = -1;
};

// A new file beside the target holding data, under a hidden name, still open and locked so that
// no other save takes it for a leftover: the name and the descriptor, or an empty name with
// errno set. The file has no name until it is whole (O_TMPFILE); where the file system or a
// missing /proc does not allow that, it has its hidden name from the start.
Written writeBeside(const QByteArray &folder, const QByteArray &base, QByteArrayView data,
                    mode_t mode) {
    const int unnamed = sys::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        QByteArray temporary;
        const bool filled = sys::flock(unnamed, LOCK_EX) == 0 && fill(unnamed, data, mode);
        if (filled)
            temporary = linkBeside(unnamed, folder, base);
        if (!temporary.isEmpty())
            return {temporary, unnamed};
        const bool unnameable = filled && errno == ENOENT;
        finish(unnamed, false);
        if (!unnameable)
            return {};
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return {};
    }
    QByteArray temporary = folder + '/' + SaveFile::hiddenPrefix(base) + "XXXXXX";
    const int fd = sys::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    if (sys::flock(fd, LOCK_EX) == 0 && fill(fd, data, mode))
        return {temporary, fd};
    removeKeepingErrno(temporary);
    finish(fd, false);
    return {};
}

// What a new file would get. umask() can only be read by setting it, and a file another thread
// made meanwhile would get the wrong mode: Linux tells it in /proc/self/status instead.
mode_t newFileMode() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const mode_t mask = mode_t(line.mid(6).trimmed().toUInt(&ok, 8));
                if (ok)
                    return 0666 & ~mask;
            }
        }
    }
    const mode_t mask = sys::umask(0);
    sys::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool SaveFile::Target::sameFileAs(const Target &other) const {
    if (existing && other.existing)
        return *existing == *other.existing;
    return folder == other.folder && base == other.base;
}

std::optional<SaveFile::Target> SaveFile::check(const QString &path, QString *error) {
    const auto no = [error](const QString &message) -> std::optional<Target> {
        fail(error, message);
        return std::nullopt;
    };
    if (path.isEmpty())
        return no(SaveError::message(path, 0));
    const QByteArray name = FileName::encode(path);
    Target target;
    target.path = path;
    target.file = name;
    target.mode = newFileMode();
    sys::Stat st;
    if (sys::lstat(name.constData(), &st) == 0) {
        const bool link = S_ISLNK(st.st_mode);
        if (link && sys::stat(name.constData(), &st) != 0) {
            if (errno != ENOENT)
                return no(SaveError::message(path, errno));
            // A link to a file not there yet: the file is made where the link points.
            target.file = danglingTarget(name);
            if (target.file.isEmpty())
                return no(SaveError::message(path, errno));
        } else {
            if (!S_ISREG(st.st_mode))
                return no(SaveError::notAFile(path, st.st_mode, link));
            if (sys::access(name.constData(), W_OK) != 0)
                return no(SaveError::message(path, errno));
            if (link) {
                char *real = sys::realpath(name.constData(), nullptr);
                if (!real)
                    return no(SaveError::message(path, errno));
                target.file = real;
                free(real);
            }
            target.mode = st.st_mode & 07777;
            target.existing = FileId{st.st_dev, st.st_ino};
        }
    } else if (errno != ENOENT) {
        return no(SaveError::message(path, errno));
    }
    // The folder the new file goes into must be there and take it.
    const QByteArray folder = folderOf(target.file);
    const auto cannot = [&](int reason) {
        return no(SaveError::message(path, FileName::decode(target.file), reason));
    };
    sys::Stat inFolder;
    if (sys::stat(folder.constData(), &inFolder) != 0)
        return cannot(errno);
    if (!S_ISDIR(inFolder.st_mode))
        return cannot(ENOTDIR);
    if (sys::access(folder.constData(), W_OK | X_OK) != 0)
        return cannot(errno);
    target.folder = FileId{inFolder.st_dev, inFolder.st_ino};
    const qsizetype slash = target.file.lastIndexOf('/');
    target.base = slash < 0 ? target.file : target.file.sliced(slash + 1);
    return target;
}

SaveFile::Pending::Pending(Target target, QByteArray temporary, int fd)
    : m_target(std::move(target))
    , m_temporary(std::move(temporary))
    , m_fd(fd) {}

SaveFile::Pending::Pending(Pending &&other) noexcept
    : m_target(std::move(other.m_target))
    , m_temporary(std::exchange(other.m_temporary, QByteArray()))
    , m_fd(std::exchange(other.m_fd, -1)) {}

SaveFile::Pending::~Pending() {
    removeKeepingErrno(m_temporary);
    if (m_fd >= 0)
        sys::close(m_fd);
}

QByteArray SaveFile::Pending::folder() const {
    return folderOf(m_target.file);
}

bool SaveFile::Pending::commit(QString *error) {
    return commit(error, sys::rename);
}

bool SaveFile::Pending::commit(QString *error,
                               const std::function<int(const char *, const char *)> &move) {
    const int renamed = move(m_temporary.constData(), m_target.file.constData());
    const int reason = errno;
    if (renamed != 0)
        sys::unlink(m_temporary.constData());
    m_temporary.clear();
    // Written and flushed before the rename: closing can report nothing new.
    sys::close(std::exchange(m_fd, -1));
    if (renamed == 0)
        return true;
    return fail(error, SaveError::message(m_target.path, FileName::decode(m_target.file), reason));
}

std::optional<SaveFile::Pending> SaveFile::prepare(const Target &target, QByteArrayView data,
                                                   QString *error) {
    const QByteArray folder = folderOf(target.file);
    SetRenames::mend(folder);
    removeLeftovers(folder);
    Written written = writeBeside(folder, target.base, data, target.mode);
    if (written.name.isEmpty()) {
        fail(error, SaveError::message(target.path, FileName::decode(target.file), errno));
        return std::nullopt;
    }
    return Pending(target, std::move(written.name), written.fd);
}

QByteArray SaveFile::hiddenPrefix(const QByteArray &base) {
    qsizetype cut = std::min<qsizetype>(base.size(), 200);
    while (cut < base.size() && cut > 0 && (uchar(base[cut]) & 0xC0) == 0x80)
        --cut;
    return '.' + base.first(cut) + ".cuentas-";
}

bool SaveFile::hiddenName(QByteArrayView name) {
    static constexpr QByteArrayView tag(".cuentas-");
    const qsizetype at = name.lastIndexOf(tag);
    if (!name.startsWith('.') || at < 1)
        return false;
    const QByteArrayView mark = name.sliced(at + tag.size());
    // generate64() in base 36, or mkostemp's six letters and figures.
    if (mark.size() < 6 || mark.size() > 13)
        return false;
    return std::all_of(mark.begin(), mark.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool SaveFile::savedBytes(QByteArrayView head) {
    return head.startsWith("%PDF-") || head.startsWith("{\\rtf") ||
           head.startsWith(QByteArrayView("CUENTAS\x1a", 8));
}

bool SaveFile::write(const QString &path, QByteArrayView data, QString *error) {
    const std::optional<Target> target = check(path, error);
    if (!target)
        return false;
    std::optional<Pending> pending = prepare(*target, data, error);
    return pending && pending->commit(error);
}

} // namespace cuentas
