/*
 * Checks how pupils' names become file names. PupilFileNames::stem cleans one name, and
 * PupilFileNames::of takes the whole list and gives each pupil two files, the sheets and the key,
 * or fails with an error. The tests follow that order: single names first, then names with nothing
 * usable in them, then lists whose names would clash on disk.
 */
#include "report/io/PupilFileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

class tst_PupilFileNames : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void nothingLeft_data();
    void nothingLeft();
    void namesAFileSystemTakesForOne_data();
    void namesAFileSystemTakesForOne();
};

namespace {

// Counts pieces, not QChars: an emoji takes two UTF-16 units, so 60 of them make a string of size
// 120.
QString repeated(const QString &piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Numbers the pupils from 1 in list order; nothingLeft looks for that number in the error.
std::vector<Pupil> pupils(const QStringList &names) {
    std::vector<Pupil> out;
    int line = 1;
    for (const QString &name : names)
        out.push_back({name.toStdString(), line++});
    return out;
}

} // namespace

void tst_PupilFileNames::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");

    QTest::newRow("accents") << QStringLiteral("María José Núñez")
                             << QStringLiteral("María José Núñez");
    QTest::newRow("comma and apostrophe") << QStringLiteral("Pérez Gómez, Lucía O'Donnell")
                                          << QStringLiteral("Pérez Gómez, Lucía O'Donnell");
    QTest::newRow("a slash") << QStringLiteral("Ana/Luis") << QStringLiteral("Ana_Luis");
    // Each separator becomes an underscore and the dots at the start go, while those in the middle
    // stay: "..\..\etc/passwd" ends as "_.._etc_passwd", a plain name with no folder in it.
    QTest::newRow("a way out of the folder")
        << QStringLiteral("..\\..\\etc/passwd") << QStringLiteral("_.._etc_passwd");
    QTest::newRow("Windows' signs")
        << QStringLiteral("Ana \"la\" <b>: ¿sí?*|") << QStringLiteral("Ana _la_ _b__ ¿sí___");
    QTest::newRow("leading dot") << QStringLiteral(".bashrc") << QStringLiteral("bashrc");
    QTest::newRow("dots and spaces at the ends")
        << QStringLiteral(". Ana M. .") << QStringLiteral("Ana M");
    // Characters are replaced one for one, and an underscore at the end is kept, unlike a dot or a
    // space.
    QTest::newRow("a control character")
        << QStringLiteral("Ana\tLuis\u0085") << QStringLiteral("Ana_Luis_");
    QTest::newRow("a bidirectional override")
        << QStringLiteral("Ana\u202Efdp.exe") << QStringLiteral("Ana_fdp.exe");
    QTest::newRow("a device") << QStringLiteral("CON") << QStringLiteral("CON_");
    QTest::newRow("a device, small letters") << QStringLiteral("nul") << QStringLiteral("nul_");
    // Windows ignores the spaces before the dot and still sees COM1, so the underscore goes right
    // after the device word and not at the end of the name.
    QTest::newRow("a device before a dot")
        << QStringLiteral("Com1 .Ana") << QStringLiteral("Com1_ .Ana");
    QTest::newRow("a device with a superscript")
        << QStringLiteral("Lpt²") << QStringLiteral("Lpt²_");
    QTest::newRow("not a device") << QStringLiteral("Conchi") << QStringLiteral("Conchi");
    QTest::newRow("decomposed accents")
        << QStringLiteral("Jose\u0301 Nun\u0303ez") << QStringLiteral("José Nuñez");
    // The limit is in UTF-8 bytes. The key adds 19 to the stem (" - solucionario.pdf"), so 57
    // emojis make 228 + 19 = 247, within the 249 that names() allows, and 58 would make 251. The
    // next row's 60 characters of three bytes need only 199 and stay whole.
    QTest::newRow("sixty four-byte characters")
        << repeated(QStringLiteral("😀"), 60) << repeated(QStringLiteral("😀"), 57);
    QTest::newRow("sixty three-byte characters")
        << repeated(QStringLiteral("漢"), 60) << repeated(QStringLiteral("漢"), 60);
    // Composed, the end is é plus a second accent, two bytes each. The é alone would just fit, 230
    // + 19 = 249, but that would split a character from its accent, so both go.
    QTest::newRow("cut between characters, not inside one")
        << repeated(QStringLiteral("😀"), 57) + QStringLiteral("e\u0301\u0301")
        << repeated(QStringLiteral("😀"), 57);
}

