#include "report/io/DocumentFiles.h"
#include "tests/support/CliRun.h"
#include "tests/support/PdfText.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TamperedSheets.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

// Lets a Document travel in a QtTest data column, as tamperedPageFiles needs. The macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Document)

namespace {

using Result = CliRun;

// A problem as a sheet shows it: its dividend's box, and its numbers, as numbers and as written.
struct Shown {
    QRectF box;
    qint64 dividendo = 0;
    qint64 divisor = 0;
    QString dividendText;
    QString divisorText;
};

// The problems of each sheet page, from the page file of the sheets (a PDF reader would run a
// short dividend into its divisor): the big figures, read along each row, dividend then divisor.
QList<QList<Shown>> sheetProblems(const Document &sheets) {
    static const QRegularExpression digits(QStringLiteral("^\\d+(,\\d+)?$"));
    QList<QList<Shown>> out;
    for (const Page &page : sheets.pages) {
        QList<const PageItem *> numbers;
        for (const PageItem &item : page.items)
            if (item.kind == ItemKind::Text && item.font.pointSize == 22 &&
                digits.match(item.text()).hasMatch())
                numbers.append(&item);
        std::sort(numbers.begin(), numbers.end(), [](auto a, auto b) {
            if (std::abs(a->rect.top() - b->rect.top()) > 100)
                return a->rect.top() < b->rect.top();
            return a->rect.left() < b->rect.left();
        });
        QList<Shown> problems;
        for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
            // The dividend's box is right-aligned: its figures end at the box's right edge.
            problems.append({numbers[i]->rect, numbers[i]->text().toLongLong(),
                             numbers[i + 1]->text().toLongLong(), numbers[i]->text(),
                             numbers[i + 1]->text()});
        }
        out.append(problems);
    }
    return out;
}

// "Prueba: d × q + r = D" on a key page, with where it stands: under the working in one line, or
// beside it in lines whose words a reader takes in turn with the working's, left of them.
struct Check {
    QRectF box;
    qint64 divisor, cociente, resto, dividendo;
    QStringList texts; // divisor, quotient, remainder and dividend as written
};

QList<QList<Check>> keyChecks(const QList<PdfText::Word> &words, int pages) {
    QList<QList<Check>> out(pages);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfText::Word &label = words[i];
        if (label.text != QLatin1String("Prueba:"))
            continue;
        QList<qint64> numbers;
        QStringList texts;
        for (qsizetype j = i + 1; j < words.size() && numbers.size() < 7; ++j) {
            const PdfText::Word &w = words[j];
            if (w.page == label.page && w.box.left() >= label.box.left() - 1 &&
                w.box.top() >= label.box.top() - 1) {
                numbers.append(w.text.toLongLong());
                texts.append(w.text);
            }
        }
        if (numbers.size() == 7)
            out[label.page].append({label.box,
                                    numbers[0],
                                    numbers[2],
                                    numbers[4],
                                    numbers[6],
                                    {texts[0], texts[2], texts[4], texts[6]}});
    }
    return out;
}

// A number as written, "43,96", in units of 10^-places.
[[maybe_unused]] qint64 scaled(const QString &text, int places) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const int decimals = comma < 0 ? 0 : int(text.size() - comma - 1);
    qint64 value = QString(text).remove(QLatin1Char(',')).toLongLong();
    for (int i = decimals; i < places; ++i)
        value *= 10;
    return value;
}

[[maybe_unused]] int decimalsOf(const QString &text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

// Sheets as a page file and their key as a PDF, made by the command line, read back: each sheet's
// problems and each key page's pruebas.
// A key that takes more than a page a sheet has its words and checks told by sheet, and its
// pages as they are (keyPages).
struct Made {
    QList<PdfText::Word> keyWords;
    QList<QList<Shown>> shown;
    QList<QList<Check>> checks;
    int pagesASheet = 1;
};

[[maybe_unused]] std::optional<Made> made(const QStringList &arguments, QString *why) {
    QTemporaryDir dir;
    const QString sheets = dir.filePath(QStringLiteral("hojas.cuentas"));
    const QString key = dir.filePath(QStringLiteral("solucionario.pdf"));
    const Result r =
        CliRun::cli(arguments + QStringList{QStringLiteral("--hojas"), QStringLiteral("2"),
                                            QStringLiteral("--semilla"), QStringLiteral("48213"),
                                            QStringLiteral("--salida"), sheets,
                                            QStringLiteral("--solucionario"), key});
    const int pages = PdfText::pageCount(key);
    if (r.exitCode != 0 || pages < 2 || pages % 2 != 0) {
        *why = r.err;
        return std::nullopt;
    }
    Made out;
    out.pagesASheet = pages / 2;
    bool ok = false;
    out.keyWords = PdfText::words(key, &ok);
    const std::optional<Document> sheetPages = DocumentFiles::read(sheets, why);
    if (!ok || !sheetPages)
        return std::nullopt;
    out.shown = sheetProblems(*sheetPages);
    const QList<QList<Check>> checks = keyChecks(out.keyWords, pages);
    out.checks = QList<QList<Check>>(2);
    for (int k = 0; k < pages; ++k)
        out.checks[k / out.pagesASheet] += checks[k];
    for (PdfText::Word &word : out.keyWords)
        word.page /= out.pagesASheet;
    return out;
}

} // namespace

