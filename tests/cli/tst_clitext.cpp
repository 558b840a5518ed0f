// What cuentas-cli writes to the terminal about text from outside: a kind read from a page file,
// a file name, an argument. Every message is one line, and a character the terminal would obey
// (an escape that sets its title, a line break, a bidirectional override) is shown escaped.
#include "report/io/PageFile.h"
#include "tests/support/CliRun.h"
#include "tests/support/SampleDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

// An escape that sets the title, another that changes the colour, markup, a line break, and an
// override that makes "fdp.exe" read as "exe.pdf".
const QString kHostile = QStringLiteral("\x1b]0;PWNED\x07\x1b[31m<h1>X</h1>\nsegunda\u202Efdp.exe");
const QString kShown =
    QStringLiteral("\\x1B]0;PWNED\\x07\\x1B[31m<h1>X</h1>\\nsegunda\\u202Efdp.exe");

} // namespace

// Each row brings the hostile text in by another way, and shownEscaped() holds them all to the
// same rules for what reaches standard error.
class TestCliText : public QObject {
    Q_OBJECT

private slots:
    void shownEscaped_data() {
        QTest::addColumn<QStringList>("arguments"); // "%D": a folder of its own
        QTest::addColumn<QString>("message");
        QTest::newRow("kind read from a page file")
            << QStringList{QStringLiteral("--entrada"), QStringLiteral("%D/hostil.cuentas"),
                           QStringLiteral("--solucionario"), QStringLiteral("%D/clave.pdf")}
            << QStringLiteral("Las páginas son de un tipo de hoja que este programa no conoce "
                              "(«%1»): no se puede hacer su solucionario.")
                   .arg(kShown);
        QTest::newRow("kind given as an argument")
            << QStringList{QStringLiteral("--tipo"),   kHostile,
                           QStringLiteral("--hojas"),  QStringLiteral("1"),
                           QStringLiteral("--salida"), QStringLiteral("%D/h.pdf")}
            << QStringLiteral("«%1»").arg(kShown);
        // The slash in </h1> splits the name, so the path leads into a folder that does not exist
        // and the run is refused with the name in its message.
        QTest::newRow("file name")
            << QStringList{QStringLiteral("--tipo"),   QStringLiteral("1-cifra"),
                           QStringLiteral("--hojas"),  QStringLiteral("1"),
                           QStringLiteral("--salida"), QStringLiteral("%D/") + kHostile}
            << QStringLiteral("/%1»").arg(kShown);
        // The same broken path as input: there is no such file to read, and the message has to
        // quote it.
        QTest::newRow("input file name")
            << QStringList{QStringLiteral("--entrada"), QStringLiteral("%D/") + kHostile,
                           QStringLiteral("--salida"), QStringLiteral("%D/h.pdf")}
            << QStringLiteral("/%1»").arg(kShown);
    }

    void shownEscaped() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Document doc = SampleDocument::make(1);
        // The hostile text is stored as the kind inside the page file, so it reaches the message
        // without ever being an argument. The series gets one empty sheet to go with the one page.
        doc.series = Series{{kHostile.toStdString(), {1}, 7u}, {{}}};
        QFile file(dir.filePath(QStringLiteral("hostil.cuentas")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PageFile::toBytes(doc));
        file.close();
        // The folder's name is known only now that dir exists, so the rows carry a placeholder for
        // it.
        for (QString &argument : arguments)
            argument.replace(QLatin1String("%D"), dir.path());

        const CliRun run = CliRun::cli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY2(run.err.startsWith(QStringLiteral("cuentas-cli: ")), qPrintable(run.err));
        // Together with the check that the text ends in a line break, this leaves no room for one
        // in the middle: the break in the hostile text must have been escaped.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.err.endsWith(QLatin1Char('\n')));
        // The closing line break is cut off first, as it would fail the test for control
        // characters. toUcs4() joins surrogate pairs, so whole characters are examined.
        for (const char32_t c : run.err.chopped(1).toUcs4())
            QVERIFY2(c >= 0x20 && c != 0x7F && c != 0x202E, qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliText)
#include "tst_clitext.moc"
