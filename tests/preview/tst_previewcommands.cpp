// The preview's commands as a user meets them: the tool bar, the keys, the wheel, the panels,
// the status bar, the printer setup and the progress of a print.
#include "preview/AnswerKeyWindow.h"
#include "preview/SheetsPreviewWindow.h"
#include "printing/PrinterCheck.h"
#include "sheets/SheetForm.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PdfText.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/SampleSettings.h"
#include "tests/support/TestPrinter.h"
#include "tests/support/ToolBarSight.h"
#include "viewer/PageCanvas.h"
#include "viewer/PageView.h"
#include "viewer/PreviewWindow.h"
#include "viewer/PrintProgress.h"
#include "viewer/PrinterSetupDialog.h"
#include "viewer/SearchPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace cuentas;

namespace {

// The unique_ptr owns the window, so Qt's delete-on-close is switched off: otherwise closing it
// would free it a second time, and tests could not ask isVisible() after a close. The wait is for
// activation, not mere showing, because the focus and shortcut checks need an active window. If it
// does not come, only a warning is logged and the test goes on.
std::unique_ptr<SheetsPreviewWindow> shownWindow(int pages, QSize size = {1000, 800}) {
    auto window = std::make_unique<SheetsPreviewWindow>(nullptr, SampleDocument::make(pages));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the preview did not become active");
    return window;
}

// Looks the command up by object name. The warning puts the missing name in the log, as most
// callers use the pointer at once without testing it.
QAction *action(const PreviewWindow &window, const QString &name) {
    auto *found = window.findChild<QAction *>(name);
    if (!found)
        qWarning("no action %s", qPrintable(name));
    return found;
}

// Reads the text straight off the label found by object name, so that label must exist in the
// window.
QString label(const PreviewWindow &window, const char *name) {
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}

// A wheel turned over the page: notches of 120, Ctrl held or not.
void turnWheel(PageView *view, QPoint at, int delta, Qt::KeyboardModifiers modifiers = {}) {
    // The turn goes into the angle delta and the pixel delta stays empty, as with an ordinary
    // mouse wheel. A positive delta zooms in or goes back a page in these tests, a negative one
    // the reverse.
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the view has already handled the turn when this returns and
    // callers can compare straight away.
    QApplication::sendEvent(view->viewport(), &event);
}

// Where a point of the viewport lies on the paper, in tenths.
QPointF onPaper(PageView *view, QPointF at) {
    // The inverse of how the page is drawn: take off the canvas's place in the viewport, which
    // changes with scrolling, then the margin round the paper, then divide by the scale.
    const PageCanvas *canvas = view->canvas();
    return (at - QPointF(canvas->pos()) - QPointF(PageCanvas::kMargin, PageCanvas::kMargin)) /
           canvas->scale();
}

// Lists full paths, hidden files and subfolders included. The iterator promises no order, so the
// list is sorted to let two calls be compared with ==. A folder that does not exist gives an empty
// list.
QStringList filesUnder(const QString &folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. Tests build their own windows, so no zoom, page or panel
// state passes from one to the next.
class TestPreviewCommands : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the standard paths are redirected before
    // the first window exists.
    void initTestCase() {
        // Whatever the preview might store would land here.
        QStandardPaths::setTestModeEnabled(true);
    }

    void everyCommandHasIconTipAndKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QKeySequence>>("keys"); // the first is the one the tip names
        // Standard keys differ between platforms and may have several bindings, so the expected
        // list is asked of Qt instead of being written out.
        auto standard = [](QKeySequence::StandardKey key) {
            return QKeySequence::keyBindings(key);
        };
        QTest::newRow("first") << QStringLiteral("firstPage")
                               << QList<QKeySequence>{Qt::Key_Home, Qt::CTRL | Qt::Key_Home};
        QTest::newRow("previous") << QStringLiteral("previousPage")
                                  << QList<QKeySequence>{Qt::Key_PageUp};
        QTest::newRow("next") << QStringLiteral("nextPage")
                              << QList<QKeySequence>{Qt::Key_PageDown};
        QTest::newRow("last") << QStringLiteral("lastPage")
                              << QList<QKeySequence>{Qt::Key_End, Qt::CTRL | Qt::Key_End};
        // An empty list demands no key and also skips the check on the end of the tip; icon, tip
        // text and place on the tool bar are still checked.
        QTest::newRow("whole page") << QStringLiteral("zoomWholePage") << QList<QKeySequence>{};
        QTest::newRow("page width") << QStringLiteral("zoomPageWidth") << QList<QKeySequence>{};
        QTest::newRow("real size")
            << QStringLiteral("zoomRealSize") << QList<QKeySequence>{Qt::CTRL | Qt::Key_0};
        QTest::newRow("zoom in") << QStringLiteral("zoomIn") << standard(QKeySequence::ZoomIn);
        QTest::newRow("zoom out") << QStringLiteral("zoomOut") << standard(QKeySequence::ZoomOut);
        QTest::newRow("print") << QStringLiteral("print") << standard(QKeySequence::Print);
        QTest::newRow("printer") << QStringLiteral("printSetup") << QList<QKeySequence>{};
        QTest::newRow("save") << QStringLiteral("save") << standard(QKeySequence::Save);
        QTest::newRow("open") << QStringLiteral("load") << standard(QKeySequence::Open);
        QTest::newRow("new draw") << QStringLiteral("newDraw") << standard(QKeySequence::New);
        QTest::newRow("answer key")
            << QStringLiteral("answerKey") << QList<QKeySequence>{Qt::CTRL | Qt::Key_R};
        QTest::newRow("thumbnails")
            << QStringLiteral("showThumbnails") << QList<QKeySequence>{Qt::Key_F9};
        QTest::newRow("search panel") << QStringLiteral("showSearch") << QList<QKeySequence>{};
        // Escape comes before the platform's own close keys because the tip has to name the first
        // of the list.
        QTest::newRow("close") << QStringLiteral("close")
                               << (QList<QKeySequence>{Qt::Key_Escape} +
                                   standard(QKeySequence::Close));
    }

