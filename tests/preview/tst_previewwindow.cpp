/*
 * Drives the preview window from outside: the tests find actions and widgets by object name,
 * trigger them, and compare the document, the current page, the message boxes or the painted
 * pixels with what is expected. Windows come from generatedWindow(), which draws real sheets
 * through a job, or from SampleDocument, whose pages have no job behind them. The number helpers
 * reduce a document, a PDF and an RTF to comparable lists, so that saved files can be held against
 * the pages shown. A modal dialog holds up the call that opens it, so its handler is registered
 * with ModalDialogs before the action is triggered.
 */
#include "core/WorksheetKinds.h"
#include "preview/SheetsPreviewWindow.h"
#include "printing/PrinterCheck.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "sheets/SheetForm.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PdfText.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TestPrinter.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"
#include "viewer/PreviewWindow.h"
#include "viewer/SearchPanel.h"
#include "viewer/ThumbnailModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

namespace {

// The job draws the document first and then both move into the window, which can therefore draw
// again with the same settings. A negative count is accepted and gives a document without pages.
std::unique_ptr<SheetsPreviewWindow> generatedWindow(std::string_view id, int sheets) {
    auto job = std::make_unique<SheetJob>(SampleSettings::of(id, sheets));
    Document document = job->generate(std::nullopt);
    auto window = std::make_unique<SheetsPreviewWindow>(std::move(job), std::move(document));
    // The unique_ptr owns the window. Were it to delete itself on closing, it would be destroyed
    // twice; the windows that other tests keep on the stack turn the attribute off for the same
    // reason.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// The problems and solutions of each page: every word made of digits, "12(3)" included.
QList<QStringList> numbersOf(const Document &document) {
    // The anchors make the whole word count: "48" and "12(3)" match, while a word with a letter or
    // a colon in it is passed over.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\(\\d+\\))?$"));
    QList<QStringList> pages;
    for (const Page &page : document.pages) {
        QStringList words;
        for (const PageItem &item : page.items) {
            for (const QString &word :
                 item.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (number.match(word).hasMatch())
                    words << word;
        }
        // Sorted as text, so the order in which a format stores or yields its words does not
        // matter. Repeated numbers stay in the list, so one that is missing still shows.
        words.sort();
        pages << words;
    }
    return pages;
}

// pdftotext joins a dividend and its divisor into one word where they stand close, so the
// PDF's numbers are compared as their digits, and its solutions "12(3)" as words.
struct PdfNumbers {
    // The digits of a page in ascending order, those of the solutions included. "48" beside "6"
    // and the joined "486" both give "468".
    QString digits;
    // Kept as whole words besides, since the sorted digits alone could not tell "12(3)" from
    // "13(2)".
    QStringList solutions;
    bool operator==(const PdfNumbers &) const = default;
};

// Reduces pages of words to the form that survives joined words. The expected pages and those read
// from the PDF both go through here, so the two sides lose the same detail.
QList<PdfNumbers> numbersOfPdf(const QList<QStringList> &pages) {
    static const QRegularExpression solution(QStringLiteral("^\\d+\\(\\d+\\)$"));
    QList<PdfNumbers> numbers;
    for (const QStringList &words : pages) {
        PdfNumbers page;
        for (const QString &word : words) {
            if (solution.match(word).hasMatch())
                page.solutions << word;
            // Parentheses are dropped here: "12(3)" adds 1, 2 and 3 to the digits, after the word
            // itself has gone into the solutions.
            for (const QChar c : word)
                if (c.isDigit())
                    page.digits += c;
        }
        std::sort(page.digits.begin(), page.digits.end());
        page.solutions.sort();
        numbers << page;
    }
    return numbers;
}

// Sorts the words of a PDF into pages and hands them to the overload above. Its caller is compiled
// out on Windows, hence the attribute, which the RTF reader below carries for the same reason.
[[maybe_unused]] QList<PdfNumbers> numbersOfPdf(const QString &pdf) {
    static const QRegularExpression number(QStringLiteral("^\\d+(\\(\\d+\\))?$"));
    bool ok = false;
    QList<QStringList> pages;
    for (const PdfText::Word &word : PdfText::words(pdf, &ok)) {
        // The page index counts from 0. The list grows up to it, so a page without words in
        // between keeps its place and the later ones do not slide forward.
        while (pages.size() <= word.page)
            pages << QStringList();
        if (number.match(word.text).hasMatch())
            pages[word.page] << word.text;
    }
    return numbersOfPdf(pages);
}

// The texts of an RTF's frames, in order, undone from their escapes as far as digits go.
[[maybe_unused]] QList<QStringList> numbersOfRtf(const QString &path) {
    // Rebuilds a plain Document from the RTF, one item for each text, so that numbersOf() applies
    // the same rule to the file as to the pages shown.
    QFile file(path);
    // A file that cannot be opened gives no pages, which cannot equal the expected ones.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Document parsed;
    // The first page exists before a break is read, because \page stands between pages: one break
    // makes two pages.
    parsed.pages.append(Page{});
    // A hard space stands for a space.
    const QString rtf =
        QString::fromLatin1(file.readAll()).replace(QLatin1String("\\~"), QLatin1String(" "));
    // A frame of one label, its text after the frame's words; a frame's line of labels, each
    // label after a tab, in a group of its own.
    static const QRegularExpression paragraph(
        QStringLiteral("(\\\\page\\\\par)|\\\\pvpg([^ ]*) ([^\\n]*)\\\\par\\n"));
    // Skips the control words of the label's group up to the first space and captures the text up
    // to the closing brace.
    static const QRegularExpression label(QStringLiteral("\\\\tab\\{[^ ]* ([^}]*)\\}"));
    // Group 1 of a match is a page break. Otherwise group 2 holds the control words up to the
    // first space and group 3 the rest of the line.
    for (auto it = paragraph.globalMatch(rtf); it.hasNext();) {
        const auto match = it.next();
        if (!match.captured(1).isEmpty()) {
            parsed.pages.append(Page{});
            continue;
        }
        // Joined again with the space the pattern took out, because that space may lie inside the
        // first label. From "\tab{\f1 48}" group 2 ends in "\tab{\f1" and group 3 begins with
        // "48}", and neither half alone matches the label pattern.
        const QString whole = match.captured(2) + QLatin1Char(' ') + match.captured(3);
        QStringList texts;
        for (auto l = label.globalMatch(whole); l.hasNext();)
            texts << l.next().captured(1);
        // With no label found and no tab among the control words, the frame is a single label and
        // its whole text counts. A tabbed line whose labels are empty adds nothing.
        if (texts.isEmpty() && !match.captured(2).contains(QLatin1String("\\tab")))
            texts << match.captured(3);
        for (const QString &text : std::as_const(texts)) {
            PageItem item;
            item.lines = {text};
            parsed.pages.last().items.append(item);
        }
    }
    return numbersOf(parsed);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() before the
// others. A slot ending in _data fills the table for the slot of the same name, which then runs
// once for each row and builds its own window.
class TestPreviewWindow : public QObject {
    Q_OBJECT

private slots:
    // CUPS's own words in the messages come in the language of the client's locale.
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    // Saves one draw in three formats and reads each back in its own way: the PDF by its digits
    // and solutions, the RTF by its numbers, the page file by comparing whole documents.
    void savedFilesHoldTheShownProblems() {
        CUENTAS_POSIX_ONLY("pdftotext, una herramienta de Linux; la salida de Windows se compara "
                           "en Linux (scripts/windows-test)");
#ifndef Q_OS_WIN
        auto window = generatedWindow("1-cifra", 2);
        const Document shown = window->document();
        QCOMPARE(shown.pages.size(), 2);
        QTemporaryDir dir;
        QString error;
        for (const char *name : {"hojas.pdf", "hojas.rtf", "hojas.cuentas"})
            QVERIFY2(window->saveTo(dir.filePath(QLatin1String(name)), &error), qPrintable(error));
        QCOMPARE(window->document(), shown); // no new draw

        // With 15 divisions on the page that makes 47 numbers, the foot adding "1" and "2". The
        // fixed count keeps the comparisons below from passing on lists that are empty or short.
        const QList<QStringList> expected = numbersOf(shown);
        // Dividends, divisors, solutions, and "Hoja 1 de 2" at the foot.
        QCOMPARE(expected[0].size(), 15 * 2 + 15 + 2);
        QCOMPARE(numbersOfPdf(dir.filePath(QStringLiteral("hojas.pdf"))), numbersOfPdf(expected));
        QCOMPARE(numbersOfRtf(dir.filePath(QStringLiteral("hojas.rtf"))), expected);
        const std::optional<Document> pages =
            DocumentFiles::read(dir.filePath(QStringLiteral("hojas.cuentas")), &error);
        QVERIFY2(pages, qPrintable(error));
        QCOMPARE(*pages, shown);
#endif
    }

    // The filter column is an index into the dialog's name filters, and -1 leaves the dialog's own
    // choice as it stands. The last column is the one file the folder must hold afterwards.
    void saveDialogChoosesTheFormat_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("PDF is the default") << QStringLiteral("a") << -1 << QStringLiteral("a.pdf");
        QTest::newRow("filter adds the extension")
            << QStringLiteral("b") << 1 << QStringLiteral("b.rtf");
        // Filter 0 is the PDF one, yet the typed extension decides, and no second one such as
        // "c.cuentas.pdf" may be appended.
        QTest::newRow("extension wins")
            << QStringLiteral("c.cuentas") << 0 << QStringLiteral("c.cuentas");
    }

    void saveDialogChoosesTheFormat() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        auto window = generatedWindow("inicio-1", 1);
        QTemporaryDir dir;
        QStringList offered;
        ModalDialogs::onNext([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            // Copied out, because the dialog may be gone by the time the trigger returns and the
            // filters are checked.
            offered = dialog->nameFilters();
            if (filter >= 0)
                dialog->selectNameFilter(offered.value(filter));
            dialog->setDirectory(dir.path());
            dialog->selectFile(dir.filePath(typed));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        window->findChild<QAction *>(QStringLiteral("save"))->trigger();
        QCOMPARE(offered.size(), 3);
        QVERIFY(offered.first().contains(QStringLiteral("*.pdf")));
        // The whole listing is compared, so a file under another name, or a second one beside it,
        // fails as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    // Two rows for each of the three formats and one for an extension that has no format, seven in
    // all. The names are relative to the temporary folder that the test makes.
    void failedSaveSaysWhyAndLeavesNoFile_data() {
        QTest::addColumn<QString>("name");
        for (const char *format : {"pdf", "rtf", "cuentas"}) {
            // The folder "falta" is not created, so there is nowhere to write the file.
            QTest::addRow("%s under a missing folder", format)
                << QStringLiteral("falta/hojas.") + QLatin1String(format);
            // The test makes a folder of this very name, so the target exists and cannot be
            // replaced by a file.
            QTest::addRow("%s onto a folder", format)
                << QStringLiteral("carpeta.") + QLatin1String(format);
        }
        QTest::newRow("unknown extension") << QStringLiteral("hojas.doc");
    }

    void failedSaveSaysWhyAndLeavesNoFile() {
        QFETCH(QString, name);
        auto window = generatedWindow("inicio-1", 1);
        QTemporaryDir dir;
        for (const char *folder : {"carpeta.pdf", "carpeta.rtf", "carpeta.cuentas"})
            QVERIFY(QDir(dir.path()).mkdir(QLatin1String(folder)));
        // Hidden entries are listed too, so a temporary file left behind under a dotted name would
        // show up in the comparison after the failed save.
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString error;
        QVERIFY(!window->saveTo(dir.filePath(name), &error));
        // The message must name the path as the platform writes it, with backslashes on Windows.
        QVERIFY2(error.contains(QDir::toNativeSeparators(dir.filePath(name))), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before);
        // Looks inside the folders as well, since the listing above would not show a file left in
        // one of them.
        for (const QString &folder : before)
            QVERIFY(QDir(dir.filePath(folder)).isEmpty());
    }

    void loadShowsThePagesOfAFile() {
        auto window = generatedWindow("2-cifras", 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hojas.cuentas"));
        QString error;
        QVERIFY(window->saveTo(path, &error));
        const Document saved = window->document();

        // Starts with one page and no job, so that the two pages compared below can come only from
        // the file.
        SheetsPreviewWindow other(nullptr, SampleDocument::make(1, QString()));
        other.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY2(other.loadFrom(path, &error), qPrintable(error));
        QCOMPARE(other.document(), saved);
        // The page field counts from 1, so its maximum is the page count. It has to follow the
        // loaded document.
        QCOMPARE(other.findChild<QSpinBox *>(QStringLiteral("pageNumber"))->maximum(), 2);

        // A loaded file has no sheet behind it to draw again.
        QVERIFY2(window->loadFrom(path, &error), qPrintable(error));
        QVERIFY(!window->job());
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("newDraw"))->isEnabled());
    }

    void loadRefusesABadFile() {
        auto window = generatedWindow("1-cifra", 1);
        const Document shown = window->document();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roto.cuentas"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid page file without its last seven bytes: the beginning reads well, and the damage
        // shows only towards the end.
        file.write(PageFile::toBytes(SampleDocument::make(2)).chopped(7));
        file.close();

        ShownMessage box;
        ModalDialogs::onNext([&](QWidget *modal) {
            // Two dialogs come one after the other. This handler answers the file dialog and, from
            // inside, registers the one that notes the message box.
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                dialog->selectFile(path);
                static_cast<QDialog *>(dialog)->accept();
                ModalDialogs::onNextMessage(box);
            }
        });
        window->findChild<QAction *>(QStringLiteral("load"))->trigger();
        // Waits for the text instead of reading it at once, so the box may also come after the
        // trigger has returned.
        QTRY_VERIFY(!box.text.isEmpty());
        QVERIFY2(box.text.contains(QStringLiteral("está dañado")), qPrintable(box.text));
        // A refused file must change nothing: the pages stay as they were, and the job stays too,
        // as the enabled new draw shows.
        QCOMPARE(window->document(), shown);
        QVERIFY(window->findChild<QAction *>(QStringLiteral("newDraw"))->isEnabled());
    }

    void newDrawKeepsTheSettings() {
        auto window = generatedWindow("1-cifra-dificil", 2);
        // Settings and document are copied, because the new draw replaces what the window holds.
        const SheetSettings settings = window->job()->settings();
        const Document first = window->document();
        // Another sheet draws meanwhile, from a stream of its own.
        createSheetForm(SampleSettings::of("inicio-1", 7))->generate(1);

        // Leaves the first page, so that the check for page 0 below proves the new draw goes back
        // to the start.
        window->showPage(1);
        window->findChild<QAction *>(QStringLiteral("newDraw"))->trigger();
        const Document second = window->document();
        QCOMPARE(window->job()->settings(), settings);
        QCOMPARE(second.pages.size(), first.pages.size());
        QVERIFY(numbersOf(second) != numbersOf(first));
        QCOMPARE(window->currentPage(), 0);
        // Hard one-digit divisions: dividends of three to five digits, but for the exact middle
        // column, whose quotient of 10 or more may make two (10 × 4 = 40). The beginners' bounds
        // left behind would give one or two digits only.
        static const QRegularExpression dividend(QStringLiteral("^\\d{2,5}$"));
        // Counts the dividends of three digits or more. The pattern admits two digits for the
        // middle column, so by itself it would also pass a page made up of two-digit dividends.
        int big = 0;
        for (const PageItem &item : second.pages[0].items) {
            // Dividends are told from the other items by their font and right alignment. If the
            // page layout changes either, nothing is counted and the final check fails.
            if (item.font.family.name() == QLatin1String("Trazolin") &&
                item.alignment == HAlign::Right) {
                QVERIFY2(dividend.match(item.text()).hasMatch(), qPrintable(item.text()));
                big += item.text().size() >= 3;
            }
        }
        QVERIFY(big > 0);
    }

    // Both actions run into the same check, so both rows expect the same box.
    void noPrinterSaysSo_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("print") << QStringLiteral("print");
        QTest::newRow("printer setup") << QStringLiteral("printSetup");
    }

    void noPrinterSaysSo() {
        QFETCH(QString, action);
        // Makes the check report no printer, whatever is installed on the machine that runs the
        // test.
        PrinterCheck::overrideForTesting(false);
        auto window = generatedWindow("inicio-1", 1);
        window->show();
        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        window->findChild<QAction *>(action)->trigger();
        // Lifted before the first comparison: a failed QCOMPARE returns at once and would leave
        // the override in force for the tests that follow.
        PrinterCheck::overrideForTesting(std::nullopt);
        QCOMPARE(box.title, QStringLiteral("Tavoleta"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // The program's sentence, and what this window offers instead.
        QCOMPARE(box.text,
                 QStringLiteral("Debe haber alguna impresora instalada en el sistema, para poder "
                                "usar esta opción\nLas hojas se pueden guardar como PDF con "
                                "Guardar."));
        QVERIFY(window->isVisible());
    }

    // Imprimir on each test printer, chosen in the print dialog: a paused printer's notice comes
    // as information, a job that cannot go as a warning, a printed one says nothing.
    void printSaysWhatBecameOfTheJob_data() {
        // The rows are shared through TestPrinter and must supply the four columns fetched below:
        // printer, printed, message and outcome.
        TestPrinter::addPrinterCases();
    }

    void printSaysWhatBecameOfTheJob() {
        QFETCH(QString, printer);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(TestPrinter::Outcome, outcome);
        CUENTAS_NEED_TEST_PRINTERS();
        auto window = generatedWindow("inicio-1", 1);
        window->show();
        // The jobs already known are noted first, so that checkOutcome() can compare the state
        // before printing with the state after it.
        const QList<TestPrinter::Job> before = TestPrinter::jobs();
        QString chosen;
        ShownMessage box;
        ModalDialogs::onNext([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            QVERIFY(dialog);
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            QVERIFY(printers);
            // A printer missing from the list gives index -1 and an empty current text, and the
            // comparison of the chosen name fails after the trigger.
            printers->setCurrentIndex(printers->findText(printer));
            chosen = printers->currentText();
            // Registered only where a message is expected, as otherwise it would be left waiting
            // for a box that does not come, and before accept(), so that it is ready once printing
            // starts.
            if (!message.isEmpty())
                ModalDialogs::onNextMessage(box);
            dialog->accept();
        });
        window->findChild<QAction *>(QStringLiteral("print"))->trigger();
        QCOMPARE(chosen, printer);
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, message.isEmpty() ? QMessageBox::NoIcon
                           : printed         ? QMessageBox::Information
                                             : QMessageBox::Warning);
        // A job that went out is said in the status bar, one that did not only in the box.
        QCOMPARE(window->statusBar()->currentMessage(),
                 printed ? QStringLiteral("Enviada 1 hoja a «%1».").arg(printer) : QString());
        const QString problem = TestPrinter::checkOutcome(before, printer, outcome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The title depends on the kind of sheet: "inicio-1" names its own after the dash, "2-cifras"
    // has the plain one.
    void titleAndPrintPaper() {
        QCOMPARE(generatedWindow("inicio-1", 1)->windowTitle(),
                 QStringLiteral("Vista previa - Impresion de divisiones"));
        QCOMPARE(generatedWindow("2-cifras", 1)->windowTitle(), QStringLiteral("Vista previa"));
    }

    // The actions, the page field and the thumbnail list all turn the page, and each must carry
    // the others along. currentPage() counts from 0 and the field from 1, so page 2 stands in the
    // field as 3.
    void navigation() {
        SheetsPreviewWindow window(nullptr, SampleDocument::make(5));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        auto trigger = [&](const char *name) {
            window.findChild<QAction *>(QLatin1String(name))->trigger();
        };
        auto *number = window.findChild<QSpinBox *>(QStringLiteral("pageNumber"));
        QCOMPARE(window.currentPage(), 0);
        // At either end the action leading further out is disabled, here on the first page and
        // below on the last.
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("previousPage"))->isEnabled());
        trigger("nextPage");
        trigger("nextPage");
        QCOMPARE(window.currentPage(), 2);
        QCOMPARE(number->value(), 3);
        trigger("lastPage");
        QCOMPARE(window.currentPage(), 4);
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("nextPage"))->isEnabled());
        trigger("previousPage");
        QCOMPARE(window.currentPage(), 3);
        number->setValue(2);
        QCOMPARE(window.currentPage(), 1);
        trigger("firstPage");
        QCOMPARE(window.currentPage(), 0);
        auto *thumbnails = window.findChild<QListView *>(QStringLiteral("thumbnails"));
        // Choosing row 3 in the list, as a click would, turns to page 3 and puts 4 in the field.
        thumbnails->setCurrentIndex(thumbnails->model()->index(3, 0));
        QCOMPARE(window.currentPage(), 3);
        QCOMPARE(number->value(), 4);
    }

    // What the screen shows, not what the view would paint now: stale marks stay on the screen.
    void oneThumbnailMarkedWhateverTurnsThePage_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("arrows") << QStringLiteral("arrows");
        QTest::newRow("page field") << QStringLiteral("field");
        QTest::newRow("keys") << QStringLiteral("keys");
    }

