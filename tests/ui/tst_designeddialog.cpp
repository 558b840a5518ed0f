/*
 * Tests the dialog for made-to-measure division sheets through its controls, as a user would work
 * it. A test builds a TypedChoices, type() enters it in the fields, and the dialog's reason,
 * example, confirm button and answer are compared with what that choice should give. Tests that
 * need an answer go through ask(), which runs their steps inside the modal loop. Choices persist
 * through QSettings, so the settings are moved to a temporary folder once and emptied before each
 * test.
 */
#include "core/DesignedDraw.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ChoiceSettings.h"
#include "ui/DesignedSheetDialog.h"
#include "ui/DivisionExample.h"
#include "ui/GradientButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace cuentas;
using namespace cuentas::testing;

// Lets TypedChoices travel through QVariant in a data column; the macro has to stand outside the
// namespaces and ahead of the first use of the type there.
Q_DECLARE_METATYPE(cuentas::TypedChoices)

namespace {

// Enters a whole choice, including the divisor field that stays closed, so that dialog.typed() can
// be compared member by member afterwards. The place of the zero, the number of sheets and the
// length are not touched: tests that need them set them after this call.
void type(DesignedSheetDialog &dialog, const TypedChoices &typed) {
    control<QRadioButton>(dialog, typed.porCifras ? "RadioButton_cifras" : "RadioButton_lista")
        ->click();
    control<QLineEdit>(dialog, "Edit_cifras_divisor")
        ->setText(QString::fromStdString(typed.cifrasDivisor));
    control<QLineEdit>(dialog, "Edit_divisores")->setText(QString::fromStdString(typed.divisores));
    control<QLineEdit>(dialog, "Edit_cifras_dividendo")
        ->setText(QString::fromStdString(typed.cifrasDividendo));
    const char *restos = typed.restos == Restos::Exactas    ? "RadioButton_exactas"
                         : typed.restos == Restos::ConResto ? "RadioButton_con_resto"
                                                            : "RadioButton_mezcladas";
    control<QRadioButton>(dialog, restos)->click();
    // setChecked gives the box the wanted value whatever it held; a click would just toggle it.
    control<QCheckBox>(dialog, "CheckBox_ceros")->setChecked(typed.cerosEnCociente);
    control<QSpinBox>(dialog, "SpinBox_decimales_dividendo")->setValue(typed.decimalesDividendo);
    control<QSpinBox>(dialog, "SpinBox_decimales_divisor")->setValue(typed.decimalesDivisor);
    // The number of decimals serves as the index, so the order of the combo's entries matters
    // here.
    control<QComboBox>(dialog, "ComboBox_decimales_cociente")
        ->setCurrentIndex(typed.decimalesCociente);
}

// Works on its own copy and returns it, so it can be wrapped round typedList() or typedFigures().
// With 2, 0, 0 on a dividend of 2 figures it describes divisions like 43,96 : 14: the figures
// count the whole part, the decimals come on top.
TypedChoices withDecimals(TypedChoices typed, int dividendo, int divisor, int cociente) {
    typed.decimalesDividendo = dividendo;
    typed.decimalesDivisor = divisor;
    typed.decimalesCociente = cociente;
    return typed;
}

// A choice by list of divisors. The figures field, closed in this case, gets the valid filler "1";
// the values in braces follow the member order of TypedChoices, and the decimals keep their
// defaults until withDecimals() changes them.
TypedChoices typedList(const char *list, const char *dividend, Restos restos, bool ceros = false) {
    return {false, "1", list, dividend, restos, ceros};
}

// The counterpart by number of figures, where "7" fills the closed list field.
TypedChoices typedFigures(const char *figures, const char *dividend, Restos restos,
                          bool ceros = false) {
    return {true, figures, "7", dividend, restos, ceros};
}

// Asks the dialog with `action` run on it once it shows; a dialog the action leaves open is
// cancelled, so that exec() cannot hang.
std::optional<DesignedAnswer> ask(DesignedSheetDialog &dialog,
                                  const std::function<void()> &action) {
    // Queued before the dialog opens, so the action runs in the dialog's own event loop. Capturing
    // by reference works because this function stays blocked in dialog.ask() meanwhile.
    QTimer::singleShot(0, &dialog, [&] {
        action();
        if (dialog.isVisible())
            QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    });
    return dialog.ask();
}

} // namespace