    // One look: every command on the tool bar with an icon (here, with no desktop theme, the
    // program's own), a tip that names its first key, and the keys every program uses.
    void everyCommandHasIconTipAndKeys() {
        QFETCH(QString, name);
        QFETCH(QList<QKeySequence>, keys);
        // The window is not shown here: the actions, their icons and their shortcuts can be read
        // without it.
        SheetsPreviewWindow window(nullptr, SampleDocument::make(2));
        QAction *command = action(window, name);
        QVERIFY(command);
        QVERIFY(window.findChild<QToolBar *>(QStringLiteral("previewTools"))
                    ->actions()
                    .contains(command));
        QVERIFY(!command->icon().pixmap(24).isNull());
        QVERIFY(!command->toolTip().isEmpty());
        // A QAction with no tip of its own returns one made from its text, so the check for an
        // empty tip is not enough; this one asks for a tip that was really set.
        QVERIFY(command->toolTip() != command->text());
        // Only asks that the expected keys are among the shortcuts; a command may have more.
        for (const QKeySequence &key : keys)
            QVERIFY2(command->shortcuts().contains(key), qPrintable(key.toString()));
        // For zoomRealSize, for example, the tip has to end in the native text of Ctrl+0 between
        // brackets, "(Ctrl+0)" on Linux.
        if (!keys.isEmpty())
            QVERIFY2(command->toolTip().endsWith(QStringLiteral("(%1)").arg(
                         keys.first().toString(QKeySequence::NativeText))),
                     qPrintable(command->toolTip()));
        // Find has no row in the table, so its keys are checked here, and as the whole list: an
        // extra or missing binding fails.
        QCOMPARE(action(window, QStringLiteral("find"))->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::Find));
    }

    // Every command in sight at 1024 pixels, none behind the tool bar's "»", in the sheets'
    // preview and in the solucionario's.
    void toolBarFitsASmallScreen() {
        auto window = shownWindow(3, QSize(1024, 700));
        QVERIFY(ToolBarSight::allInSight(*window));
        // Asks whether the command itself is offered, which is a separate matter from whether its
        // button fits.
        QVERIFY(action(*window, QStringLiteral("answerKey"))->isVisible());
        // The solucionario is made from sheets, so a real set is generated first for it to open.
        const Document sheets = createSheetForm(SampleSettings::of("2-cifras", 3))->generate(1);
        std::unique_ptr<AnswerKeyWindow> key(
            AnswerKeyWindow::open(sheets, std::make_shared<OutputChoices>(), nullptr, nullptr));
        // open() hands back a plain pointer that the unique_ptr takes over; it is tested before
        // use, and delete-on-close is turned off below for the same reason as in shownWindow.
        QVERIFY(key);
        key->setAttribute(Qt::WA_DeleteOnClose, false);
        key->resize(1024, 700);
        key->show();
        QVERIFY(ToolBarSight::allInSight(*key));
    }

    void zoomStopsAtItsLimits() {
        auto window = shownWindow(2);
        QAction *in = action(*window, QStringLiteral("zoomIn"));
        QAction *out = action(*window, QStringLiteral("zoomOut"));
        QVERIFY(in->isEnabled() && out->isEnabled());
        // The loop ends when the command disables itself; the cap of 40 makes a command that never
        // does fail the next check instead of hanging the test. It is ample: at 1.25 a step, going
        // from 10 % to 400 % takes 17 steps.
        for (int i = 0; i < 40 && in->isEnabled(); ++i)
            in->trigger();
        QVERIFY(!in->isEnabled());
        QVERIFY(out->isEnabled());
        // The zoom must land on the limit itself, not on the last step of 1.25 that fits below it.
        QCOMPARE(window->pageView()->zoomFactor(), 4.0);
        QCOMPARE(label(*window, "zoomLevel"), QStringLiteral("400 %"));
        // Starts from the upper limit, so this run crosses the whole range down to 10 %.
        for (int i = 0; i < 40 && out->isEnabled(); ++i)
            out->trigger();
        QVERIFY(!out->isEnabled());
        QVERIFY(in->isEnabled());
        QCOMPARE(window->pageView()->zoomFactor(), 0.1);
        QCOMPARE(label(*window, "zoomLevel"), QStringLiteral("10 %"));
        // Fitting the page leaves the limits behind, so both commands must come back, including
        // zoom out, which was disabled a moment ago.
        action(*window, QStringLiteral("zoomWholePage"))->trigger();
        QVERIFY(in->isEnabled() && out->isEnabled());
    }

    void ctrlWheelZoomsAroundTheMouse_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("to");
        QTest::addColumn<QPoint>("at"); // in the viewport
        QTest::newRow("in, upper left") << 1.0 << 120 << 1.25 << QPoint(120, 100);
        QTest::newRow("in, lower right") << 1.0 << 120 << 1.25 << QPoint(480, 500);
        // Each 120 multiplies the zoom by 1.25, so 240 in one event gives 1.25 × 1.25 = 1.5625.
        // Turning back divides: 2.0 / 1.25 = 1.6.
        QTest::newRow("two notches in") << 1.0 << 240 << 1.5625 << QPoint(300, 300);
        QTest::newRow("out") << 2.0 << -120 << 1.6 << QPoint(250, 400);
    }

    void ctrlWheelZoomsAroundTheMouse() {
        QFETCH(double, from);
        QFETCH(int, delta);
        QFETCH(double, to);
        QFETCH(QPoint, at);
        auto window = shownWindow(2);
        PageView *view = window->pageView();
        view->setZoomFactor(from);
        // Lets the layout settle after the zoom, so that the scroll bars have their new ranges
        // before their maximum is read.
        QCoreApplication::processEvents();
        // Starts away from the ends of both bars. At an end the bar could not move far enough to
        // keep the paper under the mouse, and the check would measure that instead.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 3);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
        // Taken after scrolling and just before the wheel, since it depends on both the canvas's
        // position and its scale.
        const QPointF before = onPaper(view, at);
        turnWheel(view, at, delta, Qt::ControlModifier);
        QCOMPARE(view->zoomFactor(), to);
        // With Ctrl held the wheel must zoom only, without turning the page as well.
        QCOMPARE(window->currentPage(), 0);
        // The same spot of the paper under the mouse, to a pixel.
        const QPointF moved = (onPaper(view, at) - before) * view->canvas()->scale();
        // The shift on paper was multiplied by the new scale to get screen pixels. Scroll bars
        // hold whole numbers, so rounding can leave up to a pixel in each direction.
        QVERIFY2(std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1,
                 qPrintable(QStringLiteral("moved %1, %2").arg(moved.x()).arg(moved.y())));
    }

    void wheelTurnsWholePages_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("page");
        QTest::newRow("a notch down") << 0 << QList<int>{-120} << 1;
        QTest::newRow("three notches down") << 0 << QList<int>{-120, -120, -120} << 3;
        QTest::newRow("a notch up") << 2 << QList<int>{120} << 1;
        // The first two halves make -120 and turn one page; the third is left over as -60, not
        // enough for another, so the result is page 1 and not 2 or 3.
        QTest::newRow("half notches add up") << 0 << QList<int>{-60, -60, -60} << 1;
        QTest::newRow("no page before the first") << 0 << QList<int>{120} << 0;
        // Pages count from 0 here, so 4 is the last of the five.
        QTest::newRow("no page after the last") << 4 << QList<int>{-120, -120} << 4;
    }

    void wheelTurnsWholePages() {
        QFETCH(int, start);
        QFETCH(QList<int>, deltas);
        QFETCH(int, page);
        // A new preview fits the whole page in the window, so there is nothing to scroll and the
        // wheel turns pages.
        auto window = shownWindow(5);
        window->showPage(start);
        for (int delta : deltas)
            turnWheel(window->pageView(), QPoint(300, 300), delta);
        QCOMPARE(window->currentPage(), page);
        // The field and the status bar count from 1 while currentPage() counts from 0: page 1
        // shows as 2 and "Página 2 de 5".
        QCOMPARE(window->findChild<QSpinBox *>(QStringLiteral("pageNumber"))->value(), page + 1);
        QCOMPARE(label(*window, "pageStatus"), QStringLiteral("Página %1 de 5").arg(page + 1));
    }

    // Where the page is taller than the window the wheel scrolls it, as anywhere else.
    void wheelScrollsAWidePage() {
        auto window = shownWindow(5);
        action(*window, QStringLiteral("zoomPageWidth"))->trigger();
        // The new layout may arrive a little later, so this polls until the page is taller than
        // the view. Without something to scroll, the wheel would turn the page.
        QTRY_VERIFY(window->pageView()->verticalScrollBar()->maximum() > 0);
        turnWheel(window->pageView(), QPoint(300, 300), -120);
        // One notch from the top must use up its turn in scrolling: same page, bar moved down.
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(window->pageView()->verticalScrollBar()->value() > 0);
    }

    void pageFieldTakesOnlyPagesThatExist_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        QTest::newRow("a page") << QStringLiteral("3") << 2;
        QTest::newRow("the last") << QStringLiteral("5") << 4;
        QTest::newRow("past the last") << QStringLiteral("9") << 0;
        // The 1 is taken, but the 2 cannot follow it because 12 is past page 5, so the field keeps
        // 1, which is page 0.
        QTest::newRow("two digits") << QStringLiteral("12") << 0;
        QTest::newRow("nought") << QStringLiteral("0") << 0;
        // The minus sign is refused and the 2 after it is taken, which leads to page 1, counted
        // from 0.
        QTest::newRow("no minus sign") << QStringLiteral("-2") << 1;
        QTest::newRow("a word") << QStringLiteral("dos") << 0;
    }

    void pageFieldTakesOnlyPagesThatExist() {
        QFETCH(QString, typed);
        QFETCH(int, page);
        auto window = shownWindow(5);
        auto *field = window->findChild<QSpinBox *>(QStringLiteral("pageNumber"));
        field->setFocus();
        field->selectAll();
        // Typed key by key so that the field's own checking decides. setValue() would prove
        // nothing, as a spin box pulls 9 back to its maximum by itself.
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        field->clearFocus(); // as leaving the field does: what it shows is the page shown
        QCOMPARE(window->currentPage(), page);
        // Compares the text and not the value, because while someone types the two can differ;
        // after leaving the field it must show the real page again.
        QCOMPARE(field->text(), QString::number(page + 1));
    }

    void emptyDocumentHasNoPageToType() {
        // A document with no pages must still open: the field is disabled and the status says so
        // in words, with no "1 de 0".
        SheetsPreviewWindow window(nullptr, Document{});
        QVERIFY(!window.findChild<QSpinBox *>(QStringLiteral("pageNumber"))->isEnabled());
        QCOMPARE(label(window, "pageStatus"), QStringLiteral("Sin páginas"));
    }

    void statusBarShowsPageAndZoom() {
        auto window = shownWindow(3);
        QVERIFY(window->statusBar()->isVisible());
        QCOMPARE(label(*window, "pageStatus"), QStringLiteral("Página 1 de 3"));
        // The key goes to the window, not to a button, so this also goes through the shortcut of
        // the last-page command.
        QTest::keyClick(window.get(), Qt::Key_End);
        QCOMPARE(label(*window, "pageStatus"), QStringLiteral("Página 3 de 3"));
        // Sets a known 100 % first; the initial fit depends on the window's size, so a step from
        // there would have no fixed figure to compare.
        action(*window, QStringLiteral("zoomRealSize"))->trigger();
        QCOMPARE(label(*window, "zoomLevel"), QStringLiteral("100 %"));
        action(*window, QStringLiteral("zoomIn"))->trigger();
        QCOMPARE(label(*window, "zoomLevel"), QStringLiteral("125 %"));
    }

    // Escape in the search box clears the search and keeps the preview; empty, it gives the
    // keyboard back to the page; anywhere else it closes the preview.
    void escapeInTheSearchBox() {
        auto window = shownWindow(4);
        auto *field = window->findChild<QLineEdit *>(QStringLiteral("searchText"));
        // With no widget given, Qt Test sends the key to whatever has the keyboard, as a real key
        // press would go. The three Escapes below depend on it, since the focus moves between
        // them.
        auto type = [](Qt::Key key) {
            QTest::keyClick(static_cast<QWidget *>(nullptr), key);
        };
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("VELARMO"));
        type(Qt::Key_Return);
        // The sample has the word once for each of its four pages, so the search must cover the
        // whole document and not just the page in view.
        QCOMPARE(window->searchPanel()->hits().size(), 4);
        QVERIFY(!window->pageView()->canvas()->highlightArea().isEmpty());

        type(Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(field->text().isEmpty());
        QVERIFY(window->searchPanel()->hits().isEmpty());
        QVERIFY(window->pageView()->canvas()->highlightArea().isEmpty());
        // The cursor has to stay in the box, now empty, for the next Escape to be the one that
        // gives the keyboard back.
        QCOMPARE(QApplication::focusWidget(), field);

        type(Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(QApplication::focusWidget() != field);

        // The focus is out of the box now, so the same key reaches the command that closes the
        // window. The object outlives the close, which is why it can still be asked whether it is
        // visible.
        type(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Both panels come and go from the tool bar, their own close buttons and the context menu;
    // Ctrl+F brings the search back with the cursor in it. A new preview has both again.
    void panelsComeAndGo() {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // Listed before the first window opens, to be compared at the end: opening, hiding panels
        // and closing must leave no new file among the settings.
        const QStringList stored = filesUnder(config);
        auto window = shownWindow(3);
        auto *thumbnails = window->findChild<QDockWidget *>(QStringLiteral("thumbnailsDock"));
        auto *search = window->findChild<QDockWidget *>(QStringLiteral("searchDock"));
        QAction *showThumbnails = action(*window, QStringLiteral("showThumbnails"));
        QAction *showSearch = action(*window, QStringLiteral("showSearch"));
        QVERIFY(thumbnails->isVisible() && search->isVisible());
        QVERIFY(showThumbnails->isChecked() && showSearch->isChecked());

        // The button hides the panel and F9 shows it again; both go through one checkable action,
        // so its mark has to agree with the panel each time.
        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("showThumbnailsButton")),
                          Qt::LeftButton);
        QVERIFY(!thumbnails->isVisible());
        QVERIFY(!showThumbnails->isChecked());
        QTest::keyClick(window.get(), Qt::Key_F9);
        QVERIFY(thumbnails->isVisible());

        // This is the name Qt gives the close button it puts in a dock's title. Clicking it hides
        // the panel without going through the tool bar, so the action has to follow the panel's
        // visibility.
        search->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"))->click();
        QVERIFY(!search->isVisible());
        QVERIFY(!showSearch->isChecked());
        // The panel is hidden at this point, so Ctrl+F must show it first and only then can its
        // field take the focus.
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search->isVisible());
        QVERIFY(showSearch->isChecked());
        QCOMPARE(QApplication::focusWidget(),
                 window->findChild<QLineEdit *>(QStringLiteral("searchText")));

        // createPopupMenu() makes a new menu that belongs to the caller, hence the unique_ptr. The
        // actions inside are the window's own, the same two as on the tool bar.
        const std::unique_ptr<QMenu> menu(window->createPopupMenu());
        QCOMPARE(menu->actions(), (QList<QAction *>{showThumbnails, showSearch}));
        menu->actions().first()->trigger();
        QVERIFY(!thumbnails->isVisible());
        // Closed with the thumbnails hidden on purpose: if the state were remembered, the next
        // window would open without them.
        window->close();

        auto next = shownWindow(3);
        QVERIFY(next->findChild<QDockWidget *>(QStringLiteral("thumbnailsDock"))->isVisible());
        QVERIFY(next->findChild<QDockWidget *>(QStringLiteral("searchDock"))->isVisible());
        QCOMPARE(next->pageView()->zoom(), PageView::Zoom::WholePage);
        QCOMPARE(filesUnder(config), stored);
    }

    // A long job shows its progress and stops at Cancelar; a short one shows nothing.
    void printProgress_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("shown");
        // Exactly kFewSheets pages still counts as short, so this row tests the edge of the rule.
        QTest::newRow("short") << PrintProgress::kFewSheets << false << false;
        QTest::newRow("long") << 10 << false << true;
        QTest::newRow("long, cancelled") << 10 << true << true;
    }

    void printProgress() {
        QFETCH(int, pages);
        QFETCH(bool, cancel);
        QFETCH(bool, shown);
        // This window only serves as the dialog's parent; what gets printed is the separate
        // document below, whose size the row sets.
        auto window = shownWindow(1);
        // The folder and the PDF in it are removed when the test ends, so the pages must be
        // counted before that.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("impreso.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const Document document = SampleDocument::make(pages);
        DocumentPrinter::prepare(printer, document);

        // The dialog lets events through while the job runs: this looks at it then.
        QString seen;
        bool visible = false;
        QTimer look;
        // Runs whenever the job lets events through. It acts only on the first sight of the
        // dialog, since a filled "seen" makes it return, so Cancelar is clicked once. For a short
        // job it finds no dialog and both variables keep their initial values.
        connect(&look, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!dialog || !seen.isEmpty())
                return;
            visible = dialog->isVisible();
            seen = dialog->labelText();
            if (cancel)
                dialog->findChild<QPushButton *>()->click();
        });
        // An interval of 0 fires on each pass of the event loop. It must start before the print,
        // which does not return until the job is over.
        look.start(0);
        PrintProgress progress(window.get());
        QString error;
        // The cancelled row goes through here too: stopping at the user's wish is not an error, so
        // print() still returns true and canceled() is what tells the two apart.
        QVERIFY2(DocumentPrinter::print(document, printer, &error, progress.callback()),
                 qPrintable(error));
        QCOMPARE(visible, shown);
        QCOMPARE(progress.canceled(), cancel);
        if (shown)
            QCOMPARE(seen, QStringLiteral("Imprimiendo %1 hojas…").arg(pages));
        // A cancelled job leaves a readable PDF with the pages done so far: at least 1 and fewer
        // than the 10 asked for.
        const int printed = PdfText::pageCount(pdf);
        if (cancel)
            QVERIFY2(printed >= 1 && printed < pages, qPrintable(QString::number(printed)));
        else
            QCOMPARE(printed, pages);
        // The dialog may be gone or merely hidden; either will do, so long as it no longer shows.
        QVERIFY(!window->findChild<QProgressDialog *>() ||
                !window->findChild<QProgressDialog *>()->isVisible());
    }

    // "Impresora" lists the system's printers, the default first, and the one chosen there is
    // the one Imprimir then offers. It needs a print system with a printer.
    void printerSetupChoosesThePrinter() {
        if (QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("no printer: start a print system with one (scripts/cups-start)");
        auto window = shownWindow(2);
        QStringList listed;
        QString chosen;
        // Set up before the command is triggered, because the dialog is modal and trigger() does
        // not return until it closes.
        ModalDialogs::onNext([&](QWidget *modal) {
            auto *dialog = qobject_cast<PrinterSetupDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Impresora"));
            auto *names = dialog->findChild<QComboBox *>(QStringLiteral("printerName"));
            // The plain printer name is in the item's data; the visible text may carry
            // "(predeterminada)" and would not match the system's names.
            for (int i = 0; i < names->count(); ++i)
                listed << names->itemData(i).toString();
            QVERIFY(names->itemText(0).endsWith(QStringLiteral(" (predeterminada)")));
            names->setCurrentIndex(names->count() - 1); // another one, where there are two
            chosen = names->currentData().toString();
            QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("printerState"))->text().isEmpty());
            dialog->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(2);
            dialog->accept();
        });
        action(*window, QStringLiteral("printSetup"))->trigger();
        // Has to come before listed is sorted, which loses the order of the dialog. After sorting,
        // the two lists are compared only for having the same printers.
        QCOMPARE(listed.value(0), QPrinterInfo::defaultPrinterName());
        QStringList system = QPrinterInfo::availablePrinterNames();
        system.sort();
        listed.sort();
        QCOMPARE(listed, system);

        QString offered, offeredInList;
        int copies = 0;
        ModalDialogs::onNext([&](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            QVERIFY(dialog);
            // Reads the printer the dialog was given, while the list below is what the user sees
            // selected; both must be the one chosen in the setup.
            offered = dialog->printer()->printerName();
            copies = dialog->printer()->copyCount();
            if (auto *names = dialog->findChild<QComboBox *>(QStringLiteral("printers")))
                offeredInList = names->currentText();
            // Rejected, so nothing is sent to the printer.
            dialog->reject();
        });
        action(*window, QStringLiteral("print"))->trigger();
        QCOMPARE(offered, chosen);
        QCOMPARE(offeredInList, chosen);
        // The copies set in the setup dialog must reach the print dialog along with the printer.
        QCOMPARE(copies, 2);
    }

    // Each test printer's state as CUPS tells it, not as Qt does (Qt calls a paused printer one
    // with errors), with CUPS's English words in Spanish.
    void printerSetupSaysTheState_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("state");
        QTest::newRow("ready") << QStringLiteral("PDF") << QStringLiteral("Preparada");
        QTest::newRow("paused") << QStringLiteral("Pausada") << QStringLiteral("En pausa");
        QTest::newRow("paused by CUPS")
            << QStringLiteral("Parada") << QStringLiteral("En pausa: ha fallado un filtro de CUPS");
        QTest::newRow("refusing jobs")
            << QStringLiteral("Rechaza") << QStringLiteral("No acepta trabajos");
        QTest::newRow("not addressable")
            << QStringLiteral("a>b<c")
            << QStringLiteral("No se puede usar: CUPS no admite «<» en la dirección de una "
                              "impresora");
    }

    void printerSetupSaysTheState() {
        QFETCH(QString, printer);
        QFETCH(QString, state);
        CUENTAS_NEED_TEST_PRINTERS();
        // Set before the dialog asks CUPS, so that its messages come in English whatever the
        // language of the machine, and the Spanish compared here is the program's own.
        qputenv("LC_ALL", "C.UTF-8");
        QPrinter chosen;
        chosen.setPrinterName(printer);
        PrinterSetupDialog dialog(&chosen);
        // First makes sure the dialog opened on the printer it was given; otherwise the state read
        // next could be another printer's. The name is wrapped in a QVariant because QCOMPARE
        // wants the same type on both sides.
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("printerName"))->currentData(),
                 QVariant(printer));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("printerState"))->text(), state);
    }
};

// Makes a QApplication, which widgets need, and runs the class. As the class is declared in a
// .cpp, its moc output has to be included after it.
QTEST_MAIN(TestPreviewCommands)
#include "tst_previewcommands.moc"
