#include "SaveFile.h"

#include "Fail.h"
#include "FileName.h"
#include "SaveError.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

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
        const ssize_t length = readlink(name.constData(), target, sizeof target);
        if (length < 0)
            return name;
        const QByteArray next(target, length);
        name = next.startsWith('/') ? next : folderOf(name) + '/' + next;
    }
    errno = ELOOP;
    return QByteArray();
}

bool writeAll(int fd, QByteArrayView data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes data, gives it its mode and flushes it to the disk.
bool fill(int fd, QByteArrayView data, mode_t mode) {
    return writeAll(fd, data) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
}

// Closes fd; an error there is an error of the write (network file systems report late).
bool finish(int fd, bool ok) {
    const int saved = errno;
    if (close(fd) != 0)
        return false;
    errno = saved;
    return ok;
}

void removeKeepingErrno(const QByteArray &name) {
    const int saved = errno;
    if (!name.isEmpty())
        unlink(name.constData());
    errno = saved;
}

// Gives an unnamed file a name in folder that nothing else has.
QByteArray linkBeside(int fd, const QByteArray &folder) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate =
            folder + "/.cuentas-" +
            QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                   AT_SYMLINK_FOLLOW) == 0)
            return candidate;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

// A new file in folder holding data, under a temporary name: the name, or empty with errno set.
// The file has no name until it is whole (O_TMPFILE), so that a program killed while writing
// leaves nothing behind; where the file system or a missing /proc does not allow that, it has
// its temporary name from the start.
QByteArray writeBeside(const QByteArray &folder, QByteArrayView data, mode_t mode) {
    const int unnamed = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        QByteArray temporary;
        const bool filled = fill(unnamed, data, mode);
        if (filled)
            temporary = linkBeside(unnamed, folder);
        const bool unnameable = filled && temporary.isEmpty() && errno == ENOENT;
        if (finish(unnamed, !temporary.isEmpty()))
            return temporary;
        removeKeepingErrno(temporary);
        if (!unnameable)
            return QByteArray();
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return QByteArray();
    }
    QByteArray temporary = folder + "/.cuentas-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    if (finish(fd, fill(fd, data, mode)))
        return temporary;
    removeKeepingErrno(temporary);
    return QByteArray();
}

// Replaces target, or creates it, with data; errno on failure.
bool replace(const QByteArray &target, QByteArrayView data, mode_t mode) {
    const QByteArray temporary = writeBeside(folderOf(target), data, mode);
    if (temporary.isEmpty())
        return false;
    if (rename(temporary.constData(), target.constData()) == 0)
        return true;
    removeKeepingErrno(temporary);
    return false;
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
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool SaveFile::write(const QString &path, QByteArrayView data, QString *error) {
    if (path.isEmpty())
        return fail(error, SaveError::message(path, 0));
    const QByteArray name = FileName::encode(path);
    QByteArray target = name;
    mode_t mode = newFileMode();
    struct stat st;
    if (lstat(name.constData(), &st) == 0) {
        const bool link = S_ISLNK(st.st_mode);
        if (link && stat(name.constData(), &st) != 0) {
            if (errno != ENOENT)
                return fail(error, SaveError::message(path, errno));
            // A link to a file not there yet: the file is made where the link points.
            target = danglingTarget(name);
            if (target.isEmpty())
                return fail(error, SaveError::message(path, errno));
        } else {
            if (!S_ISREG(st.st_mode))
                return fail(error, SaveError::notAFile(path, st.st_mode, link));
            if (access(name.constData(), W_OK) != 0)
                return fail(error, SaveError::message(path, errno));
            if (link) {
                char *real = realpath(name.constData(), nullptr);
                if (!real)
                    return fail(error, SaveError::message(path, errno));
                target = real;
                free(real);
            }
            mode = st.st_mode & 07777;
        }
    } else if (errno != ENOENT) {
        return fail(error, SaveError::message(path, errno));
    }
    if (!replace(target, data, mode))
        return fail(error, SaveError::message(path, FileName::decode(target), errno));
    return true;
}

} // namespace cuentas
