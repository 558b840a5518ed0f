// A set of files put in place whole or not at all: a rename that fails, a kill between renames.
#include "report/io/SaveFile.h"
#include "report/io/SetRenames.h"
#include "report/io/SystemFiles.h"
#include "tests/support/PosixOnly.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/wait.h>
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
};

QTEST_GUILESS_MAIN(tst_SetRenames)
#include "tst_setrenames.moc"