// The command line's answer key, read back from the PDFs as a reader would find it.
class TestKeyCli : public QObject {
    Q_OBJECT

private slots:
    void sheetsAndKeyAgree_data() {
        QTest::addColumn<QStringList>("kind"); // the arguments that choose the sheets
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<int>("room"); // the band's height: a check stands within it
        QList<std::pair<QByteArray, QStringList>> kinds;
        for (const char *kind : {"inicio-1", "1-cifra", "1-cifra-dificil", "inicio-2", "2-cifras",
                                 "2-cifras-dificil", "3-cifras", "mas-3-cifras"})
            kinds.append({kind, {QStringLiteral("--tipo"), QString::fromLatin1(kind)}});
        // Designed sheets, one of each layout.
        auto designed = [](const char *choice) {
            return QStringList{QStringLiteral("--tipo"), QStringLiteral("a-medida")} +
                   QString::fromLatin1(choice).split(QLatin1Char(' '));
        };
        kinds.append({"entre 7", designed("--divisores 7 --cifras-dividendo 4 --restos exactas")});
        kinds.append({"10-19 y 25", designed("--divisores 10-19,25 --cifras-dividendo 3-5 "
                                             "--restos con-resto")});
        kinds.append({"3 cifras, ceros",
                      designed("--cifras-divisor 3 --cifras-dividendo 7 --ceros-en-cociente")});
        kinds.append({"5 cifras, 9 cifras", designed("--cifras-divisor 5 --cifras-dividendo 9 "
                                                     "--restos exactas --ceros-en-cociente")});
        // Nine steps of working: the sheet of two rows of twice the room.
        kinds.append({"entre 1, 9 cifras", designed("--divisores 1 --cifras-dividendo 9")});
        for (const auto &[name, arguments] : kinds) {
            // The taller band is chosen by the row's name, so the name in the list above and this
            // prefix must change together.
            const int room = name.startsWith("entre 1,") ? 1164 : 582;
            QTest::addRow("%s con resta", name.constData()) << arguments << "con-resta" << room;
            QTest::addRow("%s sin resta", name.constData()) << arguments << "sin-resta" << room;
        }
    }

    // Every problem of sheet k is worked out on key page k, where the sheet has it, with its
    // quotient and remainder; the key holds nothing else, and a blank row stays blank.
    void sheetsAndKeyAgree() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        QFETCH(QStringList, kind);
        QFETCH(QString, estilo);
        QFETCH(int, room);
        QString why;
        // A print zone of 250 mm leaves the last row of each sheet blank.
        const std::optional<Made> m =
            made(kind + QStringList{QStringLiteral("--largo"), QStringLiteral("250"),
                                    QStringLiteral("--estilo"), estilo},
                 &why);
        QVERIFY2(m, qPrintable(why));
        const QList<PdfText::Word> &keyWords = m->keyWords;
        const QList<QList<Shown>> &shown = m->shown;
        QCOMPARE(shown.size(), 2);
        const QList<QList<Check>> &checks = m->checks;