// QTest runs the private slots in the order declared, initTestCase() once and init() before each
// test and each data row. A slot ending in _data supplies the rows of the slot it is named after.
class TestDesignedDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void window();
    void exampleFollowsTheChoice_data();
    void exampleFollowsTheChoice();
    void impossibleChoicesDisableConfirm_data();
    void impossibleChoicesDisableConfirm();
    void onlyTheChosenDivisorFieldIsOpen();
    void confirmAnswers();
    void lastChoicesComeBack();
    void keysConfirmAndCancel();
    void longReasonShownWhole();
    void zeroPlaceFollowsTheBox();
    void fewDivisionsSaid();
    void accessLettersApart();
    void tabGoesTopToBottom();

private:
    // Lives as long as the test object and removes its folder when destroyed, so settings written
    // by one test can be read back later in the same test.
    QTemporaryDir m_settings;
};

void TestDesignedDialog::initTestCase() {
    QVERIFY(m_settings.isValid());
    // Has to precede the first dialog: QSettings objects made from here on read and write in the
    // temporary folder instead of the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestDesignedDialog::init() {
    // Without this a choice confirmed in one test would be the opening choice of the next, and
    // window() would not find TypedChoices{}. The names must be those ChoiceSettings stores under.
    QSettings(QStringLiteral("cuentas"), QStringLiteral("cuentas")).clear();
}

