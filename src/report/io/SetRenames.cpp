#include "report/io/SetRenames.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/SaveError.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace cuentas {

namespace {

constexpr QByteArrayView kHeader("cuentas-set 1\n");
constexpr qsizetype kMaxJournal = 1 << 20;

// One file of a set: where it goes, the file that goes there, and the link to the one it
// replaces (none for a new name).
struct Step {
    QByteArray target;
    QByteArray temporary;
    QByteArray backup;
    dev_t device = 0;
    ino_t inode = 0;
};

QByteArray realFolder(const QByteArray &folder) {
    char *real = realpath(folder.constData(), nullptr);
    if (!real)
        return folder;
    QByteArray out(real);
    free(real);
    return out == "/" ? QByteArray() : out;
}

QByteArray baseOf(const QByteArray &path) {
    return path.sliced(path.lastIndexOf('/') + 1);
}

bool isFile(const QByteArray &path, dev_t device, ino_t inode) {
    struct stat st;
    return lstat(path.constData(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

QByteArray encoded(const std::vector<Step> &steps, const QList<QByteArray> &journals) {
    QByteArray text = kHeader.toByteArray();
    for (const QByteArray &journal : journals)
        text += "J " + journal.toHex() + '\n';
    for (const Step &s : steps)
        text += "F " + s.target.toHex() + ' ' + s.temporary.toHex() + ' ' +
                (s.backup.isEmpty() ? QByteArray("-") : s.backup.toHex()) + ' ' +
                QByteArray::number(qulonglong(s.device)) + ' ' +
                QByteArray::number(qulonglong(s.inode)) + '\n';
    return text;
}

bool decoded(const QByteArray &text, std::vector<Step> &steps, QList<QByteArray> &journals) {
    if (!text.startsWith(kHeader))
        return false;
    for (const QByteArray &line : text.sliced(kHeader.size()).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && fields[0] == "J") {
            journals << QByteArray::fromHex(fields[1]);
        } else if (fields.size() == 6 && fields[0] == "F") {
            bool device = false, inode = false;
            steps.push_back({QByteArray::fromHex(fields[1]), QByteArray::fromHex(fields[2]),
                             fields[3] == "-" ? QByteArray() : QByteArray::fromHex(fields[3]),
                             dev_t(fields[4].toULongLong(&device)),
                             ino_t(fields[5].toULongLong(&inode))});
            if (!device || !inode)
                return false;
        } else if (!line.isEmpty()) {
            return false;
        }
    }
    return true;
}

// A set cut short goes back to its old files; one whose every file is in place keeps them.
void putBack(const std::vector<Step> &steps) {
    bool all = true;
    for (const Step &s : steps)
        all = all && isFile(s.target, s.device, s.inode);
    for (const Step &s : steps) {
        if (all) {
            // Nothing to undo.
        } else if (isFile(s.target, s.device, s.inode)) {
            if (s.backup.isEmpty() || ::rename(s.backup.constData(), s.target.constData()) != 0)
                unlink(s.target.constData());
        } else if (isFile(s.temporary, s.device, s.inode)) {
            unlink(s.temporary.constData());
        }
        if (!s.backup.isEmpty())
            unlink(s.backup.constData());
    }
}

// The old file kept under the backup's name: a second link where the file system has links,
// else a copy.
bool keep(const QByteArray &target, const QByteArray &backup) {
    if (link(target.constData(), backup.constData()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV)
        return false;
    QFile from(FileName::decode(target));
    if (!from.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = from.readAll();
    const int fd = open(backup.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written =
        write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && fsync(fd) == 0;
    close(fd);
    if (!written)
        unlink(backup.constData());
    return written;
}

struct Journal {
    QByteArray path;
    int fd = -1;
};

void drop(std::vector<Journal> &journals) {
    for (Journal &j : journals) {
        unlink(j.path.constData());
        close(j.fd);
    }
    journals.clear();
}

bool writeJournals(std::vector<Journal> &journals, const QByteArray &text) {
    for (Journal &j : journals) {
        j.fd = open(j.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (j.fd < 0 || flock(j.fd, LOCK_EX) != 0 ||
            write(j.fd, text.constData(), size_t(text.size())) != text.size() || fsync(j.fd) != 0) {
            const int saved = errno;
            for (Journal &made : journals) {
                if (made.fd >= 0) {
                    unlink(made.path.constData());
                    close(made.fd);
                }
            }
            journals.clear();
            errno = saved;
            return false;
        }
    }
    return true;
}

bool journalName(QByteArrayView name) {
    return name.startsWith(".cuentas-") && name.endsWith(".set");
}

} // namespace

bool SetRenames::run(std::vector<SaveFile::Pending> &files, QString *error) {
    return run(files, error, ::rename);
}

bool SetRenames::run(std::vector<SaveFile::Pending> &files, QString *error, const Rename &rename) {
    // One rename is whole by itself.
    if (files.size() == 1)
        return files.front().commit(error, rename);
    const QByteArray mark = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    std::vector<Step> steps;
    std::vector<Journal> journals;
    QList<QByteArray> journalPaths;
    for (const SaveFile::Pending &file : files) {
        const QByteArray folder = realFolder(file.folder());
        const SaveFile::Target &target = file.target();
        Step step;
        step.target = folder + '/' + target.base;
        step.temporary = folder + '/' + baseOf(file.temporary());
        if (target.existing)
            step.backup = folder + '/' + SaveFile::hiddenPrefix(target.base) + mark + ".old";
        struct stat st;
        if (stat(file.temporary().constData(), &st) != 0)
            return fail(error, SaveError::message(target.path, errno));
        step.device = st.st_dev;
        step.inode = st.st_ino;
        steps.push_back(std::move(step));
        const QByteArray journal = folder + "/.cuentas-" + mark + ".set";
        if (!journalPaths.contains(journal)) {
            journalPaths << journal;
            journals.push_back({journal});
        }
    }
    if (!writeJournals(journals, encoded(steps, journalPaths)))
        return fail(error, SaveError::message(files.front().target().path, errno));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].backup.isEmpty() && !keep(steps[i].target, steps[i].backup)) {
            const QString message = SaveError::message(files[i].target().path, errno);
            putBack({steps.begin(), steps.begin() + std::ptrdiff_t(i)});
            drop(journals);
            return fail(error, message);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].commit(error, rename)) {
            putBack(steps);
            drop(journals);
            return false;
        }
    }
    for (const Step &s : steps) {
        if (!s.backup.isEmpty())
            unlink(s.backup.constData());
    }
    drop(journals);
    return true;
}

void SetRenames::mend(const QByteArray &folder) {
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> found;
    while (const dirent *entry = readdir(dir)) {
        if (journalName(entry->d_name))
            found << folder + '/' + entry->d_name;
    }
    closedir(dir);
    for (const QByteArray &path : found) {
        const int fd = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // A set still being saved holds its journal locked.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            st.st_size <= kMaxJournal && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QByteArray text(qsizetype(st.st_size), Qt::Uninitialized);
            std::vector<Step> steps;
            QList<QByteArray> journals;
            if (pread(fd, text.data(), size_t(text.size()), 0) == text.size() &&
                decoded(text, steps, journals)) {
                putBack(steps);
                for (const QByteArray &journal : journals) {
                    if (journalName(baseOf(journal)))
                        unlink(journal.constData());
                }
                unlink(path.constData());
            }
        }
        close(fd);
    }
}

} // namespace cuentas
