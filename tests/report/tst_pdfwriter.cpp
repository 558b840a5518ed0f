/*
 * Checks the PDFs that DocumentFiles::write produces and the Spanish messages it gives when a save
 * fails. sampleDocument builds pages of known text, fonts and positions, writePdf saves them in a
 * temporary folder the tests share, and runTool reads the result back through the poppler
 * command-line tools, so an independent reader judges the output. The failure tests compare whole
 * messages and check that a refused save leaves the folder, or an older file, as it was. The last
 * test turns errno values into reasons without saving a document.
 */
#include "report/io/DocumentFiles.h"
#include "report/io/SaveError.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace cuentas;

namespace {

// The standard output of a poppler tool, or a failure when it cannot run.
QString runTool(const QString &tool, const QStringList &arguments) {
    // A missing tool, a run of more than 30 seconds and a non-zero exit code all give the same
    // empty string, with no reason attached.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return QString();
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

PageItem text(const QRectF &rect, const QString &caption, const FontSpec &font) {
    PageItem item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.lines = {caption};
    item.font = font;
    return item;
}

// Through the door the program saves by, with the format named: some paths here have no extension.
bool writePdf(const Document &document, const QString &path, QString *error = nullptr) {
    return DocumentFiles::write(document, DocumentFormat::Pdf, path, error);
}

// Page numbers in the text count from 1, so the pages can be told apart; zero pages gives a
// document with just a title, which the "no pages" row needs. The two text items differ in font
// and size, and á and ñ take the text beyond ASCII. Rectangles are in tenths of a millimetre.
Document sampleDocument(const QString &title, int pages) {
    Document document;
    document.title = title;
    for (int i = 0; i < pages; ++i) {
        Page page;
        page.items.append(text(QRectF(113.2, 131.8, 1873.3, 45),
                               QStringLiteral("Nombre:.... Fecha: página %1, niño").arg(i + 1),
                               FontSpec{QStringLiteral("Arial"), 10, false}));
        page.items.append(text(QRectF(1155, 295.7, 240.8, 92.6), QStringLiteral("443"),
                               FontSpec{QStringLiteral("Trazolin"), 22, true}));
        PageItem bracket;
        bracket.kind = ItemKind::Rect;
        bracket.rect = QRectF(1594.9, 301, 5.3, 87.3);
        page.items.append(bracket);
        document.pages.append(page);
    }
    return document;
}

} // namespace

class tst_PdfWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTextFontsAndTitle();
    void emptyTitle();
    void failures_data();
    void failures();
    void failedSaveKeepsTheOldFile();
    void reasons_data();
    void reasons();

private:
    // Constructed with the test object, so its path is ready when failures_data builds its rows.
    // Files saved by one test are still there for the next; the folder goes when the object is
    // destroyed.
    QTemporaryDir m_dir;
};

// A QSKIP in initTestCase skips all the tests of the class, not just this function. pdfinfo stands
// for the whole package, which also brings pdffonts and pdftotext.
void tst_PdfWriter::initTestCase() {
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed");
}

void tst_PdfWriter::writesTextFontsAndTitle() {
    const QString path = m_dir.filePath(QStringLiteral("hojas.pdf"));
    const QDir folder(m_dir.path());
    // Taken before the save, because the folder is shared: the check below is for exactly one new
    // entry, not for a folder holding one file. It also needs a name that no earlier test has
    // used.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString error;
    QVERIFY2(writePdf(sampleDocument(QStringLiteral("Impresion de divisiones"), 3), path, &error),
             qPrintable(error));
    QVERIFY(error.isEmpty());
    // The temporary file it wrote has become the PDF: nothing else is left beside it.
    const QStringList after = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY(after.contains(QStringLiteral("hojas.pdf")));

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // pdfinfo pads its labels to 17 characters, so the spaces in these strings matter. The newline
    // closes the value: 30 pages would not pass for 3.
    QVERIFY(info.contains(QLatin1String("Title:           Impresion de divisiones\n")));
    QVERIFY(info.contains(QLatin1String("Creator:         cuentas\n")));
    QVERIFY(info.contains(QLatin1String("Pages:           3\n")));
    QVERIFY(info.contains(QLatin1String("(A4)")));

    // Both faces embedded, as TrueType with a Unicode map so the text can be searched.
    const QStringList fonts = runTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    for (const QString &face : {QStringLiteral("LiberationSans"), QStringLiteral("Andika-Bold")}) {
        // The space after the face keeps LiberationSans from matching LiberationSans-Bold. A
        // subset font would not match either, since its name starts with a six-letter tag and a
        // plus sign.
        const auto line = std::find_if(fonts.begin(), fonts.end(), [&](const QString &l) {
            return l.startsWith(face + QLatin1Char(' '));
        });
        QVERIFY2(line != fonts.end(), qPrintable(face));
        const QStringList columns = line->simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.contains(QLatin1String("TrueType")), qPrintable(*line));
        // Counted from the end, because the type may be two words, as in "CID TrueType". The last
        // five columns are emb, sub, uni and the two numbers of the object ID, so these three say:
        // embedded, not a subset, with a Unicode map.
        QCOMPARE(columns.mid(columns.size() - 5, 3),
                 (QStringList{QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("yes")}));
    }

    const QString pages = runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, the last one included, so three pages give three.
    // section counts from 0, which makes index 1 the second page.
    QCOMPARE(pages.count(QLatin1Char('\f')), 3);
    const QString page2 = pages.section(QLatin1Char('\f'), 1, 1);
    QVERIFY2(page2.contains(QStringLiteral("Nombre:.... Fecha: página 2, niño")),
             qPrintable(page2));
    QVERIFY(page2.contains(QLatin1String("443")));

    // Sizes as on paper: pdftotext gives a word the height of its face's ascent plus descent,
    // 3300 units of 2048 for Andika, 2288 for Liberation Sans.
    const QString boxes =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"));
    // Keyed by word, so a word found twice would keep its last height; asking pdftotext for page 1
    // alone avoids mixing pages. A word that is not found reads as 0 and fails the checks below.
    QMap<QString, double> heights;
    for (const auto &match : word.globalMatch(boxes))
        heights[match.captured(3)] = match.captured(2).toDouble() - match.captured(1).toDouble();
    // 22 * 3300 / 2048 is 35.45 pt, and the check after it expects 10 * 2288 / 2048, or 11.17 pt.
    // A font replaced by another or a wrong scale would show here.
    QVERIFY2(qAbs(heights.value(QStringLiteral("443")) - 22 * 3300 / 2048.0) < 0.3,
             qPrintable(boxes));
    QVERIFY2(qAbs(heights.value(QStringLiteral("Nombre:....")) - 10 * 2288 / 2048.0) < 0.3,
             qPrintable(boxes));

    // No margins: a box 11.32 mm from the paper's left edge starts 11.32 mm (32.09 pt) from the
    // PDF page's, where the writer's default 10 pt margin would put it at 42.09 pt.
    const QRegularExpression nombre(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>Nombre:\\.\\.\\.\\.<"));
    const QRegularExpressionMatch left = nombre.match(boxes);
    QVERIFY2(left.hasMatch(), qPrintable(boxes));
    // An inch is 254 tenths of a millimetre and 72 points, hence the factor 72 / 254. The half
    // point of tolerance is far less than the 10 pt a margin would add.
    QVERIFY2(qAbs(left.captured(1).toDouble() - 113.2 * 72 / 254) < 0.5, qPrintable(boxes));
}

