/*
 * Checks the way from a menu item or button, through the dialog that asks for pages, to the
 * request and settings handed to the preview. The fixture puts a recording preview in place of the
 * window, so a test triggers a command, answers its dialog and then reads the recorded calls. The
 * answer comes either from a driver working the real dialog or from a stub plugged into the menu
 * form. One fixture serves all tests and is reset before each, since they count calls from zero.
 */
#include "core/WorksheetKinds.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DesignedSheetDialog.h"
#include "ui/Forms.h"
#include "ui/GradientButton.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"
#include "ui/TForm_paginas.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace cuentas;
using namespace cuentas::testing;

// Lets the choices travel as a column of the designed command's test table. The macro has to stand
// outside any namespace, hence the full name.
Q_DECLARE_METATYPE(cuentas::DivisionChoices)

namespace {

// Stands in for the designed sheets' dialog.
class DesignedOptionsStub : public DesignedOptions {
public:
    // With no answer set the optional is empty, which the command takes as a dialog that was
    // cancelled; the count goes up either way.
    std::optional<DesignedAnswer> ask() override {
        ++asked;
        return answer;
    }
    int asked = 0;
    std::optional<DesignedAnswer> answer;
};

// Stands in for the dialog: records what a command asks and gives a set answer.
class PageOptionsStub : public PageOptions {
public:
    // Every example is kept in order, so a test can check both how often a command asked and with
    // what.
    std::optional<PageAnswer> ask(const PageExample &example) override {
        asked.append(example);
        return answer;
    }
    QList<PageExample> asked;
    std::optional<PageAnswer> answer;
};

// Runs a command through its menu item with the dialog doing `action`.
bool run(QAction *item, DialogDriver::Action action) {
    // The driver must be in place before the item is triggered, because the dialog comes up inside
    // trigger() and the result is read straight after it.
    DialogDriver driver(std::move(action));
    item->trigger();
    // True only if the dialog came up, the action ran on it and the driver did not have to close
    // it itself. An action that cancels or closes the dialog still counts as success.
    return driver.done() && driver.acted() && !driver.closedByDriver();
}

} // namespace

class TestWorksheetCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture = std::make_unique<FormsFixture>(); }
    // This calls the fixture's own reset and keeps the forms; the dot in cleanupTestCase() drops
    // the fixture altogether. Qt Test runs init() before each data row too.
    void init() { m_fixture->reset(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void menuItems();
    void confirmedCountStoresBoundsAndPreviews_data();
    void confirmedCountStoresBoundsAndPreviews();
    void nothingRunsWithoutACount_data();
    void nothingRunsWithoutACount();
    void negativeCountRuns();
    void solutionsChoiceGoesToTheSheetAndSurvivesACancel();
    void exampleBackAtNormalSize_data();
    void exampleBackAtNormalSize();
    void failingPreviewGivesTheOneMessage();
    void sameCommandTwiceRunsTwice();
    void commandAsksWithItsExample_data();
    void commandAsksWithItsExample();
    void designedCommand_data();
    void designedCommand();

private:
    std::unique_ptr<FormsFixture> m_fixture;
};

void TestWorksheetCommands::menuItems() {
    QCOMPARE(m_fixture->menu()->Impresin1->title(), QStringLiteral("&Impresión"));
    QCOMPARE(m_fixture->menu()->Impresin1->objectName(), QStringLiteral("Impresin1"));
    QStringList names;
    int separators = 0;
    // Separators go into the list as "-", so one comparison covers the items, their order and
    // their grouping.
    for (QAction *action : m_fixture->menu()->Impresin1->actions()) {
        if (action->isSeparator()) {
            names << QStringLiteral("-");
            ++separators;
        } else {
            names << action->objectName();
            QVERIFY(action->isEnabled());
        }
    }
    QCOMPARE(names,
             QStringList({QStringLiteral("m_dividir_inicio"), QStringLiteral("m_dividir1cifra"),
                          QStringLiteral("m_dividir1cifra_dif"), QStringLiteral("-"),
                          QStringLiteral("N7"), QStringLiteral("m_dividir_2cifras"),
                          QStringLiteral("Divisionespor2cifrasdifcil1"), QStringLiteral("-"),
                          QStringLiteral("m_dividir_3cifras"),
                          QStringLiteral("m_dividir_mas3cifras"), QStringLiteral("-"),
                          QStringLiteral("m_dividir_a_medida"), QStringLiteral("m_practicar")}));
    QCOMPARE(m_fixture->item("m_dividir_a_medida")->text(),
             QStringLiteral("Divisiones a &medida\u2026"));
    QCOMPARE(m_fixture->item("m_practicar")->text(),
             QStringLiteral("&Practicar en pantalla\u2026"));
    QCOMPARE(m_fixture->item("m_practicar")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(m_fixture->menu()->Ayuda1->title(), QStringLiteral("&Ayuda"));
    QCOMPARE(m_fixture->menu()->Autor1->text(), QStringLiteral("&Autor..."));
    QCOMPARE(m_fixture->menu()->Versin1->text(), QStringLiteral("&Versión y contacto..."));
    // The form is only the holder of the menus and commands, and must not show up as a window.
    QVERIFY(!m_fixture->menu()->isVisible());
}

void TestWorksheetCommands::confirmedCountStoresBoundsAndPreviews_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    // Matched to the kinds by position alone: the first kind belongs to xpButton1, the fifth to
    // AdvToolButton5 and the sixth to AdvToolButton4. A kind added or moved needs the same change
    // here, and there must be a button for each kind.
    const char *buttons[] = {"xpButton1",      "AdvToolButton1", "AdvToolButton2",
                             "AdvToolButton3", "AdvToolButton5", "AdvToolButton4",
                             "AdvToolButton6", "AdvToolButton7"};
    int i = 0;
    for (const WorksheetKind &kind : worksheetKinds()) {
        const std::string_view name = kindWindow(kind.id).item;
        // A string_view need not end in a null character, so its length is passed along.
        const QString item = QString::fromLatin1(name.data(), qsizetype(name.size()));
        QTest::newRow(qPrintable(item)) << item << QString::fromLatin1(buttons[i++]);
    }
}

// The preview gets a request of the kind, the count and length as confirmed, the solutions
// choice and a series, in the kind's mode; the request gives the kind's sheet and bounds.
void TestWorksheetCommands::confirmedCountStoresBoundsAndPreviews() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    const WorksheetKind &kind = kindOfItem(item.toStdString());

    // The driver waits before the click for the same reason as in run(); here the command is
    // started from its button instead of its menu item.
    DialogDriver driver(confirmDialog(QStringLiteral("3"), QStringLiteral("280")));
    m_fixture->impresion()->findChild<GradientButton *>(button)->click();
    QVERIFY(driver.done() && !driver.closedByDriver());

    Parameters expected;
    // The bounds are stored into fresh parameters and the whole struct is compared, so a value
    // left over from another kind would show up as well.
    storeBounds(kind, expected);
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    const PreviewCall &call = m_fixture->preview.calls.first();
    QCOMPARE(call.request.kind, std::string(kind.id));
    // The series must be set, and it stays below 100000; its exact value is not fixed here.
    QVERIFY(call.request.semilla && *call.request.semilla < 100000);
    QCOMPARE(call.settings.sheet, kind.sheet);
    QCOMPARE(call.settings.request, call.request);
    QCOMPARE(call.settings.parametros, expected);
    // The dialog's length is kept as ten times the number typed, so "280" becomes 2800. The
    // solutions are on because the dialog was confirmed without touching that choice.
    QCOMPARE(call.request.page, (PageRequest{3, 2800, true}));
    QCOMPARE(call.mode, kindWindow(kind.id).preview);
    // Compares two truth values, so it holds both ways: the three-figure item opens a modeless
    // preview and every other row must not.
    QCOMPARE(call.mode == PreviewMode::Modeless, item == QStringLiteral("m_dividir_3cifras"));
}

void TestWorksheetCommands::nothingRunsWithoutACount_data() {
    // An index into the test's array of actions, so the rows and that array must keep the same
    // order.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("empty count") << 2;
    QTest::newRow("count not a number") << 3;
    QTest::newRow("count 0") << 4;
}

void TestWorksheetCommands::nothingRunsWithoutACount() {
    QFETCH(int, how);
    // The first two leave the dialog without confirming. The other three confirm it with a count
    // that is empty, not a number or zero, which the command must treat as no count at all.
    const DialogDriver::Action actions[] = {
        cancelDialog(),
        [](TForm_paginas &dialog) { dialog.close(); },
        confirmDialog(QString(), QStringLiteral("310")),
        confirmDialog(QStringLiteral("x"), QStringLiteral("310")),
        confirmDialog(QStringLiteral("0"), QStringLiteral("310")),
    };
    for (QAction *item : m_fixture->menu()->Impresin1->actions()) {
        // The designed sheets' command asks a dialog of its own; practising asks none.
        if (item->isSeparator() || item == m_fixture->item("m_dividir_a_medida") ||
            item == m_fixture->item("m_practicar"))
            continue;
        // run() must succeed too, or an item that never opened its dialog would pass as one that
        // ran nothing.
        QVERIFY2(run(item, actions[how]), qPrintable(item->objectName()));
    }
    QVERIFY(m_fixture->preview.calls.isEmpty());
}

