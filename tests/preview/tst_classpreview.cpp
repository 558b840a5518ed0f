// The sheets' preview of a class: "Para la clase…" asks for the list and shows every pupil's own
// sheets, whose each page is, a name found by search, a new class series, and the class's key.
#include "core/PupilSeries.h"
#include "preview/AnswerKeyWindow.h"
#include "preview/ClassListDialog.h"
#include "preview/SheetsPreviewWindow.h"
#include "report/io/DocumentFiles.h"
#include "sheets/ClassSheets.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetJob.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/ToolBarSight.h"
#include "viewer/SearchPanel.h"
#include "viewer/ThumbnailModel.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace cuentas;

// Each test opens its own preview window, usually through preview(), and turns it into a class by
// queuing an answer for the modal dialog and then triggering the command. The settings folder is
// shared and not emptied between tests, so a test that depends on kept values has to write them
// itself.
class tst_ClassPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLooksLikeTheOthers();
    void showsTheWholeClass();
    void cancelledOrBadListChangesNothing_data();
    void cancelledOrBadListChangesNothing();
    void levelAndDateTypedAreKept_data();
    void levelAndDateTypedAreKept();
    void onePupilAloneAndTheMarkingSheet();
    void pupilEntriesOnPrintAndSave();
    void keyOfTwoPagesASheet();
    void strayJournalSaidInTheStatusBar();

private:
    // Must outlive all the windows, since the dialogs they open read and write their settings
    // here.
    QTemporaryDir m_settings;
};

namespace {

// Opens a shown window on a fixed series, 48213, so that tests can compare pupils' series and
// pages with known values. The optional level and date go into the request before the sheets are
// made, as if the sheets had been asked for with them.
std::unique_ptr<SheetsPreviewWindow> preview(int sheets, const std::string &nivel = {},
                                             const std::string &fecha = {}) {
    SheetSettings settings = SampleSettings::of("2-cifras-dificil", sheets);
    settings.request.page.nivel = nivel;
    settings.request.page.fecha = fecha;
    auto job = std::make_unique<SheetJob>(settings);
    // Generated before the window is built, because the job is moved into the window and can no
    // longer be used here afterwards.
    Document document = job->generate(48213);
    auto window = std::make_unique<SheetsPreviewWindow>(std::move(job), std::move(document));
    // The unique_ptr owns the window; if closing also deleted it, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 800);
    window->show();
    return window;
}

// Gives an empty string for a label that is absent or hidden as well as for a blank one, so
// comparing with QString() means that the user sees no such text.
QString label(const QWidget &window, const char *name) {
    const auto *found = window.findChild<QLabel *>(QLatin1String(name));
    return found && found->isVisibleTo(&window) ? found->text() : QString();
}

QString seriesShown(const QWidget &window) {
    return window.findChild<QLineEdit *>(QStringLiteral("seriesField"))->text();
}

// Types the names into the next "Para la clase" and accepts it, or cancels it.
void answerList(const QString &names, bool accept = true) {
    // Has to be queued before the command is triggered, since the dialog is modal and the trigger
    // does not return until it is answered. The names and the flag are captured by value because
    // the handler runs after this function has returned.
    ModalDialogs::onNext([names, accept](QWidget *dialog) {
        auto *list = qobject_cast<ClassListDialog *>(dialog);
        if (!list)
            return;
        list->findChild<QPlainTextEdit *>(QStringLiteral("names"))->setPlainText(names);
        if (accept)
            list->accept();
        else
            list->reject();
    });
}

} // namespace

void tst_ClassPreview::initTestCase() {
    // Done before any window exists, as settings objects already built would keep the old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void tst_ClassPreview::commandLooksLikeTheOthers() {
    const auto window = preview(1);
    QAction *forClass = window->findChild<QAction *>(QStringLiteral("forClass"));
    QVERIFY(forClass);
    QCOMPARE(forClass->text(), QStringLiteral("Para la clase…"));
    QVERIFY(!forClass->icon().isNull());
    QVERIFY(forClass->isEnabled());
    auto *bar = window->findChild<QToolBar *>();
    // The tool bar creates the buttons itself, so the widget is reached through its action.
    // Comparing with the button of another command checks that they match without fixing a
    // particular style or size.
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(forClass));
    auto *newDraw = qobject_cast<QToolButton *>(
        bar->widgetForAction(window->findChild<QAction *>(QStringLiteral("newDraw"))));
    QVERIFY(button && newDraw);
    QCOMPARE(button->toolButtonStyle(), newDraw->toolButtonStyle());
    QCOMPARE(button->iconSize(), newDraw->iconSize());
    QVERIFY(!forClass->toolTip().isEmpty());
}