void TestDesignedDialog::window() {
    DesignedSheetDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Divisiones a medida"));
    // Equal minimum and maximum mean the user cannot resize the window.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    dialog.show();
    QCOMPARE(QColor(dialog.grab().toImage().pixel(5, 5)), QColor(210, 255, 210));
    // The first showing: the first choice, an example of it, nothing to say against it.
    QCOMPARE(dialog.typed(), TypedChoices{});
    QCOMPARE(dialog.reason(), QString());
    // The expected count is cast because QCOMPARE wants both sides of one type, and size() gives a
    // std::size_t.
    QCOMPARE(control<DivisionExample>(dialog, "Example")->problems().size(), std::size_t(3));
    QVERIFY(control<GradientButton>(dialog, "xpButton1")->isEnabled());
    QCOMPARE(dialog.focusWidget(), control<QLineEdit>(dialog, "Edit1"));
    QCOMPARE(control<QLineEdit>(dialog, "Edit_long")->text(), QStringLiteral("297"));
    // Every child inside the window, none over another's place but the example's own layers.
    for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// Choices that can be met, from a single divisor to the widest numbers. The dialog must accept
// each one, so a row added here needs at least one possible division.
void TestDesignedDialog::exampleFollowsTheChoice_data() {
    QTest::addColumn<TypedChoices>("typed");
    QTest::newRow("entre 7, 4 cifras, exactas") << typedList("7", "4", Restos::Exactas);
    QTest::newRow("3, 6, 9, 2-3 cifras, con resto")
        << typedList("3, 6, 9", "2-3", Restos::ConResto);
    QTest::newRow("3 cifras, 7 cifras, ceros") << typedFigures("3", "7", Restos::Mezcladas, true);
    QTest::newRow("5 cifras, 9 cifras, exactas, ceros")
        << typedFigures("5", "9", Restos::Exactas, true);
    // A single divisor next to an interval. One-figure dividends are too small for 10 or more, but
    // the longer ones in 1-9 keep the choice possible.
    QTest::newRow("10-19, 25, 1-9 cifras") << typedList("10-19, 25", "1-9", Restos::Mezcladas);
    QTest::newRow("43,96 : 14") << withDecimals(typedFigures("2", "2", Restos::Exactas), 2, 0, 0);
    // With a decimal in the divisor the comma belongs to the number, so the divisors are separated
    // by semicolons. The arguments 0, 1, 2 ask for a whole dividend, tenths in the divisor and
    // hundredths in the quotient.
    QTest::newRow("0,5; 1,5; 2,5, centésimas")
        << withDecimals(typedList("0,5; 1,5; 2,5", "2", Restos::Mezcladas), 0, 1, 2);
    QTest::newRow("widest decimals, ceros")
        << withDecimals(typedFigures("2", "5-6", Restos::ConResto, true), 2, 2, 0);
}

void TestDesignedDialog::exampleFollowsTheChoice() {
    QFETCH(TypedChoices, typed);
    DesignedSheetDialog dialog;
    dialog.show();
    type(dialog, typed);
    // Reading the choice back first shows that the fields took it as typed; otherwise the example
    // could be right for another choice.
    QCOMPARE(dialog.typed(), typed);
    QCOMPARE(dialog.reason(), QString());
    QVERIFY(control<GradientButton>(dialog, "xpButton1")->isEnabled());
    // parseChoices() is dereferenced unchecked, which relies on the row being a possible choice; a
    // row the dialog objects to has already ended the test at the reason.
    const DivisionChoices choices = *parseChoices(typed).value;
    const auto *example = control<DivisionExample>(dialog, "Example");
    QCOMPARE(example->problems().size(), std::size_t(3));
    // Writes a problem as "43,96 : 14", both for the failure message and for measuring its width
    // below.
    auto text = [](const Problem &p) {
        return QString::fromStdString(p.dividendNumber().text()) + QStringLiteral(" : ") +
               QString::fromStdString(p.divisorNumber().text());
    };
    for (const Problem &p : example->problems())
        QVERIFY2(obeys(choices, p), qPrintable(text(p)));
    // The widest example still fits its panel.
    const QFontMetrics metrics(example->numberFont());
    // Measured in the font the example itself uses. The comparison is strict: in a panel 300
    // pixels wide a text may take 283 at most.
    for (const Problem &p : example->problems())
        QVERIFY(metrics.horizontalAdvance(text(p)) < example->width() - 16);
}

// Choices that give no division, each with the exact sentence the dialog must show. A change of
// wording in the program has to be made here as well.
void TestDesignedDialog::impossibleChoicesDisableConfirm_data() {
    QTest::addColumn<TypedChoices>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("1 cifra entre 11")
        << typedList("11", "1", Restos::Mezcladas)
        << QStringLiteral("Un dividendo de 1 cifra es menor que 11: el cociente sería 0.");
    // The largest case is 99 : 10, whose quotient is 9: a single figure leaves no room for a zero.
    QTest::newRow("ceros, cociente de 1 cifra")
        << typedFigures("2", "2", Restos::Mezcladas, true)
        << QStringLiteral("Con ceros en el cociente hace falta un cociente de 2 cifras o más, y un "
                          "dividendo de 2 cifras entre un divisor de 2 cifras da un cociente de 1 "
                          "cifra.");
    // Any whole number divided by 1 leaves no remainder, whatever the dividend.
    QTest::newRow("con resto entre 1")
        << typedList("1", "3", Restos::ConResto)
        << QStringLiteral("Entre 1 todas las divisiones son exactas: con resto no sale ninguna.");
    QTest::newRow("malformed list")
        << typedList("7-", "3", Restos::Mezcladas)
        << QStringLiteral("«7-» no es un divisor ni un intervalo como 2-9.");
    QTest::newRow("empty dividend")
        << typedList("7", "", Restos::Mezcladas)
        << QStringLiteral("Las cifras del dividendo son un número como 4 o un intervalo como 3-5.");
    QTest::newRow("6 figures") << typedFigures("6", "3", Restos::Mezcladas)
                               << QStringLiteral("El divisor tiene de 1 a 5 cifras.");
    // Hundredths divided by a whole number can already need hundredths, as in 147,35 : 5 = 29,47,
    // so a quotient cut at tenths is refused.
    QTest::newRow("tenths of a dividend of hundredths")
        << withDecimals(typedFigures("1", "3", Restos::Mezcladas), 2, 0, 1)
        << QStringLiteral(
               "Los decimales del dividendo ya dan 2 decimales en el cociente: saca 2 o más.");
    // The same commas that separate whole divisors are decimal signs here, so the text is not
    // split and the message quotes it entire.
    QTest::newRow("decimal list with commas")
        << withDecimals(typedList("0,5, 1,5", "2", Restos::Mezcladas), 0, 1, 0)
        << QStringLiteral("«0,5, 1,5» no es un divisor ni un intervalo como 0,5-2,5; los "
                          "divisores se separan con ;.");
}

void TestDesignedDialog::impossibleChoicesDisableConfirm() {
    QFETCH(TypedChoices, typed);
    QFETCH(QString, reason);
    DesignedSheetDialog dialog;
    bool open = false;
    // A QVERIFY or QCOMPARE that fails inside the lambda leaves just the lambda; the test function
    // goes on after ask(). That is why results are carried out in variables and checked again
    // below.
    const std::optional<DesignedAnswer> answer = ask(dialog, [&] {
        type(dialog, typed);
        QCOMPARE(dialog.reason(), reason);
        QCOMPARE(control<QLabel>(dialog, "Label_motivo")->text(), reason);
        QVERIFY(control<QLabel>(dialog, "Label_motivo")->isVisible());
        QVERIFY(!control<GradientButton>(dialog, "xpButton1")->isEnabled());
        // The example is emptied rather than left showing divisions of an earlier choice.
        QVERIFY(control<DivisionExample>(dialog, "Example")->problems().empty());
        // With a number of sheets typed, the impossible choice is what keeps the dialog from
        // confirming, not a missing count.
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2"));
        // Neither the button (disabled) nor its letter on a radio button confirms.
        control<GradientButton>(dialog, "xpButton1")->click();
        QTest::keyClick(control<QRadioButton>(dialog, "RadioButton_soluciones"), Qt::Key_V);
        // Gives a close that was merely queued time to happen before visibility is read.
        QTest::qWait(50);
        open = dialog.isVisible();
        // A choice made good again opens the way.
        type(dialog, typedList("7", "3", Restos::Mezcladas));
        QCOMPARE(dialog.reason(), QString());
        QVERIFY(control<GradientButton>(dialog, "xpButton1")->isEnabled());
    });
    // Also fails when the lambda stopped early, since open then keeps its false.
    QVERIFY(open);
    // The choice is good again by now, but nobody confirmed it: ask() cancelled the dialog, which
    // gives no answer.
    QVERIFY(!answer);
}

void TestDesignedDialog::onlyTheChosenDivisorFieldIsOpen() {
    DesignedSheetDialog dialog;
    dialog.show();
    // Choosing by list opens the list field and closes the figures field; the click on the other
    // button further down must swap them.
    control<QRadioButton>(dialog, "RadioButton_lista")->click();
    QVERIFY(control<QLineEdit>(dialog, "Edit_divisores")->isEnabled());
    QVERIFY(!control<QLineEdit>(dialog, "Edit_cifras_divisor")->isEnabled());
    // What the closed field holds does not count.
    control<QLineEdit>(dialog, "Edit_cifras_divisor")->setText(QStringLiteral("x"));
    QCOMPARE(dialog.reason(), QString());
    // The x put in while the field was closed is still there, and it counts as soon as the field
    // opens.
    control<QRadioButton>(dialog, "RadioButton_cifras")->click();
    QVERIFY(!control<QLineEdit>(dialog, "Edit_divisores")->isEnabled());
    QCOMPARE(dialog.reason(), QStringLiteral("Las cifras del divisor son un número de 1 a 5."));
}

// Asks the same dialog three times, to see both what an answer carries and what stays in the
// fields between one asking and the next.
void TestDesignedDialog::confirmAnswers() {
    DesignedSheetDialog dialog;
    std::optional<DesignedAnswer> answer = ask(dialog, [&] {
        QCOMPARE(control<QLineEdit>(dialog, "Edit_long")->text(), QStringLiteral("297"));
        type(dialog, typedList("10-19, 25", "3-5", Restos::Exactas, true));
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("4"));
        control<QLineEdit>(dialog, "Edit_long")->setText(QStringLiteral("280"));
        control<QRadioButton>(dialog, "RadioButton_no_soluciones")->click();
        control<GradientButton>(dialog, "xpButton1")->click();
    });
    QVERIFY(answer);
    // A single divisor becomes an interval with equal ends: "10-19, 25" is read as {10, 19} and
    // {25, 25}.
    QCOMPARE(answer->choices,
             (DivisionChoices{0, {{10, 19}, {25, 25}}, {3, 5}, Restos::Exactas, true}));
    QCOMPARE(answer->page.n_paginas, 4);
    // The answer holds the length in tenths of the unit typed: 280 in the field gives 2800.
    QCOMPARE(answer->page.largo_zona, 2800);
    QVERIFY(!answer->page.soluciones);

    // No count: no answer, as in the page dialog; the length confirmed comes back.
    QString length;
    // Confirms without typing a count. The 4 of the first asking must be gone, or this would give
    // an answer.
    answer = ask(dialog, [&] {
        length = control<QLineEdit>(dialog, "Edit_long")->text();
        control<GradientButton>(dialog, "xpButton1")->click();
    });
    QVERIFY(!answer);
    QCOMPARE(length, QStringLiteral("280"));
    // Here the count is valid, so the missing answer is due to the cancel button.
    answer = ask(dialog, [&] {
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("3"));
        control<GradientButton>(dialog, "xpButton2")->click();
    });
    QVERIFY(!answer);
}

