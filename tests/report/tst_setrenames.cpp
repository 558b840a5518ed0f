// A set of files put in place whole or not at all: a rename that fails, a kill between renames.
#include "report/io/SaveFile.h"
#include "report/io/SaveNotices.h"
#include "report/io/SetRenames.h"
#include "report/io/SystemFiles.h"
#include "tests/support/PosixOnly.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>

using namespace cuentas;

namespace {

QString name(int i) {
    return QStringLiteral("alumno %1.pdf").arg(i);
}

QByteArray oldBytes(int i) {
    return "%PDF-1.4 viejo " + QByteArray::number(i);
}

QByteArray newBytes(int i) {
    return "%PDF-1.4 nuevo " + QByteArray::number(i);
}

// A folder with every other one of count targets there already, in its old bytes.
void fill(const QDir &folder, int count) {
    for (int i = 0; i < count; i += 2) {
        QFile file(folder.filePath(name(i)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(oldBytes(i)) > 0);
    }
}

// Every target's new bytes beside it, not yet in place.
std::vector<SaveFile::Pending> prepared(const QDir &folder, int count) {
    std::vector<SaveFile::Pending> files;
    QString error;
    for (int i = 0; i < count; ++i) {
        const auto target = SaveFile::check(folder.filePath(name(i)), &error);
        auto pending = target ? SaveFile::prepare(*target, newBytes(i), &error) : std::nullopt;
        if (!pending)
            qFatal("%s", qPrintable(error));
        files.push_back(std::move(*pending));
    }
    return files;
}

// A rename as rename(2) that fails with EIO at the call numbered `at` (from 1).
SetRenames::Rename failingAt(int at, int *calls) {
    return [at, calls](const char *from, const char *to) {
        if (++*calls == at) {
            errno = EIO;
            return -1;
        }
        return sys::rename(from, to);
    };
}

QStringList entries(const QDir &folder) {
    return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Every target back as it was: the old ones in their bytes, no new one, nothing hidden.
void asBefore(const QDir &folder, int count) {
    QStringList expected;
    for (int i = 0; i < count; i += 2)
        expected << name(i);
    expected.sort();
    QCOMPARE(entries(folder), expected);
    for (int i = 0; i < count; i += 2) {
        QFile file(folder.filePath(name(i)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldBytes(i));
    }
}

// The new bytes of a set saved again, told apart by the save's number.
[[maybe_unused]] QByteArray againBytes(int i, int save) {
    return "%PDF-1.4 guardado " + QByteArray::number(save) + ' ' + QByteArray::number(i);
}

// Every target of several folders, count a folder, prepared beside it with bytes(i).
[[maybe_unused]] std::vector<SaveFile::Pending>
preparedIn(const QList<QDir> &folders, int count, const std::function<QByteArray(int)> &bytes) {
    std::vector<SaveFile::Pending> files;
    QString error;
    int i = 0;
    for (const QDir &folder : folders) {
        for (int k = 0; k < count; ++k, ++i) {
            const auto target = SaveFile::check(folder.filePath(name(i)), &error);
            auto pending = target ? SaveFile::prepare(*target, bytes(i), &error) : std::nullopt;
            if (!pending)
                qFatal("%s", qPrintable(error));
            files.push_back(std::move(*pending));
        }
    }
    return files;
}

// A child that saves count files into each folder and dies at the rename numbered killedAt.
void killSetAt(const QList<QDir> &folders, int count, int killedAt) {
#ifdef Q_OS_WIN
    Q_UNUSED(folders);
    Q_UNUSED(count);
    Q_UNUSED(killedAt);
#else
    std::fflush(nullptr);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::vector<SaveFile::Pending> files = preparedIn(folders, count, newBytes);
        int calls = 0;
        QString error;
        SetRenames::run(files, &error, [&](const char *from, const char *to) {
            if (++calls == killedAt)
                raise(SIGKILL);
            return sys::rename(from, to);
        });
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
#endif
}

// A save of one more file into the folder, which mends what is there first.
void saveAnother(const QDir &folder) {
    QString error;
    QVERIFY2(SaveFile::write(folder.filePath(QStringLiteral("otro.pdf")), "%PDF-1.4", &error),
             qPrintable(error));
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("otro.pdf"))));
}

// Every target of the folders, count a folder, in the old bytes (every other one there).
void allAsBefore(const QList<QDir> &folders, int count) {
    QStringList expected;
    int i = 0;
    for (const QDir &folder : folders) {
        QStringList names;
        for (int k = 0; k < count; ++k, ++i) {
            if (i % 2 == 0)
                names << name(i);
        }
        names.sort();
        QCOMPARE(entries(folder).join(u'|'), names.join(u'|'));
        for (const QString &n : std::as_const(names)) {
            QFile file(folder.filePath(n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldBytes(n.section(u' ', 1).section(u'.', 0, 0).toInt()));
        }
    }
}

// The files of a folder, one by one, into another that is made, then the first removed: a
// stick copied to another, where no file keeps its number nor its links.
void copyFolder(const QString &from, const QString &to) {
    QVERIFY(QDir().mkpath(to));
    const QDir source(from);
    for (const QString &n : entries(source))
        QVERIFY(QFile::copy(source.filePath(n), QDir(to).filePath(n)));
    QVERIFY(QDir(from).removeRecursively());
}

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray hex(const QString &text) {
    return QFile::encodeName(text).toHex();
}

// The notices a save gives while it lives.
class Notices {
public:
    Notices()
        : m_before(SaveNotices::setSink([this](const QString &m) { said << m; })) {}
    ~Notices() { SaveNotices::setSink(m_before); }
    QStringList said;

private:
    SaveNotices::Sink m_before;
};

} // namespace

class tst_SetRenames : public QObject {
    Q_OBJECT

private slots:
    void failedRenameUndoesTheOthers_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("failing");
        QTest::newRow("the second of two") << 2 << 2;
        QTest::newRow("the 57th of 200") << 200 << 57;
        QTest::newRow("the last of 5") << 5 << 5;
    }