// Follows one class of three pupils with two sheets each through the sheets, the search, the key,
// a new draw and a return to the first series. Pages 0 and 1 are María José's, 2 and 3 Íñigo's, 4
// and 5 Ana's.
void tst_ClassPreview::showsTheWholeClass() {
    const auto window = preview(2);
    answerList(QStringLiteral("María José Núñez\n\nÍñigo O'Donnell\nAna\n"));
    window->findChild<QAction *>(QStringLiteral("forClass"))->trigger();

    const Document shown = window->document();
    QCOMPARE(shown.pages.size(), 6);
    // The series holds one entry for each sheet, not one for each pupil: 3 pupils by 2 sheets give
    // 6.
    QCOMPARE(shown.series->pupils.size(), std::size_t(6));
    // Entry 2 is Íñigo's first sheet. His series is derived from the class's series and his place
    // counted from 0, hence pupilSeries(48213, 1).
    QCOMPARE(shown.series->pupils[2], (SheetPupil{"Íñigo O'Donnell", pupilSeries(48213, 1), 1}));
    // The field goes on showing the series of the class, not the one of the pupil in view.
    QCOMPARE(seriesShown(*window), QStringLiteral("48213"));
    QVERIFY2(label(*window, "seriesSettings").endsWith(QStringLiteral(" · clase de 3 alumnos")),
             qPrintable(label(*window, "seriesSettings")));
    QCOMPARE(label(*window, "pupil"), QStringLiteral("María José Núñez · hoja 1 de 2"));
    // Pages are counted from 0 here, so 3 is the fourth page, Íñigo's second sheet.
    window->showPage(3);
    QCOMPARE(label(*window, "pupil"), QStringLiteral("Íñigo O'Donnell · hoja 2 de 2"));
    const ThumbnailModel *thumbnails = window->thumbnailModel();
    // The caption counts from 1 while the index counts from 0, so index 4 reads as page 5.
    QCOMPARE(thumbnails->data(thumbnails->index(4), Qt::DisplayRole).toString(),
             QStringLiteral("5 · Ana"));

    // A name as typed in a hurry goes to that pupil's first sheet.
    window->searchPanel()->search(QStringLiteral("inigo o'donnell"));
    // The search ignores case and accents, and finds as many hits as he has sheets.
    QCOMPARE(window->searchPanel()->hits().size(), 2);

    // The solucionario is the whole class's.
    window->showAnswerKey();
    AnswerKeyWindow *key = window->answerKeyWindow();
    QVERIFY(key);
    // With these exercises the key takes one page for each sheet, so its page numbers run level
    // with those of the sheets.
    QCOMPARE(key->document().pages.size(), 6);
    QVERIFY(key->document().title.endsWith(QStringLiteral("clase")));
    key->showPage(5);
    QCOMPARE(label(*key, "pupil"), QStringLiteral("Ana · hoja 2 de 2"));

    // Nuevas cuentas: a new class series, the same class; the key follows.
    window->findChild<QAction *>(QStringLiteral("newDraw"))->trigger();
    QCOMPARE(window->document().series->pupils.size(), std::size_t(6));
    QVERIFY(window->document().series->request.semilla != std::optional<std::uint32_t>(48213));
    // The pupils' series must come from the newly drawn class series, not stay as they were: the
    // first pupil's is checked against index 0 of the new one.
    QCOMPARE(window->document().series->pupils[0].semilla,
             pupilSeries(*window->document().series->request.semilla, 0));
    QCOMPARE(window->answerKeyWindow()->document().pages.size(), 6);
    key->close();

    // A series typed in the status bar makes that class again.
    window->drawSeries(48213);
    // The same class series and the same list give back exactly the same entries, which is what
    // lets a printed series be made again.
    QCOMPARE(window->document().series->pupils, shown.series->pupils);
}