void tst_PdfWriter::emptyTitle() {
    const QString path = m_dir.filePath(QStringLiteral("sin titulo.pdf"));
    QVERIFY(writePdf(sampleDocument(QString(), 1), path));
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // Looks for a visible character after the label on the same line. The pattern skips spaces but
    // not the line end, so an empty title does not run on into the next label.
    QVERIFY2(!info.contains(QRegularExpression(QStringLiteral("Title: *\\S"))), qPrintable(info));
}

void tst_PdfWriter::failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("message");

    const QString missing = m_dir.filePath(QStringLiteral("no-existe/hojas.pdf"));
    // Both paths go in with one call of arg, so a percent sign and digit inside the first path
    // would not be taken for a place to fill.
    QTest::newRow("missing folder")
        << missing << 1
        << QStringLiteral("No se puede escribir «%1»: la carpeta «%2» no existe")
               .arg(missing, m_dir.filePath(QStringLiteral("no-existe")));
    QTest::newRow("a folder")
        << m_dir.path() << 1
        << QStringLiteral("No se puede escribir «%1»: es una carpeta").arg(m_dir.path());
    const QString empty = m_dir.filePath(QStringLiteral("vacio.pdf"));
    QTest::newRow("no pages")
        << empty << 0 << QStringLiteral("No se puede escribir «%1»: no hay páginas").arg(empty);
    QTest::newRow("no name") << QString() << 1
                             << QStringLiteral(
                                    "No se puede escribir «»: falta el nombre del fichero");
}

void tst_PdfWriter::failures() {
    QFETCH(QString, path);
    QFETCH(int, pages);
    QFETCH(QString, message);

    // Listed afresh for each row, since other tests leave files here. The comparison at the end
    // shows that a refused save left neither a partial PDF nor a new folder.
    const QStringList before =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString error;
    QVERIFY(!writePdf(sampleDocument(QStringLiteral("t"), pages), path, &error));
    QCOMPARE(error, message);
    QVERIFY(!error.contains(QLatin1Char('\n')));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void tst_PdfWriter::failedSaveKeepsTheOldFile() {
    // An old file stays as it was when the new document cannot be written.
    const QString path = m_dir.filePath(QStringLiteral("antiguo.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // An empty Document has no pages, so the save is refused, as in the "no pages" row. The old
    // file was closed first so that its bytes are on disk before the attempt.
    QVERIFY(!writePdf(Document{}, path));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

void tst_PdfWriter::reasons_data() {
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("reason");
    QTest::newRow("permission") << EACCES << QStringLiteral("Permiso denegado");
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("No queda espacio en el disco");
    QTest::newRow("read-only") << EROFS << QStringLiteral("El disco es de solo lectura");
    // Zero is no error number, so it stands for a failure without a known cause and must still
    // give a readable reason.
    QTest::newRow("unknown") << 0 << QStringLiteral("Error de escritura");
}

void tst_PdfWriter::reasons() {
    QFETCH(int, errorNumber);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("x.pdf"));
    QCOMPARE(SaveError::message(path, errorNumber),
             QStringLiteral("No se puede escribir «%1»: %2").arg(path, reason));
}

// Starts the tests with an application object. The class is declared in a .cpp file, so its moc
// output has to be included after it.
QTEST_MAIN(tst_PdfWriter)
#include "tst_pdfwriter.moc"