    void oneThumbnailMarkedWhateverTurnsThePage() {
        QFETCH(QString, how);
        SheetsPreviewWindow window(nullptr, SampleDocument::make(3));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = window.findChild<QListView *>(QStringLiteral("thumbnails"));
        auto *number = window.findChild<QSpinBox *>(QStringLiteral("pageNumber"));
        // Goes forward by one page at a time and back only to the first, whatever number is asked
        // for, except through the field. The calls below keep to that: 1, 2, then 0.
        auto go = [&](int page) {
            if (how == QLatin1String("arrows")) {
                const char *name = page > window.currentPage() ? "nextPage" : "firstPage";
                window.findChild<QAction *>(QLatin1String(name))->trigger();
            } else if (how == QLatin1String("field")) {
                number->setValue(page + 1);
            } else {
                QTest::keyClick(&window,
                                page > window.currentPage() ? Qt::Key_PageDown : Qt::Key_Home);
            }
        };
        // Read from the list's own palette, so the test does not depend on one theme's colour.
        const QColor mark = list->palette().color(QPalette::Active, QPalette::Highlight);
        auto marked = [&] {
            QTest::qWait(50); // let the view paint
            // grabWindow() copies pixels already on the screen, where QWidget::grab() would make
            // the list paint afresh and hide a mark left behind.
            const QImage screen = window.screen()
                                      ->grabWindow(window.winId())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            QList<int> rows;
            for (int row = 0; row < 3; ++row) {
                const QRect item = list->visualRect(list->model()->index(row, 0));
                // Item rectangles are relative to the list's viewport and the picture to the
                // window, so the corner is mapped before pixels are read. Those outside the
                // picture are skipped by valid().
                const QRect onScreen(list->viewport()->mapTo(&window, item.topLeft()), item.size());
                int count = 0;
                for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
                    for (int x = onScreen.left(); x <= onScreen.right(); ++x)
                        count += screen.valid(x, y) && QColor(screen.pixel(x, y)) == mark;
                // A few pixels may happen to have the highlight colour; more than 20 are taken as
                // a mark.
                if (count > 20)
                    rows << row;
            }
            return rows;
        };
        // The whole list of marked rows is compared, so a missing mark fails and so does a second
        // one left on the previous page.
        QCOMPARE(marked(), QList<int>{0});
        go(1);
        QCOMPARE(marked(), QList<int>{1});
        go(2);
        QCOMPARE(marked(), QList<int>{2});
        go(0);
        QCOMPARE(marked(), QList<int>{0});
    }