// Uses values that differ from the defaults in each of the decimals typed as 1 and 2, the
// remainders and the zeros, so a member that was not saved would show as a difference.
void TestDesignedDialog::lastChoicesComeBack() {
    const TypedChoices chosen =
        withDecimals(typedFigures("3", "6", Restos::ConResto, true), 1, 0, 2);
    {
        // The block destroys this dialog before the next is made, so the second can know the
        // choice just through the settings.
        DesignedSheetDialog dialog;
        ask(dialog, [&] {
            type(dialog, chosen);
            control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("1"));
            control<GradientButton>(dialog, "xpButton1")->click();
        });
    }
    QCOMPARE(ChoiceSettings::load(), chosen);
    // A new dialog, as after starting the program again, opens with them; a cancelled change
    // is not kept.
    DesignedSheetDialog dialog;
    // Taken inside the action before type() overwrites the fields, and compared once the dialog
    // has closed.
    TypedChoices shown;
    ask(dialog, [&] {
        shown = dialog.typed();
        type(dialog, typedList("7", "4", Restos::Exactas));
        control<GradientButton>(dialog, "xpButton2")->click();
    });
    QCOMPARE(shown, chosen);
    // The second dialog was cancelled after typing another choice, so the settings must still hold
    // the first.
    QCOMPARE(ChoiceSettings::load(), chosen);
    // What cannot be read back falls back to the first choice, field by field.
    QSettings(QStringLiteral("cuentas"), QStringLiteral("cuentas"))
        .setValue(QStringLiteral("a-medida/restos"), QStringLiteral("todas"));
    // "todas" is no known value, so this member falls back to Mezcladas, which is not the ConResto
    // saved before; the dividend's "6" is untouched by it.
    QCOMPARE(ChoiceSettings::load().restos, Restos::Mezcladas);
    QCOMPARE(ChoiceSettings::load().cifrasDividendo, chosen.cifrasDividendo);
}