// Only zero and unreadable counts stop a command. A count of -5 goes through unchanged, and the
// one-figure kind's upper bound of 999 is stored as usual.
void TestWorksheetCommands::negativeCountRuns() {
    QVERIFY(run(m_fixture->item("m_dividir1cifra"), confirmDialog(QStringLiteral("-5"))));
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    QCOMPARE(m_fixture->preview.calls.first().settings.request.page.n_paginas, -5);
    QCOMPARE(m_fixture->preview.calls.first().settings.parametros.dividendo_max_2, 999);
}

void TestWorksheetCommands::solutionsChoiceGoesToTheSheetAndSurvivesACancel() {
    // The choice is changed and the dialog then cancelled. The commands share one dialog, so its
    // radio buttons carry over to the next command.
    QVERIFY(run(m_fixture->item("N7"), [](TForm_paginas &dialog) {
        control<QRadioButton>(dialog, "RadioButton_no_soluciones")->setChecked(true);
        control<GradientButton>(dialog, "xpButton2")->click();
    }));
    QVERIFY(control<QRadioButton>(*m_fixture->paginas(), "RadioButton_no_soluciones")->isChecked());
    bool stillChosen = false;
    // The choice has to be read inside the action, while the second command's dialog is open and
    // before it is confirmed.
    QVERIFY(run(m_fixture->item("m_dividir_2cifras"), [&](TForm_paginas &dialog) {
        stillChosen = control<QRadioButton>(dialog, "RadioButton_no_soluciones")->isChecked();
        confirmDialog(QStringLiteral("2"))(dialog);
    }));
    QVERIFY(stillChosen);
    // One call after two commands: the cancelled one changed the choice but previewed nothing.
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    QVERIFY(!m_fixture->preview.calls.first().settings.request.page.soluciones);

    // Turning the solutions on again shows that the request follows the current choice and is not
    // stuck at the earlier one.
    QVERIFY(run(m_fixture->item("m_dividir_2cifras"), [](TForm_paginas &dialog) {
        control<QRadioButton>(dialog, "RadioButton_soluciones")->setChecked(true);
        confirmDialog(QStringLiteral("2"))(dialog);
    }));
    QVERIFY(m_fixture->preview.calls.last().settings.request.page.soluciones);
}

void TestWorksheetCommands::exampleBackAtNormalSize_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("previewFails");
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("confirmed") << true << false;
    QTest::newRow("preview failed") << true << true;
}

// The label's font is made smaller for a long example and must be restored on every way out: 14
// points normally, 10 while this kind asks. Missing one way out would leave the next command's
// example small.
void TestWorksheetCommands::exampleBackAtNormalSize() {
    QFETCH(bool, confirmed);
    QFETCH(bool, previewFails);
    m_fixture->preview.fails = previewFails;
    // Takes the message box that the row with a failing preview brings up, so that nobody has to
    // close it.
    MessageRecorder messages;
    int pointsWhileShown = 0;
    QVERIFY(run(m_fixture->item("m_dividir_mas3cifras"), [&](TForm_paginas &dialog) {
        // Measured while the dialog is open, since the size is already back by the time the
        // command returns.
        pointsWhileShown = control<QLabel>(dialog, "Label_ej")->font().pointSize();
        if (confirmed)
            confirmDialog(QStringLiteral("1"))(dialog);
        else
            cancelDialog()(dialog);
    }));
    QCOMPARE(pointsWhileShown, 10);
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label_ej")->font().pointSize(), 14);
    // A failing preview is still recorded, so both confirmed rows count one call.
    QCOMPARE(m_fixture->preview.calls.size(), confirmed ? 1 : 0);

    // The next command shows its example at the normal size.
    QVERIFY(run(m_fixture->item("m_dividir_3cifras"), [&](TForm_paginas &dialog) {
        pointsWhileShown = control<QLabel>(dialog, "Label_ej")->font().pointSize();
        cancelDialog()(dialog);
    }));
    QCOMPARE(pointsWhileShown, 14);
}