    // However the page changes, its thumbnail comes into sight, even after the list was scrolled
    // away by hand.
    void shownThumbnailComesIntoSight() {
        SheetsPreviewWindow window(nullptr, SampleDocument::make(30));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = window.findChild<QListView *>(QStringLiteral("thumbnails"));
        // The row must be the current one and lie wholly within the viewport; a thumbnail cut off
        // at the edge does not count.
        auto inSight = [&](int row) {
            const QModelIndex index = list->model()->index(row, 0);
            return list->currentIndex() == index &&
                   list->viewport()->rect().contains(list->visualRect(index));
        };
        window.findChild<QAction *>(QStringLiteral("lastPage"))->trigger();
        QVERIFY(inSight(29));
        // Scrolls away without changing the current page. The check that follows makes sure the
        // thumbnail really is out of sight, or the next step would prove nothing.
        list->verticalScrollBar()->setValue(0);
        QVERIFY(!inSight(29));
        window.findChild<QAction *>(QStringLiteral("previousPage"))->trigger();
        QVERIFY(inSight(28));
        window.searchPanel()->search(SampleDocument::dividend(14, 3));
        QCOMPARE(window.currentPage(), 14);
        QVERIFY(inSight(14));
        // A hit on the page already shown.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        window.searchPanel()->search(SampleDocument::dividend(14, 5));
        QVERIFY(inSight(14));
    }

