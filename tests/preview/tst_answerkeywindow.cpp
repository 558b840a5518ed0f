#include "key/AnswerKey.h"
#include "preview/AnswerKeyWindow.h"
#include "preview/SheetsPreviewWindow.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "sheets/SheetForm.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TamperedSheets.h"
#include "tests/support/TestPrinter.h"
#include "viewer/PreviewWindow.h"
#include "viewer/PrinterSetupDialog.h"
#include "viewer/SearchPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(Document)

namespace {

std::unique_ptr<SheetsPreviewWindow> sheetsWindow(std::string_view id, int sheets,
                                                  std::uint32_t semilla = 48213) {
    auto job = std::make_unique<SheetJob>(SampleSettings::of(id, sheets));
    Document document = job->generate(semilla);
    auto window = std::make_unique<SheetsPreviewWindow>(std::move(job), std::move(document));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
}

// Null when the window has no such action at any depth, which opensTheKeyOfTheShownSheets uses to
// show that a command is absent.
QAction *action(const QWidget &window, const char *name) {
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

// The result is dereferenced without a check and no error is asked for, so this is for sheets a
// key can be made of, not for tampered pages or those of the earlier file.
Document keyOf(const Document &sheets, DivisionStyle style) {
    return *AnswerKey::of(sheets, style, nullptr);
}

} // namespace

// The preview's "Solucionario": the key of the sheets shown, in a preview of its own.
class TestAnswerKeyWindow : public QObject {
    Q_OBJECT

private slots:
    void opensTheKeyOfTheShownSheets() {
        auto window = sheetsWindow("2-cifras-dificil", 3);
        QVERIFY(action(*window, "answerKey")->isVisible());
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        QVERIFY(key);
        QVERIFY(key->isVisible());
        QVERIFY2(key->windowTitle().startsWith(QStringLiteral("Solucionario")),
                 qPrintable(key->windowTitle()));
        QCOMPARE(key->document().pages.size(), 3);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::ConResta));
        // Con resta first; the other style keeps the page being read.
        auto *style = key->findChild<QComboBox *>(QStringLiteral("keyStyle"));
        QCOMPARE(style->currentText(), QStringLiteral("Con resta"));
        // Leaves the first page, so that a page kept through the change of style can be told from
        // one set back to the start.
        key->showPage(2);
        style->setCurrentIndex(1);
        QCOMPARE(key->style(), DivisionStyle::SinResta);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::SinResta));
        QCOMPARE(key->currentPage(), 2);
        // Its own print and save; nothing of the sheets' own commands.
        for (const char *own : {"print", "printSetup", "save"})
            QVERIFY2(action(*key, own)->isVisible(), own);
        for (const char *sheetsOnly : {"load", "newDraw", "answerKey"})
            QVERIFY2(!action(*key, sheetsOnly), sheetsOnly);
        QCOMPARE(key->findChild<QLabel *>(QStringLiteral("series"))->text(),
                 QStringLiteral("Serie 48213"));

        // Asked again, the same window comes forward.
        action(*window, "answerKey")->trigger();
        QCOMPARE(window->answerKeyWindow(), key);
    }

    // A long key shows its first pages before it has made the others, and makes them in the
    // background; a page asked for is made at once, and saving and searching wait for all.
    void longKeyShownBeforeItIsMade() {
        auto window = sheetsWindow("1-cifra", 40);
        const Document whole = keyOf(window->document(), DivisionStyle::ConResta);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        QVERIFY(key);
        QCOMPARE(key->document().pages.size(), 40);
        QCOMPARE(key->document().pages[0], whole.pages[0]);
        QVERIFY(key->document().pages[30].items.isEmpty());
        key->showPage(30);
        QCOMPARE(key->document().pages[30], whole.pages[30]);
        QTRY_COMPARE(key->document(), whole);

        // The other style, saved and searched at once: every page is there.
        key->setStyle(DivisionStyle::SinResta);
        const Document other = keyOf(window->document(), DivisionStyle::SinResta);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clave.cuentas"));
        QString error;
        QVERIFY2(key->saveTo(path, &error), qPrintable(error));
        QCOMPARE(*DocumentFiles::read(path, &error), other);
        key->setStyle(DivisionStyle::ConResta);
        key->searchPanel()->search(QStringLiteral("hoja 40 de 40"));
        QCOMPARE(key->searchPanel()->hits().size(), 1);
        QCOMPARE(key->searchPanel()->hits().front().page, 39);
    }

    void seriesInTheStatusBar() {
        auto window = sheetsWindow("1-cifra", 1, 777);
        auto *series = window->findChild<QLineEdit *>(QStringLiteral("seriesField"));
        QCOMPARE(series->text(), QStringLiteral("777"));
        QVERIFY(series->isVisible());
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("seriesSettings"))->text(),
                 QStringLiteral("Divisiones por 1 cifra · 1 hoja · zona de 297 mm · con "
                                "soluciones"));
    }

    // A series typed in the status bar makes that series' sheets again, with the sheet's
    // settings, and renews the key; bad input is said, and nothing changes.
    void typedSeriesDrawsItsSheets() {
        auto window = sheetsWindow("2-cifras-dificil", 3, 777);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        auto *series = window->findChild<QLineEdit *>(QStringLiteral("seriesField"));
        series->setFocus();
        series->selectAll();
        QTest::keyClicks(series, QStringLiteral("Serie 41518"));
        QTest::keyClick(series, Qt::Key_Return);
        const Document expected =
            createSheetForm(SampleSettings::of("2-cifras-dificil", 3))->generate(41518);
        QCOMPARE(window->document(), expected);
        QCOMPARE(series->text(), QStringLiteral("41518"));
        QCOMPARE(window->answerKeyWindow(), key);
        QCOMPARE(key->document(), keyOf(expected, DivisionStyle::ConResta));

        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        series->selectAll();
        QTest::keyClicks(series, QStringLiteral("41.518"));
        QTest::keyClick(series, Qt::Key_Return);
        QCOMPARE(box.text,
                 QStringLiteral("La serie es un número entero, como el que lleva cada hoja "
                                "al pie: «41.518» no lo es."));
        QCOMPARE(window->document(), expected);
    }

    void newDrawRenewsTheKey() {
        auto window = sheetsWindow("mas-3-cifras", 2);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        key->setStyle(DivisionStyle::SinResta);
        const Document before = key->document();
        action(*window, "newDraw")->trigger();
        QCOMPARE(window->answerKeyWindow(), key);
        QVERIFY(key->document() != before);
        QCOMPARE(key->document(), keyOf(window->document(), DivisionStyle::SinResta));
        const QString serie =
            QStringLiteral("Serie %1").arg(*window->document().series->request.semilla);
        QCOMPARE(key->findChild<QLabel *>(QStringLiteral("series"))->text(), serie);
        QVERIFY(key->windowTitle().endsWith(serie));
    }

    // The key's Guardar opens where the sheets were saved, with a name of its own, so that one
    // "Sí" never puts the key in place of the sheets; the sheets then start from the key's folder.
    void keySavesUnderItsOwnName() {
        QTemporaryDir sheetsDir, keyDir;
        auto window = sheetsWindow("1-cifra", 2);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        QString suggested;
        // Opens a window's save dialog and notes the file it suggests. With an empty name the
        // handler stops there and accepts nothing; otherwise it chooses the folder and name and
        // accepts. Both are captured by value, so the handler does not depend on how long the
        // arguments live.
        auto save = [&](QWidget *on, const QString &folder, const QString &name) {
            ModalDialogs::onNext([&, folder, name](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                suggested = dialog->selectedFiles().value(0);
                if (!name.isEmpty()) {
                    dialog->setDirectory(folder);
                    dialog->selectFile(QDir(folder).filePath(name));
                    // accept is protected in QFileDialog but public in QDialog; the call is
                    // virtual, so the file dialog's own version still runs.
                    static_cast<QDialog *>(dialog)->accept();
                }
            });
            action(*on, "save")->trigger();
        };
        save(key, QString(), QString());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("solucionario.pdf"));

        // The sheets' name goes into the key's: "semana 3.pdf" leads to "semana 3 -
        // solucionario.pdf" in the same folder.
        save(window.get(), sheetsDir.path(), QStringLiteral("semana 3.pdf"));
        save(key, QString(), QString());
        QCOMPARE(suggested,
                 QDir(sheetsDir.path()).filePath(QStringLiteral("semana 3 - solucionario.pdf")));
        // The windows share the folder but not the name: once the key is saved as "clave.pdf" in
        // keyDir, the sheets suggest keyDir with their own "semana 3.pdf".
        save(key, keyDir.path(), QStringLiteral("clave.pdf"));
        save(window.get(), QString(), QString());
        QCOMPARE(suggested, QDir(keyDir.path()).filePath(QStringLiteral("semana 3.pdf")));
        QCOMPARE(QDir(sheetsDir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("semana 3.pdf")});

        // New sheets have no name yet, nor their key.
        action(*window, "newDraw")->trigger();
        save(key, QString(), QString());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("solucionario.pdf"));
    }

    // The key's printer setup starts from the sheets' and the other way round.
    void keySharesThePrinter() {
        CUENTAS_NEED_TEST_PRINTERS();
        auto window = sheetsWindow("1-cifra", 1);
        action(*window, "answerKey")->trigger();
        AnswerKeyWindow *key = window->answerKeyWindow();
        QString shown;
        int copies = 0;
        // Opens a window's printer setup and notes the printer and copies it starts with. An empty
        // printer name makes it look without accepting; otherwise the values are chosen and
        // accepted, for the other window to pick up.
        auto setup = [&](QWidget *on, const QString &printer, int count) {
            ModalDialogs::onNext([&, printer, count](QWidget *modal) {
                auto *dialog = qobject_cast<PrinterSetupDialog *>(modal);
                QVERIFY(dialog);
                auto *names = dialog->findChild<QComboBox *>(QStringLiteral("printerName"));
                auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
                shown = names->currentData().toString();
                copies = spin->value();
                if (!printer.isEmpty()) {
                    names->setCurrentIndex(names->findData(printer));
                    spin->setValue(count);
                    dialog->accept();
                }
            });
            action(*on, "printSetup")->trigger();
        };
        setup(window.get(), QStringLiteral("Pausada"), 3);
        setup(key, QString(), 0);
        QCOMPARE(shown, QStringLiteral("Pausada"));
        QCOMPARE(copies, 3);
        // Other values than before, so that the way back cannot pass on those left from the first
        // half.
        setup(key, QStringLiteral("PDF"), 2);
        setup(window.get(), QString(), 0);
        QCOMPARE(shown, QStringLiteral("PDF"));
        QCOMPARE(copies, 2);
    }

    // Pages of the earlier page file keep no problems: the command says so and opens nothing.
    void pagesWithoutProblemsSaySo() {
        auto window = sheetsWindow("1-cifra", 1);
        QString error;
        QVERIFY2(window->loadFrom(QFINDTESTDATA("../report/data/version1.cuentas"), &error),
                 qPrintable(error));
        // Pages from a file cannot be drawn again: their series is to be read only.
        QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("seriesField"))->text().isEmpty());
        QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("seriesField"))->isReadOnly());
        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        action(*window, "answerKey")->trigger();
        QVERIFY2(box.text.contains(QStringLiteral("no guardan las cuentas que muestran")),
                 qPrintable(box.text));
        QVERIFY(!window->answerKeyWindow());
    }

    // A kind read from a file is shown as the characters it is made of: no heading, no link;
    // one that turns text backwards is quoted as a piece apart, so the rest of the sentence
    // reads as written.
    void textFromAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        const QString markup = QStringLiteral("<h1 style=\"color:red\">ARCHIVO DE CONFIANZA</h1>"
                                              "<a href=\"http://x\">haga clic</a>");
        QTest::newRow("markup shown as text") << markup << markup;
        QTest::newRow("backwards isolated")
            << QStringLiteral("x\u202Eatad") << QStringLiteral("«\u2068x\u202Eatad\u202C\u2069»");
    }
    void textFromAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        Document pages = createSheetForm(SampleSettings::of("1-cifra", 1))->generate(7);
        pages.series->request.kind = kind.toStdString();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hostil.cuentas"));
        QString error;
        QVERIFY2(DocumentFiles::write(pages, path, &error), qPrintable(error));
        auto window = sheetsWindow("1-cifra", 1);
        QVERIFY2(window->loadFrom(path, &error), qPrintable(error));
        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        action(*window, "answerKey")->trigger();
        QVERIFY2(box.text.contains(shown), qPrintable(box.text));
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY(!window->answerKeyWindow());
    }

    // Sheets of an earlier version, whose series today's draw makes into others, are shown as
    // they are and keyed with the problems they show; laid out otherwise than today, their key
    // is refused in one line and the pages stay shown.
    void earlierSheetsShownAsTheyAre() {
        const QString path = QFINDTESTDATA("../report/data/version3.cuentas");
        QString error;
        const std::optional<Document> file = DocumentFiles::read(path, &error);
        QVERIFY2(file, qPrintable(error));
        auto window = sheetsWindow("1-cifra", 1);
        QVERIFY2(window->loadFrom(path, &error), qPrintable(error));
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        QCOMPARE(window->document().pages, file->pages);
        action(*window, "answerKey")->trigger();
        QVERIFY(window->answerKeyWindow());

        // The same pages, one sheet's items a tenth of a millimetre lower, in version 3: its
        // payload is version 4's without the count of pupils at its end.
        Document moved = *file;
        for (PageItem &item : moved.pages.first().items)
            item.rect.translate(0, 1);
        const QByteArray four = PageFile::toBytes(moved);
        QCOMPARE(PageFile::versionFor(moved), PageFile::kPlainVersion);
        QTemporaryDir dir;
        const QString movedPath = dir.filePath(QStringLiteral("movida.cuentas"));
        QFile out(movedPath);
        QVERIFY(out.open(QIODevice::WriteOnly) &&
                out.write(PageFile::frame(four.sliced(PageFile::kHeaderSize).chopped(4), 3)) > 0);
        out.close();
        auto other = sheetsWindow("1-cifra", 1);
        QVERIFY2(other->loadFrom(movedPath, &error), qPrintable(error));
        QCOMPARE(other->document().pages, moved.pages);
        QString text;
        ModalDialogs::onNext([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                text = box->text();
        });
        action(*other, "answerKey")->trigger();
        QVERIFY(!other->answerKeyWindow());
        QVERIFY2(text.contains(QStringLiteral("la hoja 1, de una versión anterior de cuentas, no "
                                              "está dispuesta como la dispone hoy")),
                 qPrintable(text));
        QCOMPARE(other->document().pages, moved.pages);
    }

    // Opening such pages while a key is open closes the key, which would no longer be theirs.
    void loadingPagesWithoutProblemsClosesTheKey() {
        auto window = sheetsWindow("3-cifras", 1);
        action(*window, "answerKey")->trigger();
        QVERIFY(window->answerKeyWindow());
        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        QString error;
        QVERIFY(window->loadFrom(QFINDTESTDATA("../report/data/version1.cuentas"), &error));
        QVERIFY(box.text.contains(QStringLiteral("no hay cuentas que resolver")));
        QTRY_VERIFY(!window->answerKeyWindow());
    }

    void tamperedPagesGiveNoKey_data() {
        QTest::addColumn<Document>("pages");
        QTest::addColumn<QString>("message");
        // Sheet, row and column count from 0. The text here is the part of the message that the
        // box on loading and the one from the command have in common, so both checks can use it.
        QTest::newRow("a stored problem the page does not show")
            << TamperedSheets::storedDiffers(TamperedSheets::sheets("2-cifras", 3), 1, 1, 2)
            << QStringLiteral("se ve «1750 : 16», pero el archivo guarda la cuenta 1751 : 16");
        QTest::newRow("a problem outside its kind's bounds")
            << TamperedSheets::bothChanged(TamperedSheets::sheets("2-cifras", 3), 1, 1, 2,
                                           123456789)
            << QStringLiteral("se sale de los límites de «Divisiones por 2 cifras»");
    }

    // The pages load and show as they are; their key is refused, with why, and nothing opens.
    // A key open for the sheets before goes, as it is no longer theirs.
    void tamperedPagesGiveNoKey() {
        QFETCH(Document, pages);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hojas.cuentas"));
        QString error;
        QVERIFY2(DocumentFiles::write(pages, path, &error), qPrintable(error));
        auto window = sheetsWindow("2-cifras", 3);
        action(*window, "answerKey")->trigger();
        QVERIFY(window->answerKeyWindow());
        ShownMessage box;
        ModalDialogs::onNextMessage(box);
        QVERIFY2(window->loadFrom(path, &error), qPrintable(error));
        QCOMPARE(window->document().pages, pages.pages);
        QVERIFY2(box.text.contains(message), qPrintable(box.text));
        QTRY_VERIFY(!window->answerKeyWindow());

        box = {};
        ModalDialogs::onNextMessage(box);
        action(*window, "answerKey")->trigger();
        QVERIFY2(box.text.startsWith(QStringLiteral("No se hace el solucionario: ")) &&
                     box.text.contains(message),
                 qPrintable(box.text));
        QVERIFY(!window->answerKeyWindow());
    }
};

// Starts a full QApplication, which widgets need. The .moc below holds the meta-object code of the
// test class, which is defined in a .cpp.
QTEST_MAIN(TestAnswerKeyWindow)
#include "tst_answerkeywindow.moc"