        for (int p = 0; p < 2; ++p) {
            QVERIFY(shown[p].size() >= (room > 582 ? 2 : 8));
            QCOMPARE(checks[p].size(), shown[p].size());
            for (const Shown &problem : shown[p]) {
                const QString where = QStringLiteral("page %1, %2 : %3")
                                          .arg(p + 1)
                                          .arg(problem.dividendo)
                                          .arg(problem.divisor);
                auto match = std::find_if(checks[p].begin(), checks[p].end(), [&](const Check &c) {
                    return c.dividendo == problem.dividendo && c.divisor == problem.divisor;
                });
                QVERIFY2(match != checks[p].end(), qPrintable(where));
                QCOMPARE(match->cociente, problem.dividendo / problem.divisor);
                QCOMPARE(match->resto, problem.dividendo % problem.divisor);
                // Its place: the dividend stands where the sheet has it, the check below it.
                const auto dividend = std::find_if(keyWords.begin(), keyWords.end(), [&](auto &w) {
                    return w.page == p && w.text == QString::number(problem.dividendo) &&
                           std::abs(w.box.top() - problem.box.top()) < 100 &&
                           std::abs(w.box.right() - problem.box.right()) < 300;
                });
                QVERIFY2(dividend != keyWords.end(), qPrintable(where));
                QVERIFY2(match->box.top() > dividend->box.top() &&
                             match->box.top() < problem.box.top() + room,
                         qPrintable(where));
            }
        }
#endif
    }

    void decimalSheetsAndKeyAgree_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("estilo");
        const std::pair<const char *, const char *> choices[] = {
            {"decimal dividend", "--cifras-divisor 2 --cifras-dividendo 2 --decimales-dividendo 2"},
            {"decimal divisor", "--cifras-divisor 1 --cifras-dividendo 3 --decimales-divisor 1 "
                                "--restos con-resto"},
            {"both", "--cifras-divisor 1 --cifras-dividendo 2 --decimales-dividendo 2 "
                     "--decimales-divisor 1 --restos exactas"},
            {"decimals taken", "--cifras-divisor 1 --cifras-dividendo 1-2 --decimales-cociente 3 "
                               "--ceros-en-cociente"},
            {"listed, centésimas", "--divisores 0,5;1,25;4 --decimales-divisor 2 "
                                   "--cifras-dividendo 2 --decimales-dividendo 1 "
                                   "--decimales-cociente 2"},
        };
        for (const auto &[name, choice] : choices) {
            QTest::addRow("%s con resta", name) << QString::fromLatin1(choice) << "con-resta";
            QTest::addRow("%s sin resta", name) << QString::fromLatin1(choice) << "sin-resta";
        }
    }

    // With decimals too: every problem of a sheet has its prueba on its key page, with the
    // numbers the sheet writes, commas and all, and a quotient and a true remainder that make
    // the dividend again, the remainder smaller than the divisor in the quotient's last unit.
    void decimalSheetsAndKeyAgree() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        QFETCH(QString, choice);
        QFETCH(QString, estilo);
        QString why;
        const std::optional<Made> m = made(
            QStringList{QStringLiteral("--tipo"), QStringLiteral("a-medida")} +
                choice.split(QLatin1Char(' ')) + QStringList{QStringLiteral("--estilo"), estilo},
            &why);
        QVERIFY2(m, qPrintable(why));
        const QList<PdfText::Word> &keyWords = m->keyWords;
        const QList<QList<Shown>> &shown = m->shown;
        const QList<QList<Check>> &checks = m->checks;
        for (int p = 0; p < 2; ++p) {
            QVERIFY(!shown[p].isEmpty());
            QCOMPARE(checks[p].size(), shown[p].size());
            for (const Shown &problem : shown[p]) {
                const QString where = QStringLiteral("page %1, %2 : %3")
                                          .arg(p + 1)
                                          .arg(problem.dividendText, problem.divisorText);
                auto match = std::find_if(checks[p].begin(), checks[p].end(), [&](const Check &c) {
                    return c.texts[0] == problem.divisorText && c.texts[3] == problem.dividendText;
                });
                QVERIFY2(match != checks[p].end(), qPrintable(where));
                const QString &q = match->texts[1];
                const QString &rest = match->texts[2];
                const int places = decimalsOf(problem.divisorText) + decimalsOf(q) +
                                   decimalsOf(problem.dividendText) + decimalsOf(rest);
                const qint64 d = scaled(problem.divisorText, decimalsOf(problem.divisorText));
                const qint64 product = d * scaled(q, decimalsOf(q));
                const int productPlaces = decimalsOf(problem.divisorText) + decimalsOf(q);
                qint64 productScaled = product;
                for (int i = productPlaces; i < places; ++i)
                    productScaled *= 10;
                QCOMPARE(productScaled + scaled(rest, places),
                         scaled(problem.dividendText, places));
                // remainder < divisor × 10^-decimals of the quotient
                QVERIFY2(scaled(rest, places) < scaled(problem.divisorText, places - decimalsOf(q)),
                         qPrintable(where));
                // The dividend, or the rewritten division that names it, where the sheet has it
                // (on a key of a page a sheet), or on its sheet's pages; a comma among the
                // columns is written apart below its figures, which a reader takes as one.
                const QString figures = QString(problem.dividendText).remove(QLatin1Char(','));
                const auto dividend = std::find_if(keyWords.begin(), keyWords.end(), [&](auto &w) {
                    return w.page == p &&
                           (w.text.startsWith(problem.dividendText) ||
                            w.text.startsWith(figures)) &&
                           (m->pagesASheet > 1 || std::abs(w.box.top() - problem.box.top()) < 100);
                });
                QVERIFY2(dividend != keyWords.end(), qPrintable(where));
            }
        }