    void failedRenameUndoesTheOthers() {
        if (QByteArrayView(QTest::currentDataTag()) == "the 57th of 200")
            CUENTAS_POSIX_ONLY("Wine 8 dice que hay demasiados archivos abiertos pasados unos 200");
        QFETCH(int, count);
        QFETCH(int, failing);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        fill(folder, count);
        int calls = 0;
        QString error;
        {
            std::vector<SaveFile::Pending> files = prepared(folder, count);
            QVERIFY(!SetRenames::run(files, &error, failingAt(failing, &calls)));
        }
        QCOMPARE(calls, failing);
        QVERIFY2(error.startsWith(
                     QStringLiteral("No se puede escribir «%1»")
                         .arg(QDir::toNativeSeparators(folder.filePath(name(failing - 1))))),
                 qPrintable(error));
        asBefore(folder, count);
    }

    // A job that writes no file, as one that only prints, has a set of none.
    void noFileIsAWholeSet() {
        std::vector<SaveFile::Pending> none;
        QString error;
        QVERIFY(SetRenames::run(none, &error));
    }

    // The copy of an old file kept while the set is renamed is named after it, cut short; the
    // cut falls between characters, or FAT and NTFS refuse the name and the save fails.
    void keptFileNamedInWholeCharacters() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString longName =
            QStringLiteral("a") + QString(110, QChar(u'ñ')) + QStringLiteral(".pdf");
        std::vector<SaveFile::Pending> files;
        QString error;
        for (const QString &target : {longName, name(1)}) {
            QFile old(folder.filePath(target));
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("viejo") > 0);
            old.close();
            const auto checked = SaveFile::check(folder.filePath(target), &error);
            auto pending = checked ? SaveFile::prepare(*checked, "nuevo", &error) : std::nullopt;
            QVERIFY2(pending, qPrintable(error));
            files.push_back(std::move(*pending));
        }
        QList<QByteArray> seen;
        const SetRenames::Rename look = [&](const char *from, const char *to) {
            sys::Dir *d = sys::opendir(QFile::encodeName(dir.path()).constData());
            while (const sys::Entry *entry = d ? sys::readdir(d) : nullptr)
                seen << QByteArray(entry->d_name);
            if (d)
                sys::closedir(d);
            return sys::rename(from, to);
        };
        QVERIFY2(SetRenames::run(files, &error, look), qPrintable(error));
        QVERIFY(!seen.isEmpty());
        for (const QByteArray &entry : seen)
            QCOMPARE(QString::fromUtf8(entry).toUtf8(), entry);
    }

    // A child killed after some of its renames leaves a set cut in two; the next save into the
    // folder puts the old files back before it writes its own, and leaves nothing hidden.
    void killedSetMendedByTheNextSave_data() {
        QTest::addColumn<int>("killedAt"); // the rename the child dies at, from 1
        QTest::newRow("after one of 20") << 2;
        QTest::newRow("after 19 of 20") << 20;
    }

    void killedSetMendedByTheNextSave() {
        CUENTAS_POSIX_ONLY("fork() y SIGKILL matan a un hijo entre dos renombres");
#ifndef Q_OS_WIN
        QFETCH(int, killedAt);
        const int count = 20;
        QTemporaryDir dir;
        const QDir folder(dir.path());
        fill(folder, count);
        std::fflush(nullptr);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::vector<SaveFile::Pending> files = prepared(folder, count);
            int calls = 0;
            QString error;
            SetRenames::run(files, &error, [&](const char *from, const char *to) {
                if (++calls == killedAt)
                    raise(SIGKILL);
                return sys::rename(from, to);
            });
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QVERIFY(entries(folder).size() > count / 2);

        QString error;
        QVERIFY2(SaveFile::write(folder.filePath(QStringLiteral("otro.pdf")), "%PDF-1.4", &error),
                 qPrintable(error));
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("otro.pdf"))));
        asBefore(folder, count);