// Each name is what is expected, and the file system here takes both files.
void tst_PupilFileNames::names() {
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(PupilFileNames::stem(name), stem);

    QString error;
    // With a single pupil there is nothing to clash with, so the files must carry the bare stem,
    // without a number.
    const auto files = PupilFileNames::of(pupils({name}), &error);
    QVERIFY2(files, qPrintable(error));
    QCOMPARE(files->front().sheets, stem + QStringLiteral(".pdf"));
    QCOMPARE(files->front().key, stem + QStringLiteral(" - solucionario.pdf"));
    QVERIFY(files->front().key.toUtf8().size() <= 255 - 6);
    QTemporaryDir folder;
    for (const QString &file : {files->front().sheets, files->front().key}) {
        QFile made(folder.filePath(file));
        QVERIFY2(made.open(QIODevice::WriteOnly), qPrintable(made.errorString()));
    }
}

void tst_PupilFileNames::nothingLeft_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("dots") << QStringLiteral("...");
    // Slashes alone would become "___", yet the result must be empty: underscores put in for other
    // characters do not count as a name.
    QTest::newRow("slashes") << QStringLiteral("///");
    QTest::newRow("dots, slashes and spaces") << QStringLiteral(". / .");
}

void tst_PupilFileNames::nothingLeft() {
    QFETCH(QString, name);
    QCOMPARE(PupilFileNames::stem(name), QString());
    QString error;
    // One unusable name fails the whole list, even though Ana's is good. The error gives the
    // pupil's line and the name as it was written, so that it can be found.
    QVERIFY(!PupilFileNames::of(pupils({QStringLiteral("Ana"), name}), &error));
    QVERIFY2(error.contains(QStringLiteral("línea 2")), qPrintable(error));
    QVERIFY(error.contains(name));
}

void tst_PupilFileNames::namesAFileSystemTakesForOne_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("stems");

    QTest::newRow("equal") << QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"),
                                          QStringLiteral("Ana"), QStringLiteral("Ana")}
                           << QStringList{QStringLiteral("Ana"), QStringLiteral("Luis"),
                                          QStringLiteral("Ana (2)"), QStringLiteral("Ana (3)")};
    QTest::newRow("equal but for case")
        << QStringList{QStringLiteral("Ana"), QStringLiteral("ANA")}
        << QStringList{QStringLiteral("Ana"), QStringLiteral("ANA (2)")};
    QTest::newRow("composed and decomposed")
        << QStringList{QStringLiteral("José"), QStringLiteral("Jose\u0301")}
        << QStringList{QStringLiteral("José"), QStringLiteral("José (2)")};
    // The invisible characters are dropped, not replaced by underscores, so all four names come
    // down to "Ana".
    QTest::newRow("equal but for what does not show")
        << QStringList{QStringLiteral("Ana"), QStringLiteral("An\u200Ba"),
                       QStringLiteral("Ana\u2060"), QStringLiteral("\u200EAna\u00AD")}
        << QStringList{QStringLiteral("Ana"), QStringLiteral("Ana (2)"), QStringLiteral("Ana (3)"),
                       QStringLiteral("Ana (4)")};
    QTest::newRow("equal once made safe")
        << QStringList{QStringLiteral("Ana/Luis"), QStringLiteral("Ana:Luis")}
        << QStringList{QStringLiteral("Ana_Luis"), QStringLiteral("Ana_Luis (2)")};
    // Ana's key is "Ana - solucionario.pdf", the very name the second pupil's sheets would get, so
    // sheets and keys must be compared together.
    QTest::newRow("a name that is another's key")
        << QStringList{QStringLiteral("Ana"), QStringLiteral("Ana - solucionario")}
        << QStringList{QStringLiteral("Ana"), QStringLiteral("Ana - solucionario (2)")};
    // The second "Ana" would be "Ana (2)", but the first pupil has that name already, so the count
    // goes on to 3.
    QTest::newRow("a name that is a number already given")
        << QStringList{QStringLiteral("Ana (2)"), QStringLiteral("Ana"), QStringLiteral("Ana")}
        << QStringList{QStringLiteral("Ana (2)"), QStringLiteral("Ana"), QStringLiteral("Ana (3)")};
}

void tst_PupilFileNames::namesAFileSystemTakesForOne() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, stems);
    QString error;
    const auto files = PupilFileNames::of(pupils(names), &error);
    QVERIFY2(files, qPrintable(error));
    QStringList got;
    for (const PupilFileNames::Files &pair : *files) {
        // chopped(4) takes off ".pdf". The key must start with the same stem, number included, so
        // that a pupil's two files stay together.
        QVERIFY(pair.key.startsWith(pair.sheets.chopped(4)));
        got << pair.sheets.chopped(4);
    }
    QCOMPARE(got, stems);
}

// No application object is needed, as these tests work on strings and files alone.
QTEST_APPLESS_MAIN(tst_PupilFileNames)
#include "tst_pupilfilenames.moc"