#endif
    }

    void keyOfAPageFile_data() {
        QTest::addColumn<QStringList>("kind");
        QTest::newRow("2-cifras-dificil")
            << QStringList{QStringLiteral("--tipo"), QStringLiteral("2-cifras-dificil")};
        // The file keeps the choice, which lays out and titles the key.
        QTest::newRow("a medida") << QStringList{QStringLiteral("--tipo"),
                                                 QStringLiteral("a-medida"),
                                                 QStringLiteral("--divisores"),
                                                 QStringLiteral("3, 6, 9"),
                                                 QStringLiteral("--cifras-dividendo"),
                                                 QStringLiteral("2-6"),
                                                 QStringLiteral("--ceros-en-cociente")};
    }

    // The key of a saved page file is the key of the sheets that were saved.
    void keyOfAPageFile() {
        QFETCH(QStringList, kind);
        QTemporaryDir dir;
        const QString pages = dir.filePath(QStringLiteral("hojas.cuentas"));
        // Both keys are saved as page files, to be compared byte for byte; a PDF can carry the
        // time it was made.
        const QString direct = dir.filePath(QStringLiteral("a.cuentas"));
        const QString fromFile = dir.filePath(QStringLiteral("b.cuentas"));
        Result r = CliRun::cli(
            kind + QStringList{QStringLiteral("--hojas"), QStringLiteral("3"),
                               QStringLiteral("--salida"), pages, QStringLiteral("--solucionario"),
                               direct, QStringLiteral("--estilo"), QStringLiteral("sin-resta")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Neither the kind nor its options are given again, so what the key needs of them has to
        // come from the file. The style is repeated, as it belongs to the key.
        r = CliRun::cli({QStringLiteral("--entrada"), pages, QStringLiteral("--solucionario"),
                         fromFile, QStringLiteral("--estilo"), QStringLiteral("sin-resta")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(!contents(direct).isEmpty());
        QCOMPARE(contents(fromFile), contents(direct));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments"); // "%D": the folder
        QTest::addColumn<QString>("message");
        QTest::newRow("a file of the earlier version")
            << QStringList{QStringLiteral("--entrada"),
                           QFINDTESTDATA("../report/data/version1.cuentas"),
                           QStringLiteral("--salida"),
                           QStringLiteral("%D/hojas.pdf"),
                           QStringLiteral("--solucionario"),
                           QStringLiteral("%D/s.pdf")}
            << QStringLiteral("no guardan las cuentas que muestran");
        QTest::newRow("an unknown style")
            << QStringList{QStringLiteral("--tipo"),         QStringLiteral("1-cifra"),
                           QStringLiteral("--hojas"),        QStringLiteral("1"),
                           QStringLiteral("--salida"),       QStringLiteral("%D/hojas.pdf"),
                           QStringLiteral("--solucionario"), QStringLiteral("%D/s.pdf"),
                           QStringLiteral("--estilo"),       QStringLiteral("resta")}
            << QStringLiteral("El estilo debe ser con-resta o sin-resta: «resta».");
        auto designed = [](const char *choice) {
            return QStringList{QStringLiteral("--hojas"),        QStringLiteral("1"),
                               QStringLiteral("--salida"),       QStringLiteral("%D/hojas.pdf"),
                               QStringLiteral("--solucionario"), QStringLiteral("%D/s.pdf")} +
                   QString::fromLatin1(choice).split(QLatin1Char(' '));
        };
        QTest::newRow("a choice without divisions")
            << designed("--tipo a-medida --divisores 11 --cifras-dividendo 1")
            << QStringLiteral("Un dividendo de 1 cifra es menor que 11: el cociente sería 0.");
        const std::pair<const char *, const char *> lists[] = {
            {"7-", "«7-» no es un divisor"},
            {"0", "0 no puede ser divisor"},
            {"9-2", "El intervalo 9-2 va hacia atrás"},
            {"abc", "«abc» no es un divisor"},
            {"100000", "100000 es demasiado grande"}};
        for (const auto &[list, message] : lists) {
            QTest::addRow("list %s", list)
                << designed("--tipo a-medida --cifras-dividendo 4") +
                       QStringList{QStringLiteral("--divisores"), QString::fromLatin1(list)}
                << QString::fromUtf8(message);
        }
        QTest::newRow("both divisor options")
            << designed("--tipo a-medida --divisores 7 --cifras-divisor 1 --cifras-dividendo 4")
            << QStringLiteral("Las opciones --divisores y --cifras-divisor no van juntas.");
        QTest::newRow("a choice for a fixed kind")
            << designed("--tipo 2-cifras --restos exactas")
            << QStringLiteral("La opción --restos solo se usa con --tipo a-medida.");
        QTest::newRow("decimals for a fixed kind")
            << designed("--tipo 1-cifra --decimales-cociente 2")
            << QStringLiteral("La opción --decimales-cociente solo se usa con --tipo a-medida.");
        QTest::newRow("four decimals")
            << designed("--tipo a-medida --cifras-divisor 1 --cifras-dividendo 2 "
                        "--decimales-dividendo 4")
            << QStringLiteral("El número de decimales del dividendo debe estar entre 0 y 3: «4».");
        QTest::newRow("three in the divisor")
            << designed("--tipo a-medida --cifras-divisor 1 --cifras-dividendo 2 "
                        "--decimales-divisor 3")
            << QStringLiteral("El número de decimales del divisor debe estar entre 0 y 2: «3».");
        QTest::newRow("not a number")
            << designed("--tipo a-medida --cifras-divisor 1 --cifras-dividendo 2 "
                        "--decimales-cociente dos")
            << QStringLiteral("El número de decimales del cociente no es un número entero: "
                              "«dos».");
        QTest::newRow("decimal divisors by commas")
            << designed("--tipo a-medida --divisores 0,5,1,5 --decimales-divisor 1 "
                        "--cifras-dividendo 2")
            << QStringLiteral("«0,5,1,5» no es un divisor");
    }

    // One Spanish line, status 2, and neither the sheets nor the key written.
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Changes the local copy that QFETCH made; arguments without the mark stay as they are.
        for (QString &argument : arguments)
            argument.replace(QLatin1String("%D"), dir.path());
        const Result r = CliRun::cli(arguments);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void tamperedPageFiles_data() {
        QTest::addColumn<Document>("pages");
        QTest::addColumn<QString>("message");
        // The places count from 0: 1, 1, 2 is sheet 2, row 2, column 3 in the message. The stored
        // dividend is one more than the 1750 on the page.
        QTest::newRow("a stored problem the page does not show")
            << TamperedSheets::storedDiffers(TamperedSheets::sheets("2-cifras", 3), 1, 1, 2)
            << QStringLiteral("No se hace el solucionario: en la hoja 2, fila 2, columna 3 se ve "
                              "«1750 : 16», pero el archivo guarda la cuenta 1751 : 16.");
        // Page and file agree on 123456789, so comparing them finds nothing and the refusal has to
        // come from the kind's bounds.
        QTest::newRow("a problem outside its kind's bounds")
            << TamperedSheets::bothChanged(TamperedSheets::sheets("2-cifras", 3), 1, 1, 2,
                                           123456789)
            << QStringLiteral("No se hace el solucionario: la cuenta 123456789 : 16 de la hoja 2, "
                              "fila 2, columna 3 se sale de los límites de «Divisiones por 2 "
                              "cifras».");
    }

    // Status 2, the one line, and neither the sheets nor the key written; the pages alone still
    // convert.
    void tamperedPageFiles() {
        QFETCH(Document, pages);
        QFETCH(QString, message);
        // Two folders, so that the input file does not count when the output folder is checked for
        // being empty.
        QTemporaryDir in;
        QTemporaryDir out;
        const QString input = in.filePath(QStringLiteral("hojas.cuentas"));
        QString error;
        QVERIFY2(DocumentFiles::write(pages, input, &error), qPrintable(error));
        Result r = CliRun::cli({QStringLiteral("--entrada"), input, QStringLiteral("--salida"),
                                out.filePath(QStringLiteral("hojas.pdf")),
                                QStringLiteral("--solucionario"),
                                out.filePath(QStringLiteral("solucionario.pdf"))});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err, QStringLiteral("cuentas-cli: ") + message + QLatin1Char('\n'));
        QVERIFY(QDir(out.path()).isEmpty());
        // The same input without the key option: status 0 here shows that the refusal concerned
        // the key, not the sheets.
        r = CliRun::cli({QStringLiteral("--entrada"), input, QStringLiteral("--salida"),
                         out.filePath(QStringLiteral("hojas.pdf"))});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }
};

// Starts the tests under a QCoreApplication, without a GUI. The .moc is included below because the
// Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestKeyCli)
#include "tst_keycli.moc"