#endif
    }

    // Every kill point of a class's set over two folders: the set is whole again, every old
    // file back and nothing hidden left, after a save into either folder, and so when that
    // folder was moved since.
    void killedAtEveryRenameAcrossTwoFolders_data() {
        QTest::addColumn<int>("killedAt");
        QTest::addColumn<int>("savedInto");
        QTest::addColumn<bool>("moved");
        for (int at = 1; at <= 6; ++at) {
            for (int into = 0; into < 2; ++into) {
                QTest::addRow("rename %d, saved into folder %d", at, into) << at << into << false;
                QTest::addRow("rename %d, saved into folder %d, moved", at, into)
                    << at << into << true;
            }
        }
    }

    void killedAtEveryRenameAcrossTwoFolders() {
        CUENTAS_POSIX_ONLY("fork() y SIGKILL matan a un hijo entre dos renombres");
        QFETCH(int, killedAt);
        QFETCH(int, savedInto);
        QFETCH(bool, moved);
        QTemporaryDir dir;
        QList<QDir> folders{QDir(dir.filePath(QStringLiteral("4B"))),
                            QDir(dir.filePath(QStringLiteral("claves")))};
        for (const QDir &f : folders)
            QVERIFY(QDir().mkpath(f.path()));
        for (int i = 0; i < 6; i += 2)
            write(folders[i / 3].filePath(name(i)), oldBytes(i));
        killSetAt(folders, 3, killedAt);
        if (moved) {
            const QString to = dir.filePath(QStringLiteral("movida"));
            QVERIFY(QDir().rename(folders[savedInto].path(), to));
            folders[savedInto] = QDir(to);
        }
        Notices notices;
        saveAnother(folders[savedInto]);
        allAsBefore(folders, 3);
        QCOMPARE(notices.said, QStringList());
    }

    // A set killed between renames whose folder is then moved, or copied to a stick where no
    // file keeps its number nor its links, is mended by the next save into it where it now is.
    void killedSetMendedWhereItsFolderNowIs_data() {
        QTest::addColumn<bool>("copied");
        QTest::addColumn<int>("killedAt");
        QTest::newRow("moved, after one of 6") << false << 2;
        QTest::newRow("moved, after 5 of 6") << false << 6;
        QTest::newRow("new file ids, after one of 6") << true << 2;
        QTest::newRow("new file ids, after 5 of 6") << true << 6;
    }

    void killedSetMendedWhereItsFolderNowIs() {
        CUENTAS_POSIX_ONLY("fork() y SIGKILL matan a un hijo entre dos renombres");
        QFETCH(bool, copied);
        QFETCH(int, killedAt);
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("A"));
        const QString after = dir.filePath(QStringLiteral("B"));
        QVERIFY(QDir().mkpath(before));
        fill(QDir(before), 6);
        killSetAt({QDir(before)}, 6, killedAt);
        if (copied)
            copyFolder(before, after);
        else
            QVERIFY(QDir().rename(before, after));
        Notices notices;
        saveAnother(QDir(after));
        asBefore(QDir(after), 6);
        QCOMPARE(notices.said, QStringList());
    }

    // Two sets saved into one folder at once, the first's second rename held back as on a slow
    // network share: the second waits for the first and the folder holds one set whole; held
    // back longer than a save waits, the second is refused and the first's set is whole.
    void twoSavesIntoOneFolderNeverMix_data() {
        QTest::addColumn<int>("heldMs");
        QTest::newRow("held a second") << 1000;
        QTest::newRow("held past the wait") << 6500;
    }

    void twoSavesIntoOneFolderNeverMix() {
        CUENTAS_POSIX_ONLY("fork() y pipe() hacen a un hijo guardar a la vez");
#ifndef Q_OS_WIN
        QFETCH(int, heldMs);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        int ready[2];
        QVERIFY(pipe(ready) == 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::vector<SaveFile::Pending> files =
                preparedIn({folder}, 2, [](int i) { return againBytes(i, 1); });
            int calls = 0;
            QString error;
            const bool saved =
                SetRenames::run(files, &error, [&](const char *from, const char *to) {
                    const int renamed = sys::rename(from, to);
                    if (++calls == 1) {
                        (void)!::write(ready[1], "x", 1);
                        usleep(useconds_t(heldMs) * 1000);
                    }
                    return renamed;
                });
            _exit(saved ? 0 : 1);
        }
        char x = 0;
        QCOMPARE(::read(ready[0], &x, 1), ssize_t(1));
        QString error;
        std::vector<SaveFile::Pending> files =
            preparedIn({folder}, 2, [](int i) { return againBytes(i, 2); });
        const bool saved = SetRenames::run(files, &error);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const int winner = heldMs < 5000 ? 2 : 1;
        QCOMPARE(saved, winner == 2);
        if (!saved)
            QVERIFY2(error.contains(QStringLiteral("otro guardado está escribiendo en la carpeta")),
                     qPrintable(error));
        files.clear();
        QCOMPARE(entries(folder), QStringList({name(0), name(1)}));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(read(folder.filePath(name(i))), againBytes(i, winner));
#endif
    }

    // Journals someone else left, or that name what is not their folder's own: a file of another
    // folder, a link, a folder, another folder's journal. The next save touches none of them,
    // and says once that it leaves them.
    void foreignJournalTouchesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file of another folder") << QStringLiteral("other");
        QTest::newRow("a link") << QStringLiteral("link");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("another folder's journal") << QStringLiteral("journal");
        QTest::newRow("a name with a slash") << QStringLiteral("slash");
    }

    void foreignJournalTouchesNothing() {
        QFETCH(QString, kind);
        if (kind == QStringLiteral("link"))
            CUENTAS_POSIX_ONLY("QFile::link hace un acceso directo, que es un archivo más");
        QTemporaryDir dir;
        const QDir work(dir.filePath(QStringLiteral("work")));
        const QDir other(dir.filePath(QStringLiteral("other")));
        QVERIFY(QDir().mkpath(work.path()) && QDir().mkpath(other.path()));
        const QString thesis = other.filePath(QStringLiteral("thesis.txt"));
        write(thesis, "precious");
        const QString otherJournal = other.filePath(QStringLiteral(".cuentas-e.set"));
        write(otherJournal, "cuentas-set 1\n");
        const QString journal = work.filePath(QStringLiteral(".cuentas-e.set"));
        const QString a = work.filePath(QStringLiteral("a"));
        QByteArray text;
        if (kind == QStringLiteral("other")) {
            text = "cuentas-set 1\nF " + hex(a) + ' ' + hex(work.filePath(QStringLiteral(".a"))) +
                   ' ' + hex(thesis) + " 0 0\n";
        } else if (kind == QStringLiteral("link") || kind == QStringLiteral("folder")) {
            const QString target = work.filePath(QStringLiteral("t"));
            if (kind == QStringLiteral("link"))
                QVERIFY(QFile::link(thesis, target));
            else
                QVERIFY(QDir().mkpath(target));
            // The mark's own names made to lead there too, the set not done.
            QVERIFY(QFile::link(thesis, work.filePath(QStringLiteral(".t.cuentas-e.new"))));
            QVERIFY(QFile::link(thesis, work.filePath(QStringLiteral(".t.cuentas-e.old"))));
            text = "cuentas-set 2\nF " + QByteArray("t").toHex() + " 1\nend\n";
        } else if (kind == QStringLiteral("journal")) {
            text = "cuentas-set 1\nJ " + hex(otherJournal) + "\nJ " + hex(journal) + "\n";
        } else {
            text =
                "cuentas-set 2\nF " + QByteArray("../other/thesis.txt").toHex() + " 0\nend\ndone\n";
        }
        write(journal, text);
        const QStringList workBefore = entries(work);
        Notices notices;
        for (int save = 0; save < 2; ++save)
            saveAnother(work);
        QCOMPARE(read(thesis), QByteArray("precious"));
        QCOMPARE(read(otherJournal), QByteArray("cuentas-set 1\n"));
        QCOMPARE(read(journal), text);
        QCOMPARE(entries(work), workBefore);
        QCOMPARE(entries(other),
                 QStringList({QStringLiteral(".cuentas-e.set"), QStringLiteral("thesis.txt")}));
        QCOMPARE(notices.said.size(), 1);
        QVERIFY2(
            notices.said.front().startsWith(
                QStringLiteral("Se deja como está «%1»").arg(QDir::toNativeSeparators(journal))),
            qPrintable(notices.said.front()));
    }

    // A set killed after its last rename: once its journal says it is done, the next save keeps
    // the new files; before that, the old ones come back. A journal of the first version, of
    // whole paths in its own folder, is mended the same way.
    void killedAfterTheLastRename_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("done");
        QTest::newRow("done") << 2 << true;
        QTest::newRow("not yet done") << 2 << false;
        QTest::newRow("first version, every file in place") << 1 << true;
        QTest::newRow("first version, one file in place") << 1 << false;
    }

    void killedAfterTheLastRename() {
        QFETCH(int, version);
        QFETCH(bool, done);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString a = folder.filePath(QStringLiteral("a.pdf"));
        const QString b = folder.filePath(QStringLiteral("b.pdf"));
        const QString oldA = folder.filePath(QStringLiteral(".a.pdf.cuentas-m1.old"));
        // The old a.pdf, and its second name beside it.
        write(oldA, "%PDF-1.4 viejo a");
        QVERIFY(sys::link(QFile::encodeName(oldA).constData(), QFile::encodeName(a).constData()) ==
                0);
        // a.pdf replaced by its new file, b.pdf new, as the renames left them.
        const QString newA = folder.filePath(QStringLiteral(".a.pdf.cuentas-xyz123"));
        write(newA, "%PDF-1.4 nuevo a");
        QVERIFY(sys::rename(QFile::encodeName(newA).constData(),
                            QFile::encodeName(a).constData()) == 0);
        const QString tempB = folder.filePath(QStringLiteral(".b.pdf.cuentas-abc123"));
        write(tempB, "%PDF-1.4 nuevo b");
        sys::Stat sa, sb;
        QVERIFY(sys::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
                sys::stat(QFile::encodeName(tempB).constData(), &sb) == 0);
        if (version == 1 ? done : true)
            QVERIFY(sys::rename(QFile::encodeName(tempB).constData(),
                                QFile::encodeName(b).constData()) == 0);
        QByteArray text;
        if (version == 2) {
            for (const char *n : {"a.pdf", "b.pdf"}) {
                const QString target = folder.filePath(QLatin1String(n));
                const QString fresh =
                    folder.filePath(QStringLiteral(".%1.cuentas-m1.new").arg(QLatin1String(n)));
                QVERIFY(sys::link(QFile::encodeName(target).constData(),
                                  QFile::encodeName(fresh).constData()) == 0);
            }
            text = "cuentas-set 2\nF " + QByteArray("a.pdf").toHex() + " 1\nF " +
                   QByteArray("b.pdf").toHex() + " 0\nend\n" + (done ? "done\n" : "");
        } else {
            const auto entry = [&](const QString &target, const QString &temp,
                                   const QString &backup, const sys::Stat &st) {
                return "F " + hex(target) + ' ' + hex(temp) + ' ' +
                       (backup.isEmpty() ? QByteArray("-") : hex(backup)) + ' ' +
                       QByteArray::number(qulonglong(st.st_dev)) + ' ' +
                       QByteArray::number(qulonglong(st.st_ino)) + '\n';
            };
            text = "cuentas-set 1\nJ " + hex(folder.filePath(QStringLiteral(".cuentas-m1.set"))) +
                   '\n' + entry(a, newA, oldA, sa) + entry(b, tempB, QString(), sb);
        }
        write(folder.filePath(QStringLiteral(".cuentas-m1.set")), text);
        Notices notices;
        saveAnother(folder);
        QVERIFY2(notices.said.isEmpty(), qPrintable(notices.said.join(u'\n')));
        if (done) {
            QCOMPARE(entries(folder),
                     QStringList({QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}));
            QCOMPARE(read(a), QByteArray("%PDF-1.4 nuevo a"));
            QCOMPARE(read(b), QByteArray("%PDF-1.4 nuevo b"));
        } else {
            QCOMPARE(entries(folder), QStringList({QStringLiteral("a.pdf")}));
            QCOMPARE(read(a), QByteArray("%PDF-1.4 viejo a"));
        }
    }

    // A set that cannot be put back whole, the old file of one renamed target gone since, is
    // left as it is, and said.
    void setThatCannotBeMendedIsLeft() {
        CUENTAS_POSIX_ONLY("fork() y SIGKILL matan a un hijo entre dos renombres");
        QTemporaryDir dir;
        const QDir folder(dir.path());
        fill(folder, 4);
        killSetAt({folder}, 4, 2);
        const QStringList olds = entries(folder).filter(QStringLiteral(".old"));
        QCOMPARE(olds.size(), 2);
        const QString gone = olds.filter(name(0)).value(0);
        QVERIFY(QFile::remove(folder.filePath(gone)));
        const QStringList before = entries(folder);
        Notices notices;
        QString error;
        QVERIFY2(SaveFile::write(folder.filePath(QStringLiteral("otro.pdf")), "%PDF-1.4", &error),
                 qPrintable(error));
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("otro.pdf"))));
        QCOMPARE(notices.said.size(), 1);
        QVERIFY2(notices.said.front().contains(gone), qPrintable(notices.said.front()));
        QCOMPARE(entries(folder), before);
        QCOMPARE(read(folder.filePath(name(0))), newBytes(0));
    }

    // A journal cut short where it was written, empty or in the middle of a line, is the
    // program's own and names nothing renamed: the next save removes it, and another program's
    // file of such a name that holds other bytes stays.
    void journalCutShortIsRemoved() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QStringList cut{QStringLiteral(".cuentas-e.set"), QStringLiteral(".cuentas-f.set"),
                              QStringLiteral(".cuentas-g.set")};
        write(folder.filePath(cut[0]), "");
        write(folder.filePath(cut[1]), "cuentas-se");
        write(folder.filePath(cut[2]), "cuentas-set 2\nF 61 0\nF 6");
        write(folder.filePath(QStringLiteral(".cuentas-h.set")), "mis notas");
        Notices notices;
        saveAnother(folder);
        QCOMPARE(entries(folder), QStringList({QStringLiteral(".cuentas-h.set")}));
        QCOMPARE(notices.said.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_SetRenames)
#include "tst_setrenames.moc"