    void zoom() {
        SheetsPreviewWindow window(nullptr, SampleDocument::make(2));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageView *view = window.pageView();
        auto trigger = [&](const char *name) {
            window.findChild<QAction *>(QLatin1String(name))->trigger();
        };
        const QSize room = view->viewport()->size();
        const QSize page = view->canvas()->size();
        // A whole page: it fits, and touches the viewport's height.
        QVERIFY(page.width() <= room.width() && page.height() <= room.height() + 1);
        // The slack of a pixel or two allows for rounding the page size to whole pixels.
        QVERIFY(page.height() >= room.height() - 2);

        trigger("zoomPageWidth");
        // Once the vertical scroll bar has come, the page fills the width that is left.
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(view->canvas()->width() <= view->viewport()->width() + 1);
        QVERIFY(view->canvas()->width() >= view->viewport()->width() - 2);
        trigger("zoomRealSize");
        QCOMPARE(view->zoomFactor(), 1.0);
        // Paper is measured in tenths of a millimetre, 254 to the inch, and the scale is pixels
        // per such unit. At 96 dpi it is 96 / 254, about 0.378, which makes an A4 page of 2100
        // units 794 pixels wide.
        QCOMPARE(view->canvas()->scale(), view->logicalDpiX() / 254.0);
        trigger("zoomIn");
        // One step multiplies or divides by 1.25, so the two steps out lead from 1.25 through 1.0
        // to 0.8.
        QCOMPARE(view->zoomFactor(), 1.25);
        trigger("zoomOut");
        trigger("zoomOut");
        QCOMPARE(view->zoomFactor(), 0.8);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("zoomLevel"))->text(),
                 QStringLiteral("80 %"));
    }

    void searchGoesToTheHit() {
        SheetsPreviewWindow window(nullptr, SampleDocument::make(4));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        // This dividend must occur once in the whole document, on page index 2, for the single hit
        // and the page compared below.
        const QString wanted = SampleDocument::dividend(2, 7);
        window.searchPanel()->search(wanted);
        QCOMPARE(window.searchPanel()->hits().size(), 1);
        QCOMPARE(window.currentPage(), 2);
        QVERIFY(!window.pageView()->canvas()->highlightArea().isEmpty());
        // Turning the page drops the mark.
        window.showPage(0);
        QVERIFY(window.pageView()->canvas()->highlightArea().isEmpty());

        // Turning the page has just cleared the mark, so the one found after this search is its
        // own.
        window.searchPanel()->search(QStringLiteral("VELARMO"));
        QCOMPARE(window.searchPanel()->hits().size(), 4);
        QVERIFY(!window.pageView()->canvas()->highlightArea().isEmpty());
        // A search that finds nothing leaves no mark of the one before.
        window.searchPanel()->search(QStringLiteral("no está"));
        QVERIFY(window.searchPanel()->hits().isEmpty());
        QVERIFY(window.pageView()->canvas()->highlightArea().isEmpty());
        auto *status = window.findChild<QLabel *>(QStringLiteral("searchStatus"));
        QCOMPARE(status->text(), QStringLiteral("No se encontró «no está»."));
        // Text of blanks alone counts as nothing to look for: the status asks for some instead of
        // saying it was not found.
        window.searchPanel()->search(QStringLiteral("  "));
        QVERIFY(window.searchPanel()->hits().isEmpty());
        QCOMPARE(status->text(), QStringLiteral("Escriba el texto que quiere buscar."));
    }

    // What a negative sheet count gives: every tool works on it and says what it cannot do.
    void emptyDocument_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message"); // the message box it shows, if any
        // These ten must run quietly, so their message is empty and a box is expected for printing
        // alone.
        for (const char *action :
             {"firstPage", "previousPage", "nextPage", "lastPage", "zoomWholePage", "zoomPageWidth",
              "zoomRealSize", "zoomIn", "zoomOut", "find"})
            QTest::newRow(action) << QString::fromLatin1(action) << QString();
        QTest::newRow("print") << QStringLiteral("print")
                               << QStringLiteral("No hay páginas que imprimir.");
    }

    void emptyDocument() {
        QFETCH(QString, action);
        QFETCH(QString, message);
        auto window = generatedWindow("1-cifra", -1);
        QVERIFY(window->document().pages.isEmpty());
        window->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ShownMessage box;
        if (!message.isEmpty())
            ModalDialogs::onNextMessage(box);
        window->findChild<QAction *>(action)->trigger();
        QCOMPARE(box.text, message);
        // With no pages the current page is still 0, so that number does not prove a page exists;
        // the count has to be asked first.
        QCOMPARE(window->currentPage(), 0);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("pageCount"))->text(),
                 QStringLiteral("de 0"));
        QCOMPARE(window->thumbnailModel()->rowCount(), 0);
        // No blank sheet that looks like a page: the canvas says there is none.
        PageCanvas *canvas = window->pageView()->canvas();
        // The sampled point lies 20 pixels inside the margin, where the corner of a page would be
        // painted white.
        const QImage picture = canvas->grab(QRect(0, 0, 200, 200)).toImage();
        QVERIFY(picture.pixelColor(PageCanvas::kMargin + 20, PageCanvas::kMargin + 20) !=
                QColor(Qt::white));
    }

    void emptyDocumentSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::newRow("PDF") << QStringLiteral("hojas.pdf") << false;
        QTest::newRow("RTF") << QStringLiteral("hojas.rtf") << false;
        // The page file keeps exactly what is shown, nothing included.
        QTest::newRow("page file") << QStringLiteral("hojas.cuentas") << true;
    }

    void emptyDocumentSaves() {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        // Another kind and another negative count than in the test above, with the same result: no
        // pages.
        auto window = generatedWindow("3-cifras", -5);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QString error;
        // The returned value and the file on disk must agree: a refused save may not leave an
        // empty file behind.
        QCOMPARE(window->saveTo(path, &error), saved);
        QCOMPARE(QFile::exists(path), saved);
        if (!saved) {
            QVERIFY2(error.endsWith(QStringLiteral(": no hay páginas")), qPrintable(error));
            return;
        }
        // Starts with two pages, so that the empty document, the current page 0 and the empty
        // thumbnail list can only be the work of loading.
        SheetsPreviewWindow loaded(nullptr, SampleDocument::make(2));
        loaded.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY2(loaded.loadFrom(path, &error), qPrintable(error));
        QVERIFY(loaded.document().pages.isEmpty());
        QCOMPARE(loaded.currentPage(), 0);
        QCOMPARE(loaded.thumbnailModel()->rowCount(), 0);
    }

    // A page is kept as an image only while that is small; beyond, it is painted where it shows.
    void highZoomKeepsNoHugeImage_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<double>("zoom"); // 0: the whole page
        QTest::addColumn<bool>("kept");
        QTest::newRow("A4 whole") << QSizeF(2100, 2970) << 0.0 << true;
        QTest::newRow("A4 at 100 %") << QSizeF(2100, 2970) << 1.0 << true;
        // At 96 dpi this page is about 3175 × 4490 pixels, some 57 MB at four bytes each, against
        // less than 4 MB at 100 %.
        QTest::newRow("A4 at 400 %") << QSizeF(2100, 2970) << 4.0 << false;
        // What counts is the size on the screen, not that of the paper: fitted into the window,
        // even a square metre is a small image.
        QTest::newRow("a metre square whole") << QSizeF(10000, 10000) << 0.0 << true;
        QTest::newRow("a metre square at 400 %") << QSizeF(10000, 10000) << 4.0 << false;
    }

    void highZoomKeepsNoHugeImage() {
        QFETCH(QSizeF, paper);
        QFETCH(double, zoom);
        QFETCH(bool, kept);
        Document doc = SampleDocument::make(1);
        doc.paper = paper;
        SheetsPreviewWindow window(nullptr, doc);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PageView *view = window.pageView();
        // A zoom of 0 leaves the view as it opens, fitted to the whole page.
        if (zoom > 0)
            view->setZoomFactor(zoom);
        PageCanvas *canvas = view->canvas();
        // Read before the grab below, which makes the canvas paint; the difference tells whether
        // that painting rendered a page image.
        const int before = canvas->renderCount();
        // The first dividend, as the screen shows it.
        const PageItem &dividend = window.document().pages[0].items[2];
        QCOMPARE(dividend.text(), SampleDocument::dividend(0, 0));
        // Turns paper units into canvas pixels: times the scale, then moved by the margin around
        // the page. toAlignedRect() rounds outwards, so no part of the figures is cut off.
        const QRect box = QRectF(dividend.rect.topLeft() * canvas->scale(),
                                 dividend.rect.size() * canvas->scale())
                              .translated(PageCanvas::kMargin, PageCanvas::kMargin)
                              .toAlignedRect();
        const QImage picture = canvas->grab(box).toImage();
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 240; // small type is grey
        // Some ink must be there in both cases, so a page that is not kept as an image is still
        // really painted.
        QVERIFY2(dark > 0, qPrintable(QStringLiteral("no ink in %1 × %2 pixels")
                                          .arg(picture.width())
                                          .arg(picture.height())));
        // The canvas has a margin on each side, so twice the margin is taken off to get the page
        // itself, counted at four bytes a pixel.
        const QSize page = canvas->size() - QSize(2 * PageCanvas::kMargin, 2 * PageCanvas::kMargin);
        const qsizetype pageBytes = qsizetype(page.width()) * page.height() * 4;
        if (kept) {
            QVERIFY(canvas->cachedBytes() >= pageBytes);
        } else {
            // Painting straight to the screen must not count as a render, and whatever is cached
            // must be smaller than this page's image.
            QCOMPARE(canvas->renderCount(), before);
            QVERIFY(canvas->cachedBytes() < pageBytes);
        }
    }

    // The pages are scaled to fit 120 × 240 pixels in their own proportions. A4 is limited by its
    // width: 2970 × 120 / 2100 gives 170. The strip is limited by its height: 100 × 240 / 10000 is
    // 2.4, rounded to 2.
    void thumbnailsFitTheirBox_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QSize>("size");
        QTest::newRow("A4") << QSizeF(2100, 2970) << QSize(120, 170);
        QTest::newRow("landscape") << QSizeF(2970, 2100) << QSize(120, 85);
        QTest::newRow("a long strip") << QSizeF(100, 10000) << QSize(2, 240);
    }

    void thumbnailsFitTheirBox() {
        QFETCH(QSizeF, paper);
        QFETCH(QSize, size);
        Document doc = SampleDocument::make(1);
        doc.paper = paper;
        // The model is tried without a window. It is given a pointer to the document, which is
        // declared first and so outlives it.
        ThumbnailModel model;
        model.setDocument(&doc);
        QCOMPARE(model.thumbnailSize(), size);
    }

    void manyPagesPaintOnlyWhatIsSeen() {
        SheetsPreviewWindow window(nullptr, SampleDocument::make(99));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Thumbnails are painted as events are handled after the window appears, so the test waits
        // for the first. Of 99 pages, fewer than 20 may have been painted by then.
        QTRY_VERIFY(window.thumbnailModel()->paintedCount() > 0);
        QVERIFY2(window.thumbnailModel()->paintedCount() < 20,
                 qPrintable(QString::number(window.thumbnailModel()->paintedCount())));
        window.findChild<QAction *>(QStringLiteral("lastPage"))->trigger();
        // The jump to the end may add the thumbnails in sight there, but not those of the pages
        // passed over.
        QTRY_VERIFY(window.thumbnailModel()->paintedCount() < 40);
        QCOMPARE(window.currentPage(), 98);

        // Paging back and forth paints each page once.
        PageCanvas *canvas = window.pageView()->canvas();
        // repaint() paints at once instead of waiting for the event loop, so page 98 is already
        // rendered when the count is taken.
        canvas->repaint();
        const int before = canvas->renderCount();
        // Six turns add a single render, that of page 97 on its first showing. For this the canvas
        // must keep the images of both pages at once.
        for (int i = 0; i < 3; ++i) {
            window.showPage(97);
            canvas->repaint();
            window.showPage(98);
            canvas->repaint();
        }
        QCOMPARE(canvas->renderCount(), before + 1);
    }
};

// Makes a main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
