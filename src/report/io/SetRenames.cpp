#include "report/io/SetRenames.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/SaveError.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include "report/io/SystemFiles.h"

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
    sys::DeviceId device = 0;
    sys::InodeId inode = 0;
};

QByteArray realFolder(const QByteArray &folder) {
    char *real = sys::realpath(folder.constData(), nullptr);
    if (!real)
        return folder;
    QByteArray out(real);
    free(real);
    return out == "/" ? QByteArray() : out;
}

QByteArray baseOf(const QByteArray &path) {
    return path.sliced(path.lastIndexOf('/') + 1);
}

bool isFile(const QByteArray &path, sys::DeviceId device, sys::InodeId inode) {
    sys::Stat st;
    return sys::lstat(path.constData(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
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
                             sys::DeviceId(fields[4].toULongLong(&device)),
                             sys::InodeId(fields[5].toULongLong(&inode))});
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
            if (s.backup.isEmpty() || sys::rename(s.backup.constData(), s.target.constData()) != 0)
                sys::unlink(s.target.constData());
        } else if (isFile(s.temporary, s.device, s.inode)) {
            sys::unlink(s.temporary.constData());
        }
        if (!s.backup.isEmpty())
            sys::unlink(s.backup.constData());
    }
}

// The old file kept under the backup's name: a second link where the file system has links,
// else a copy.
bool keep(const QByteArray &target, const QByteArray &backup) {
    if (sys::link(target.constData(), backup.constData()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV)
        return false;
    QFile from(FileName::decode(target));
    if (!from.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = from.readAll();
    const int fd = sys::open(backup.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = sys::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                         sys::fsync(fd) == 0;
    sys::close(fd);
    if (!written)
        sys::unlink(backup.constData());
    return written;
}

struct Journal {
    QByteArray path;
    int fd = -1;
};

void drop(std::vector<Journal> &journals) {
    for (Journal &j : journals) {
        sys::unlink(j.path.constData());
        sys::close(j.fd);
    }
    journals.clear();
}

bool writeJournals(std::vector<Journal> &journals, const QByteArray &text) {
    for (Journal &j : journals) {
        j.fd = sys::open(j.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (j.fd < 0 || sys::flock(j.fd, LOCK_EX) != 0 ||
            sys::write(j.fd, text.constData(), size_t(text.size())) != text.size() ||
            sys::fsync(j.fd) != 0) {
            const int saved = errno;
            for (Journal &made : journals) {
                if (made.fd >= 0) {
                    sys::unlink(made.path.constData());
                    sys::close(made.fd);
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
    return run(files, error, sys::rename);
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
        sys::Stat st;
        if (sys::stat(file.temporary().constData(), &st) != 0)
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
            sys::unlink(s.backup.constData());
    }
    drop(journals);
    return true;
}

void SetRenames::mend(const QByteArray &folder) {
    sys::Dir *dir = sys::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> found;
    while (const sys::Entry *entry = sys::readdir(dir)) {
        if (journalName(entry->d_name))
            found << folder + '/' + entry->d_name;
    }
    sys::closedir(dir);
    for (const QByteArray &path : found) {
        const int fd = sys::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        sys::Stat st;
        // A set still being saved holds its journal locked.
        if (sys::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == sys::geteuid() &&
            st.st_size <= kMaxJournal && sys::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QByteArray text(qsizetype(st.st_size), Qt::Uninitialized);
            std::vector<Step> steps;
            QList<QByteArray> journals;
            if (sys::pread(fd, text.data(), size_t(text.size()), 0) == text.size() &&
                decoded(text, steps, journals)) {
                putBack(steps);
                for (const QByteArray &journal : journals) {
                    if (journalName(baseOf(journal)))
                        sys::unlink(journal.constData());
                }
                sys::unlink(path.constData());
            }
        }
        sys::close(fd);
    }
}

} // namespace cuentas