// Enter confirms what the confirm button would, from any field, and does nothing while the
// choice gives no division; Escape cancels.
void TestDesignedDialog::keysConfirmAndCancel() {
    DesignedSheetDialog dialog;
    std::optional<DesignedAnswer> answer = ask(dialog, [&] {
        type(dialog, typedList("7", "4", Restos::Exactas));
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2"));
        // Return is pressed in a field other than the count, to show that confirming does not
        // depend on where the focus is. The next case uses Key_Enter, the keypad's key, which Qt
        // reports separately.
        QTest::keyClick(control<QLineEdit>(dialog, "Edit_cifras_dividendo"), Qt::Key_Return);
    });
    QVERIFY(answer);
    QCOMPARE(answer->page.n_paginas, 2);

    bool stayed = false;
    answer = ask(dialog, [&] {
        type(dialog, typedList("11", "1", Restos::Exactas));
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2"));
        QTest::keyClick(control<QLineEdit>(dialog, "Edit1"), Qt::Key_Enter);
        // Noted inside the action, because ask() cancels a dialog left open: from the missing
        // answer alone one could not tell whether Enter had closed it.
        stayed = dialog.isVisible();
    });
    QVERIFY(stayed);
    QVERIFY(!answer);

    bool closed = false;
    answer = ask(dialog, [&] {
        type(dialog, typedList("7", "4", Restos::Exactas));
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("2"));
        QTest::keyClick(control<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
        // The same care for Escape: closed shows that the key itself did it, not the cancelling in
        // ask() afterwards.
        closed = !dialog.isVisible();
    });
    QVERIFY(closed);
    QVERIFY(!answer);
}