// Whatever fails in the preview ends in one plain message, and every button still works
// afterwards.
void TestWorksheetCommands::failingPreviewGivesTheOneMessage() {
    MessageRecorder messages;
    // Has to be announced before the click. Qt Test also fails the test if the warning never
    // comes, so this checks the log text as well.
    m_fixture->preview.fails = true;
    // The reason stays in the log, not in the message.
    QTest::ignoreMessage(QtWarningMsg, "No se abrió la vista previa: no printer");
    DialogDriver first(confirmDialog(QStringLiteral("2")));
    control<GradientButton>(*m_fixture->impresion(), "AdvToolButton2")->click();
    QVERIFY(first.done());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(
        messages.messages.first().text,
        QStringLiteral(
            "Debe haber alguna impresora instalada en el sistema, para poder usar esta opción"));
    QCOMPARE(messages.messages.first().icon, QMessageBox::NoIcon);
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    // The request was complete before the preview failed: it has this kind's bound and the
    // confirmed count.
    QCOMPARE(m_fixture->preview.calls.first().settings.parametros.dividendo_max_2, 99999);
    QCOMPARE(m_fixture->preview.calls.first().request.page.n_paginas, 2);

    m_fixture->preview.fails = false;
    // Of the form's buttons, two are passed over; the first of them asks through the designed
    // sheets' dialog, which this driver does not answer. Eight remain, each with a page dialog.
    for (GradientButton *button : m_fixture->impresion()->findChildren<GradientButton *>()) {
        if (button->objectName() == QLatin1String("AdvToolButton8") ||
            button->objectName() == QLatin1String("AdvToolButton9"))
            continue;
        DialogDriver driver(confirmDialog(QStringLiteral("1")));
        button->click();
        QVERIFY2(driver.done() && !driver.closedByDriver(), qPrintable(button->objectName()));
    }
    // The failed call plus one for each of the eight buttons. The message count stays at one, so
    // none of the later runs complained.
    QCOMPARE(m_fixture->preview.calls.size(), 1 + 8);
    QCOMPARE(messages.messages.size(), 1);
}

void TestWorksheetCommands::sameCommandTwiceRunsTwice() {
    // Starts the stream from a set value, so both draws are the same on every run. From a random
    // start, two numbers below 100000 would now and then be equal and fail the last check.
    m_fixture->menu()->series().sembrar_aleatorio(1);
    QVERIFY(run(m_fixture->item("m_dividir_3cifras"), confirmDialog(QStringLiteral("1"))));
    QVERIFY(run(m_fixture->item("m_dividir_3cifras"), confirmDialog(QStringLiteral("4"))));
    QCOMPARE(m_fixture->preview.calls.size(), 2);
    QCOMPARE(m_fixture->preview.calls[0].settings.request.page.n_paginas, 1);
    QCOMPARE(m_fixture->preview.calls[1].settings.request.page.n_paginas, 4);
    // Each run has a series of its own, drawn from the commands' stream.
    QVERIFY(m_fixture->preview.calls[0].request.semilla !=
            m_fixture->preview.calls[1].request.semilla);
}

void TestWorksheetCommands::commandAsksWithItsExample_data() {
    QTest::addColumn<QString>("item");
    for (const WorksheetKind &kind : worksheetKinds()) {
        const std::string_view name = kindWindow(kind.id).item;
        const QString item = QString::fromLatin1(name.data(), qsizetype(name.size()));
        QTest::newRow(qPrintable(item)) << item;
    }
}