// A class's key of long decimal workings takes two pages a sheet: the status bar, the
// thumbnails and the shown pupil's own key know each page's pupil and sheet.
void tst_ClassPreview::keyOfTwoPagesASheet() {
    // Builds the request by hand instead of using preview(), because the test needs workings long
    // enough to fill two key pages for a sheet. Two pupils, two sheets each and two pages a sheet
    // give 8 pages: 0 to 3 are Ana's and 4 to 7 are Luis's.
    WorksheetRequest request{std::string(kDesignedKind),
                             {2},
                             41518u,
                             DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, false, 0, 0, 3}};
    auto job = std::make_unique<SheetJob>(request, std::vector<Pupil>{{"Ana", 1}, {"Luis", 2}});
    Document document = job->generate(41518);
    SheetsPreviewWindow window(std::move(job), std::move(document));
    window.resize(1000, 800);
    window.show();
    window.showAnswerKey();
    AnswerKeyWindow *key = window.answerKeyWindow();
    QVERIFY(key);
    QCOMPARE(key->document().pages.size(), 8);
    // Page 3 is the second page of Ana's second sheet. Taking one page for each sheet would place
    // it with Luis, whose pages start at 4.
    key->showPage(3);
    QCOMPARE(label(*key, "pupil"), QStringLiteral("Ana · hoja 2 de 2"));
    key->showPage(4);
    QCOMPARE(label(*key, "pupil"), QStringLiteral("Luis · hoja 1 de 2"));
    const ThumbnailModel *thumbnails = key->thumbnailModel();
    // Index 5 is the second page of Luis's first sheet, so a continuation page carries his name
    // too.
    QCOMPARE(thumbnails->data(thumbnails->index(5), Qt::DisplayRole).toString(),
             QStringLiteral("6 · Luis"));
    const std::optional<Document> luis = key->shownPupil();
    QVERIFY(luis);
    // His part of the key is all four pages, cut out whichever of them is in view, and its heading
    // counts his own sheets from 1.
    QCOMPARE(luis->pages.size(), 4);
    QCOMPARE(luis->pages.front().items.first().text(),
             QStringLiteral("Solucionario · hoja 1 de 2 · Luis"));
    key->close();
}

void tst_ClassPreview::cancelledOrBadListChangesNothing_data() {
    // The two rows are the two ways of getting no class: a valid list that is cancelled, and an
    // accepted list that the dialog refuses because a name has 61 characters.
    QTest::addColumn<QString>("names");
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << QStringLiteral("Ana\nLuis") << false;
    QTest::newRow("a name too long") << QString(61, QLatin1Char('x')) << true;
}

void tst_ClassPreview::cancelledOrBadListChangesNothing() {
    QFETCH(QString, names);
    QFETCH(bool, accept);
    const auto window = preview(2);
    // A copy taken before the command, so that the comparison still has the old document if the
    // window replaces its own.
    const Document before = window->document();
    answerList(names, accept);
    window->findChild<QAction *>(QStringLiteral("forClass"))->trigger();
    // Compares the whole document, so a redrawn exercise would fail even with the same number of
    // pages.
    QCOMPARE(window->document(), before);
    // Empty means that the label is hidden or blank: without a class there is no pupil to name.
    QCOMPARE(label(*window, "pupil"), QString());
    QCOMPARE(seriesShown(*window), QStringLiteral("48213"));
    QVERIFY(!label(*window, "seriesSettings").contains(QStringLiteral("clase")));
}