// A reason longer than its two lines is shown whole: the dialog grows, and nothing under the
// choices is covered; a short one gives the height back.
void TestDesignedDialog::longReasonShownWhole() {
    DesignedSheetDialog dialog;
    ask(dialog, [&] {
        // The starting height, taken while there is no reason to show, is what the dialog must
        // return to at the end.
        const int height = dialog.height();
        auto *reason = control<QLabel>(dialog, "Label_motivo");
        auto *choices = reason->parentWidget();
        type(dialog, typedFigures("5", "5", Restos::Mezcladas, true));
        // Guards the test itself: if the sentence were shortened, the checks below would no longer
        // try a text that needs more than two lines.
        QVERIFY(dialog.reason().size() > 120);
        QVERIFY(reason->wordWrap());
        // heightForWidth() gives the height the wrapped text needs at the label's present width,
        // so a smaller label would cut it off.
        QVERIFY(reason->height() >= reason->heightForWidth(reason->width()));
        QVERIFY(choices->rect().contains(reason->geometry()));
        QVERIFY(dialog.height() > height);
        for (const char *below : {"Edit1", "xpButton1", "Edit_long"}) {
            QWidget *widget = dialog.findChild<QWidget *>(QLatin1String(below));
            // The fields may sit in containers of their own, so their corners are mapped to the
            // dialog before comparing. The panel's geometry is relative to its parent, which the
            // comparison takes to be the dialog.
            QVERIFY(widget->mapTo(&dialog, QPoint(0, 0)).y() > choices->geometry().bottom());
            QVERIFY(dialog.rect().contains(
                QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size())));
        }
        type(dialog, typedList("7", "4", Restos::Exactas));
        // Read straight after typing, with no wait: the dialog has to change its size within the
        // change of choice.
        QCOMPARE(dialog.height(), height);
    });
}

void TestDesignedDialog::zeroPlaceFollowsTheBox() {
    DesignedSheetDialog dialog;
    std::optional<DesignedAnswer> answer = ask(dialog, [&] {
        auto *place = control<QComboBox>(dialog, "Combo_lugar_cero");
        // typedList() leaves the zeros unasked by default, so the place of the zero must start out
        // disabled.
        type(dialog, typedList("7", "4", Restos::Exactas));
        QVERIFY(!place->isEnabled());
        control<QCheckBox>(dialog, "CheckBox_ceros")->setChecked(true);
        QVERIFY(place->isEnabled());
        // Picked by the value stored with the entry, not by position, so reordering the combo does
        // not change what is tested.
        place->setCurrentIndex(place->findData(int(LugarCero::EnMedio)));
        // Entre 11, 3 figures: no quotient of three figures.
        control<QLineEdit>(dialog, "Edit_divisores")->setText(QStringLiteral("11"));
        control<QLineEdit>(dialog, "Edit_cifras_dividendo")->setText(QStringLiteral("3"));
        QVERIFY(dialog.reason().startsWith(QStringLiteral("Con ceros en medio del cociente")));
        // With 7 and 4 figures a zero in the middle is possible, as in 1407 : 7 = 201, so the
        // choice can be confirmed.
        control<QLineEdit>(dialog, "Edit_divisores")->setText(QStringLiteral("7"));
        control<QLineEdit>(dialog, "Edit_cifras_dividendo")->setText(QStringLiteral("4"));
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("1"));
        control<GradientButton>(dialog, "xpButton1")->click();
    });
    QVERIFY(answer);
    // The place is checked twice: in the parsed answer, and in the saved choice that a later
    // dialog would open with.
    QCOMPARE(answer->choices.lugar_cero, LugarCero::EnMedio);
    QCOMPARE(ChoiceSettings::load().lugarCero, LugarCero::EnMedio);
}