// A command asks with its kind's example, and runs the sheet with the answer's solutions choice,
// whatever the dialog's radio buttons hold.
void TestWorksheetCommands::commandAsksWithItsExample() {
    QFETCH(QString, item);
    const WorksheetKind &kind = kindOfItem(item.toStdString());
    PageOptionsStub stub;
    // The answer says no solutions while the dialog's own radio button says yes, so the test can
    // tell which of the two the command uses.
    stub.answer = PageAnswer{2, 2970, false};
    m_fixture->menu()->setPageOptions(&stub);
    m_fixture->menu()->findChild<QAction *>(item)->trigger();
    // The menu form holds only a pointer to the stub. The real dialog is put back before the first
    // check, because a failing check returns at once and the stub ends with this function.
    m_fixture->menu()->setPageOptions(m_fixture->paginas());

    QCOMPARE(stub.asked.size(), 1);
    QCOMPARE(stub.asked.first().text,
             QString::fromUtf8(kind.example.data(), qsizetype(kind.example.size())));
    // How many points smaller than normal the dialog is to show the example.
    QCOMPARE(stub.asked.first().smallerBy, kind.exampleFontReduction);
    QVERIFY(control<QRadioButton>(*m_fixture->paginas(), "RadioButton_soluciones")->isChecked());
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    QCOMPARE(m_fixture->preview.calls.first().settings.sheet, kind.sheet);
    QVERIFY(!m_fixture->preview.calls.first().settings.request.page.soluciones);
    QCOMPARE(m_fixture->preview.calls.first().settings.request.page.n_paginas, 2);
    // The length in an answer is already in the request's unit and passes unchanged; the tenfold
    // step from the typed number belongs to the dialog.
    QCOMPARE(m_fixture->preview.calls.first().settings.request.page.largo_zona, 2970);
}

void TestWorksheetCommands::designedCommand_data() {
    QTest::addColumn<DivisionChoices>("choices");
    // The rows show that the choices decide the sheet: a divisor of one figure gives Informe1 with
    // 4 figures in the dividend but TallTwoColumn with 8. The enum is kept as an int to do without
    // a metatype.
    QTest::addColumn<int>("sheet");
    QTest::newRow("entre 7, 4 cifras")
        << DivisionChoices{0, {{7, 7}}, {4, 4}, Restos::Exactas} << int(Sheet::Informe1);
    QTest::newRow("2 cifras, 5 cifras")
        << DivisionChoices{2, {}, {5, 5}, Restos::Mezcladas} << int(Sheet::Informe2);
    QTest::newRow("3 cifras, 7 cifras, ceros")
        << DivisionChoices{3, {}, {7, 7}, Restos::Mezcladas, true} << int(Sheet::Informe3);
    QTest::newRow("5 cifras, 9 cifras")
        << DivisionChoices{5, {}, {9, 9}, Restos::Exactas, true} << int(Sheet::WideTwoColumn);
    QTest::newRow("entre 2, 8 cifras")
        << DivisionChoices{0, {{2, 2}}, {8, 8}, Restos::ConResto} << int(Sheet::TallTwoColumn);
}

// The ninth command, from its button or its item: the dialog's choice and page options go into
// a request of designed sheets with a series, previewed modally; no answer, nothing runs.
void TestWorksheetCommands::designedCommand() {
    QFETCH(DivisionChoices, choices);
    QFETCH(int, sheet);
    // The stub starts without an answer, so the button's command asks once and must stop there.
    DesignedOptionsStub stub;
    m_fixture->menu()->setDesignedOptions(&stub);
    control<GradientButton>(*m_fixture->impresion(), "AdvToolButton8")->click();
    QCOMPARE(stub.asked, 1);
    QVERIFY(m_fixture->preview.calls.isEmpty());

    // Now the same command, started from its menu item, gets an answer and has to go through to
    // the preview.
    stub.answer = DesignedAnswer{choices, PageAnswer{3, 2800, false}};
    m_fixture->item("m_dividir_a_medida")->trigger();
    m_fixture->menu()->setDesignedOptions(&m_fixture->medida());
    // Both ways in reached the same dialog: once from the button, once from the item.
    QCOMPARE(stub.asked, 2);
    QCOMPARE(m_fixture->preview.calls.size(), 1);
    const PreviewCall &call = m_fixture->preview.calls.first();
    QCOMPARE(call.request.kind, std::string("a-medida"));
    // QCOMPARE wants the same type on both sides, so the expected choices are wrapped in an
    // optional. This also fails if the request carries no choices.
    QCOMPARE(call.request.choices, std::optional<DivisionChoices>(choices));
    QVERIFY(call.request.semilla && *call.request.semilla < 100000);
    QCOMPARE(call.mode, PreviewMode::Modal);
    QCOMPARE(int(call.settings.sheet), sheet);
    // The settings made from the request must carry the choices on, not just the sheet picked from
    // them.
    QCOMPARE(call.settings.request.choices, std::optional<DivisionChoices>(choices));
    QCOMPARE(call.settings.request.page.n_paginas, 3);
    QCOMPARE(call.settings.request.page.largo_zona, 2800);
    QVERIFY(!call.settings.request.page.soluciones);
}

CUENTAS_UI_TEST_MAIN(TestWorksheetCommands)
#include "tst_worksheetcommands.moc"