// The level and the date of the sheets (typed in "Divisiones a medida") show in "Para la clase"
// in place of those it kept, a blank field there keeps the sheets' own, and what is typed there
// is what every pupil's line says.
void tst_ClassPreview::levelAndDateTypedAreKept_data() {
    // The columns follow the values in order: what the sheets already carry, what is typed in the
    // dialog, what the dialog showed before the typing, and what the pages end up saying.
    QTest::addColumn<QString>("sheetsNivel");
    QTest::addColumn<QString>("sheetsFecha");
    QTest::addColumn<QString>("typedNivel"); // "-": left as the dialog shows it
    QTest::addColumn<QString>("typedFecha");
    QTest::addColumn<QString>("shownNivel");
    QTest::addColumn<QString>("shownFecha");
    QTest::addColumn<QString>("nivelPrinted");
    QTest::addColumn<QString>("fechaPrinted");
    const QString d = QStringLiteral("12/01/2027");
    // A marker is needed because an empty string is a case of its own here: the user clearing the
    // field.
    const QString kept = QStringLiteral("-");
    QTest::newRow("the sheets' own, not the ones kept")
        << QStringLiteral("5º A") << d << kept << kept << QStringLiteral("5º A") << d
        << QStringLiteral("5º A") << d;
    // The fields show the sheets' values, are cleared, and the pages still print those values:
    // blank means no change, not no level.
    QTest::newRow("blank fields keep the sheets' own")
        << QStringLiteral("5º A") << d << QString() << QString() << QStringLiteral("5º A") << d
        << QStringLiteral("5º A") << d;
    QTest::newRow("typed in the class's dialog")
        << QStringLiteral("5º A") << d << QStringLiteral("6º B") << QStringLiteral("13/01/2027")
        << QStringLiteral("5º A") << d << QStringLiteral("6º B") << QStringLiteral("13/01/2027");
    // The dialog shows the kept date as it was typed, 1/1/2027, while the pages print it with two
    // digits, 01/01/2027.
    QTest::newRow("none on the sheets: the ones kept")
        << QString() << QString() << kept << kept << QStringLiteral("4º C")
        << QStringLiteral("1/1/2027") << QStringLiteral("4º C") << QStringLiteral("01/01/2027");
}

void tst_ClassPreview::levelAndDateTypedAreKept() {
    QFETCH(QString, sheetsNivel);
    QFETCH(QString, sheetsFecha);
    QFETCH(QString, typedNivel);
    QFETCH(QString, typedFecha);
    QFETCH(QString, shownNivel);
    QFETCH(QString, shownFecha);
    QFETCH(QString, nivelPrinted);
    QFETCH(QString, fechaPrinted);
    {
        // Written again for every row, since accepting the dialog in one row can replace what the
        // next one expects. The block ends before the window opens, so the settings object is
        // destroyed and its values are stored by then.
        QSettings kept(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("cuentas"),
                       QStringLiteral("cuentas"));
        kept.setValue(QStringLiteral("clase/nivel"), QStringLiteral("4º C"));
        kept.setValue(QStringLiteral("clase/fecha"), QStringLiteral("1/1/2027"));
    }
    const auto window = preview(1, sheetsNivel.toStdString(), sheetsFecha.toStdString());
    // Declared outside the handler so that what the dialog showed can be checked once it has
    // closed; capturing by reference works because the trigger returns only after that.
    QString nivelShown, fechaShown;
    ModalDialogs::onNext([&](QWidget *dialog) {
        auto *list = qobject_cast<ClassListDialog *>(dialog);
        // Inside the handler a failed check leaves the handler alone; the test function goes on
        // after the trigger, with the failure already recorded.
        QVERIFY(list);
        auto *nivel = list->findChild<QLineEdit *>(QStringLiteral("nivel"));
        auto *fecha = list->findChild<QLineEdit *>(QStringLiteral("fecha"));
        // Read before anything is typed, as the next steps may overwrite both fields.
        nivelShown = nivel->text();
        fechaShown = fecha->text();
        if (typedNivel != QLatin1String("-"))
            nivel->setText(typedNivel);
        if (typedFecha != QLatin1String("-"))
            fecha->setText(typedFecha);
        list->findChild<QPlainTextEdit *>(QStringLiteral("names"))
            ->setPlainText(QStringLiteral("Ana\nLuis"));
        list->accept();
    });
    window->findChild<QAction *>(QStringLiteral("forClass"))->trigger();
    QCOMPARE(nivelShown, shownNivel);
    QCOMPARE(fechaShown, shownFecha);
    const Document shown = window->document();
    QCOMPARE(shown.series->pupils.size(), std::size_t(2));
    // Goes through all the pages, because the level and the date have to reach every pupil's
    // sheets and not just the first one's.
    for (const Page &page : shown.pages) {
        QString texts;
        for (const PageItem &item : page.items)
            texts += item.text();
        QVERIFY2(texts.contains(QStringLiteral("Nivel: ") + nivelPrinted) &&
                     texts.contains(QStringLiteral("Fecha: ") + fechaPrinted),
                 qPrintable(texts.left(200)));
    }
}