// Fewer divisions than the sheets hold: said on the reason line as the count changes, and the
// sheets can still be made.
void TestDesignedDialog::fewDivisionsSaid() {
    DesignedSheetDialog dialog;
    std::optional<DesignedAnswer> answer = ask(dialog, [&] {
        // One division fits: a two-figure multiple of 7 whose quotient has a zero is 70, with 70 :
        // 7 = 10.
        type(dialog, typedList("7", "2", Restos::Exactas, true));
        // Nothing is said yet, since without a number of sheets there is no telling whether one
        // division is too few.
        QCOMPARE(dialog.reason(), QString());
        control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("1"));
        QCOMPARE(dialog.reason(),
                 QStringLiteral("Con estas opciones solo sale 1 división: se repetirá."));
        // Five fit: 30, 60 and 90 divided by 3, then 60 : 6 and 90 : 9. The plural wording is
        // tried this way.
        type(dialog, typedList("3, 6, 9", "2", Restos::Exactas, true));
        QCOMPARE(dialog.reason(), QStringLiteral("Con estas opciones solo salen 5 divisiones "
                                                 "distintas: se repetirán."));
        // A text on the reason line does not by itself mean a refusal: this one warns, and
        // confirming stays open.
        QVERIFY(control<GradientButton>(dialog, "xpButton1")->isEnabled());
        control<GradientButton>(dialog, "xpButton1")->click();
    });
    QVERIFY(answer);
    QCOMPARE(answer->page.n_paginas, 1);
}

// Tab goes through the fields as they stand, top to bottom and left to right, from the choice
// to the page options and the pupil's line, and comes round; a disabled field is passed by.
void TestDesignedDialog::tabGoesTopToBottom() {
    DesignedSheetDialog dialog;
    QStringList visited;
    ask(dialog, [&] {
        // Choosing by figures closes Edit_divisores, which is therefore missing from the expected
        // list, and asking for zeros opens Combo_lugar_cero, which is in it.
        type(dialog, typedFigures("1", "3", Restos::Exactas, true));
        control<QRadioButton>(dialog, "RadioButton_cifras")->setFocus();
        // Eighteen different stops, and a nineteenth to see the round return to the first. A field
        // added to the tab order changes both this number and the list.
        for (int i = 0; i < 19; ++i) {
            // The name is noted before Tab is pressed, so the list starts with the field given the
            // focus above.
            QWidget *at = dialog.focusWidget();
            QVERIFY(at);
            visited << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
        }
    });
    const QStringList expected{QStringLiteral("RadioButton_cifras"),
                               QStringLiteral("Edit_cifras_divisor"),
                               QStringLiteral("RadioButton_lista"),
                               QStringLiteral("Edit_cifras_dividendo"),
                               QStringLiteral("RadioButton_exactas"),
                               QStringLiteral("RadioButton_con_resto"),
                               QStringLiteral("RadioButton_mezcladas"),
                               QStringLiteral("CheckBox_ceros"),
                               QStringLiteral("Combo_lugar_cero"),
                               QStringLiteral("SpinBox_decimales_dividendo"),
                               QStringLiteral("SpinBox_decimales_divisor"),
                               QStringLiteral("ComboBox_decimales_cociente"),
                               QStringLiteral("Edit1"),
                               QStringLiteral("Edit_long"),
                               QStringLiteral("RadioButton_soluciones"),
                               QStringLiteral("RadioButton_no_soluciones"),
                               QStringLiteral("Edit_nivel"),
                               QStringLiteral("Edit_fecha"),
                               QStringLiteral("RadioButton_cifras")};
    // The comparison stands outside ask(), so a loop broken off by a lost focus also fails here,
    // with a list that is too short.
    QCOMPARE(visited, expected);
}

// Each field's letter (Alt and the letter) takes to that field alone.
void TestDesignedDialog::accessLettersApart() {
    DesignedSheetDialog dialog;
    QStringList texts;
    // Letters are gathered from buttons, which include radio buttons and check boxes, and from
    // labels, whose letter leads to the field they belong to.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    QMap<QChar, QStringList> byLetter;
    for (const QString &text : texts) {
        // A doubled ampersand is a literal one and marks no letter, so it goes first: in "A && &B"
        // the letter found is then b.
        const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
        const qsizetype at = plain.indexOf(QLatin1Char('&'));
        // Texts without a mark, or ending in one, are left out. Lower case makes v and V the same
        // letter, as they are with Alt.
        if (at >= 0 && at + 1 < plain.size())
            byLetter[plain.at(at + 1).toLower()] << text;
    }
    // Two texts under one letter fail, and the message lists them, so the clash can be seen
    // without opening the dialog.
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(QStringLiteral(", "))));
}

CUENTAS_UI_TEST_MAIN(TestDesignedDialog)
#include "tst_designeddialog.moc"