// The key's thumbnails name the pupils as the sheets' do; the shown pupil's sheets or key are
// saved alone, and the save is said; the key's window opens the class's marking sheet.
void tst_ClassPreview::onePupilAloneAndTheMarkingSheet() {
    QTemporaryDir dir;
    const auto window = preview(2);
    // With no class there is no pupil to save apart, so the command starts disabled.
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("savePupil"))->isEnabled());
    answerList(QStringLiteral("Ana\nLuis\n"));
    window->findChild<QAction *>(QStringLiteral("forClass"))->trigger();
    // This is Luis's second sheet, yet both of his are saved: the page in view chooses the pupil,
    // not the pages.
    window->showPage(3);
    QAction *savePupil = window->findChild<QAction *>(QStringLiteral("savePupil"));
    QVERIFY(savePupil->isEnabled());
    // Saved in the program's own format instead of the suggested PDF, so the document can be read
    // back and compared.
    const QString path = dir.filePath(QStringLiteral("luis.cuentas"));
    QString suggested;
    ModalDialogs::onNext([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // Taken before selectFile replaces the name the dialog proposed.
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(path);
        // QFileDialog makes accept protected, so it is called through the base class, where it is
        // public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    savePupil->trigger();
    QCOMPARE(suggested, QStringLiteral("cuentas - Luis.pdf"));
    QString error;
    const std::optional<Document> luis = DocumentFiles::read(path, &error);
    QVERIFY2(luis, qPrintable(error));
    // His sheets alone name the pages of his own key, which start at 1.
    QCOMPARE(luis->pages, ClassSheets::byPupil(window->document())[1].pages);
    QCOMPARE(luis->pages[0].items.last().text(),
             QStringLiteral("Hoja 1 de 2 · Serie %1 · solucionario, pág. 1")
                 .arg(window->document().series->pupils[2].semilla));
    // One entry for each sheet also holds in the saved part: his entry appears twice, equal to
    // entry 2 of the class, the first after Ana's two.
    QCOMPARE(luis->series->pupils,
             std::vector<SheetPupil>(2, window->document().series->pupils[2]));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Guardado «luis.cuentas»."));

    window->showAnswerKey();
    AnswerKeyWindow *key = window->answerKeyWindow();
    QVERIFY(key);
    const ThumbnailModel *thumbnails = key->thumbnailModel();
    QCOMPARE(thumbnails->data(thumbnails->index(2), Qt::DisplayRole).toString(),
             QStringLiteral("3 · Luis"));
    key->showPage(1);
    // Page 1 is Ana's second, and the part still starts at her first page: pages 0 and 1 of the
    // class's key.
    QCOMPARE(key->shownPupil()->pages, key->document().pages.sliced(0, 2));

    QAction *marking = key->findChild<QAction *>(QStringLiteral("markingSheet"));
    QVERIFY(marking->isEnabled());
    marking->trigger();
    // Looked up among the key window's children, so the marking sheet belongs to that window and
    // is closed before it.
    auto *sheet = key->findChild<PreviewWindow *>(QStringLiteral("markingSheetWindow"));
    QVERIFY(sheet);
    QVERIFY(sheet->document().title.startsWith(QStringLiteral("Hoja de corrección · ")));
    // One page serves the whole class, not one for each pupil.
    QCOMPARE(sheet->document().pages.size(), 1);
    sheet->close();
    key->close();
}

// Print's and Guardar's buttons offer the shown pupil's pages alone in a menu, for a class only,
// and the tool bar still shows every command at 1024 pixels.
void tst_ClassPreview::pupilEntriesOnPrintAndSave() {
    const auto window = preview(2);
    // The buttons are found by the command's name followed by "Button", so both windows have to
    // keep that naming.
    const auto button = [](const QWidget &shown, const QString &command) {
        return shown.findChild<QToolButton *>(command + QStringLiteral("Button"));
    };
    const auto entries = [&](const QWidget &shown, const QString &command) {
        QStringList texts;
        // A button without a menu gives an empty list, so a missing menu shows up as a failed
        // comparison and not as a null access.
        if (const QMenu *menu = button(shown, command)->menu()) {
            for (const QAction *entry : menu->actions())
                texts << entry->text();
        }
        return texts;
    };
    // Before there is a class the buttons have no menu at all, not a menu with a single entry.
    for (const QString &command : {QStringLiteral("print"), QStringLiteral("save")})
        QVERIFY(!button(*window, command)->menu());

    answerList(QStringLiteral("Ana\nLuis\n"));
    window->findChild<QAction *>(QStringLiteral("forClass"))->trigger();
    // Page 3 is Luis's second sheet; the entries take his name from it.
    window->showPage(3);
    QCOMPARE(entries(*window, QStringLiteral("print")),
             (QStringList{QStringLiteral("Imprimir todo"),
                          QStringLiteral("Imprimir solo las hojas de Luis")}));
    QCOMPARE(entries(*window, QStringLiteral("save")),
             (QStringList{QStringLiteral("Guardar todo"),
                          QStringLiteral("Guardar solo las hojas de Luis")}));
    // The entry is the command of the keys, which saves the shown pupil's pages.
    QCOMPARE(button(*window, QStringLiteral("save"))->menu()->actions().last(),
             window->findChild<QAction *>(QStringLiteral("savePupil")));
    // No split arrow to widen the bar: the tip says how the menu opens.
    QVERIFY(window->findChild<QAction *>(QStringLiteral("print"))
                ->toolTip()
                .endsWith(QStringLiteral("mantén pulsado para ver más")));
    // Going back to Ana's first page has to change the entry's text, or the menu would offer to
    // print another pupil's sheets.
    window->showPage(0);
    QCOMPARE(entries(*window, QStringLiteral("print")).last(),
             QStringLiteral("Imprimir solo las hojas de Ana"));
    window->resize(1024, 700);
    // Checked while the class is open, when both buttons carry their menus, so that any width
    // these add counts.
    QVERIFY(ToolBarSight::allInSight(*window));

    window->showAnswerKey();
    AnswerKeyWindow *key = window->answerKeyWindow();
    QVERIFY(key);
    // Here the key has one page for each sheet, so page 2 is Luis's first. The entry speaks of his
    // key, not of his sheets.
    key->showPage(2);
    QCOMPARE(entries(*key, QStringLiteral("save")),
             (QStringList{QStringLiteral("Guardar todo"),
                          QStringLiteral("Guardar solo el solucionario de Luis")}));
    key->resize(1024, 700);
    QVERIFY(ToolBarSight::allInSight(*key));
    key->close();
}

// A save into a folder with a journal someone else left says, beside "Guardado", that it left
// it as it is.
void tst_ClassPreview::strayJournalSaidInTheStatusBar() {
    QTemporaryDir dir;
    // The journal is put in the same folder as the file to be saved, where the save comes across
    // it.
    const QString journal = dir.filePath(QStringLiteral(".cuentas-e.set"));
    QFile stray(journal);
    QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write("cuentas-set 2\nF 2e2e 0\nend\n") > 0);
    // Closed before the save, so that its content has reached the disk and the save finds a
    // finished file.
    stray.close();
    const auto window = preview(1);
    ModalDialogs::onNext([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->selectFile(dir.filePath(QStringLiteral("hojas.pdf")));
        static_cast<QDialog *>(dialog)->accept();
    });
    window->findChild<QAction *>(QStringLiteral("save"))->trigger();
    // The save itself succeeds and is said first; the stray file adds a second sentence with its
    // full path in the platform's own separators.
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Guardado «hojas.pdf». Se deja como está «%1»: no es un registro de "
                            "guardado de cuentas o nombra algo que no es un archivo de su carpeta.")
                 .arg(QDir::toNativeSeparators(journal)));
    // The message says that the file is left as it is, so it must still be there after the save.
    QVERIFY(QFile::exists(journal));
}

// Creates the QApplication these windows need and runs the test slots in the order they are
// declared, each with its data rows.
QTEST_MAIN(tst_ClassPreview)
#include "tst_classpreview.moc"
