/*
 * Drives the print menu window and checks its look, the fit of its controls and what clicks and
 * key presses set off. One set of forms is built at the start, then reset and reactivated before
 * each test, because simulated keys need an active window to land in. A press runs a menu command,
 * which asks a dialog or a stub for an answer; the tests cancel that answer and then check that
 * the recorded previews stay empty. The closing test is declared last, and Qt Test runs slots in
 * declaration order, so the window is closed only after the other tests have used it.
 */
#include "core/Draws.h"
#include "core/WorksheetKinds.h"
#include "report/Fonts.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/Forms.h"
#include "ui/GradientButton.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_menu.h"
#include "ui/TForm_paginas.h"

#include <QLabel>

#include <ctime>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

// Pairs a button's object name with the name of the menu item whose kind supplies its expected
// caption and example. The table's order also matters to buttonOpensDialogWithExample_data, which
// matches it by index with a list of letters.
struct ButtonOfKind {
    const char *button;
    const char *item;
};

// The buttons in the order of the kinds.
constexpr ButtonOfKind kButtons[] = {
    {"xpButton1", "m_dividir_inicio"},         {"AdvToolButton1", "m_dividir1cifra"},
    {"AdvToolButton2", "m_dividir1cifra_dif"}, {"AdvToolButton3", "N7"},
    {"AdvToolButton5", "m_dividir_2cifras"},   {"AdvToolButton4", "Divisionespor2cifrasdifcil1"},
    {"AdvToolButton6", "m_dividir_3cifras"},   {"AdvToolButton7", "m_dividir_mas3cifras"},
};

// Passes the length along with the pointer, so the conversion does not depend on a terminating
// zero after the UTF-8 text.
QString example(const WorksheetKind &kind) {
    return QString::fromUtf8(kind.example.data(), qsizetype(kind.example.size()));
}

// Travels through the test data as an int and is cast back in the switch that carries out the
// press.
enum class Press { Click, Letter, UpperLetter, AltLetter, AltUpperLetter };

} // namespace

class TestPrintMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_fixture.reset(); }

    void window();
    void childGeometry_data();
    void childGeometry();
    void designedButtonFits();
    void practiceButtonFits();
    void buttonCaptionsAndFonts();
    void noFocusNoTooltips();
    void buttonOpensDialogWithExample_data();
    void buttonOpensDialogWithExample();
    void otherKeysPressNothing_data();
    void otherKeysPressNothing();
    void showingSeedsTheDraws();
    void closingEndsTheProgram();

private:
    // Owns the forms for the whole run. Pointers the tests take from it are borrowed, and
    // cleanupTestCase releases it before the test object itself goes.
    std::unique_ptr<FormsFixture> m_fixture;
};

void TestPrintMenu::initTestCase() {
    m_fixture = std::make_unique<FormsFixture>();
    m_fixture->impresion()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture->impresion()));
}

// Keys go to the active window; a closed dialog hands the activation back to it.
void TestPrintMenu::init() {
    // Qt Test calls init before each data row too, so a row never starts directly from what the
    // previous row left.
    m_fixture->reset();
    m_fixture->impresion()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fixture->impresion()));
}

void TestPrintMenu::window() {
    QCOMPARE(m_fixture->impresion()->windowTitle(),
             QStringLiteral("   Divisiones. Menú de impresión    "));
    QCOMPARE(m_fixture->impresion()->size(), QSize(797, 386));
    QCOMPARE(m_fixture->impresion()->minimumSize(), QSize(797, 386));
    // Equal minimum and maximum sizes keep the window from being resized, so the fixed child
    // positions stay valid.
    QCOMPARE(m_fixture->impresion()->maximumSize(), QSize(797, 386));
    const Qt::WindowFlags flags = m_fixture->impresion()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_fixture->impresion()->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(m_fixture->impresion()->font().pointSize(), 8);
    // The expected family goes through Fonts::family, so the check holds whichever family that
    // lookup returns for the name.
    QCOMPARE(m_fixture->impresion()->font().family(),
             Fonts::family(QStringLiteral("MS Sans Serif")));
    // Qt would append a display name of its own to this caption ("... — Tavoleta"); without
    // one, it reports the application name.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // The chalkboard covers the window: its green never shows.
    const QImage image = m_fixture->impresion()->grab().toImage();
    // A grab is measured in device pixels, so this equality holds at a device pixel ratio of 1.
    QCOMPARE(image.size(), QSize(797, 386));
    QVERIFY(QColor(image.pixel(400, 30)) != QColor(0, 128, 0));
    // The forms made hidden stay hidden.
    QVERIFY(!m_fixture->menu()->isVisible());
    QVERIFY(!m_fixture->paginas()->isVisible());
}

void TestPrintMenu::childGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Rectangles are x, y, width and height within the window. This one covers columns 47 to 296,
    // which leaves column 297 free before AdvToolButton1 starts at 298.
    QTest::newRow("xpButton1") << QStringLiteral("xpButton1") << QRect(47, 50, 250, 50);
    QTest::newRow("AdvToolButton1") << QStringLiteral("AdvToolButton1") << QRect(298, 50, 210, 50);
    QTest::newRow("AdvToolButton2") << QStringLiteral("AdvToolButton2") << QRect(509, 50, 239, 50);
    QTest::newRow("AdvToolButton3") << QStringLiteral("AdvToolButton3") << QRect(47, 120, 250, 50);
    QTest::newRow("AdvToolButton5") << QStringLiteral("AdvToolButton5") << QRect(298, 120, 210, 50);
    QTest::newRow("AdvToolButton4") << QStringLiteral("AdvToolButton4") << QRect(509, 120, 239, 50);
    QTest::newRow("AdvToolButton6") << QStringLiteral("AdvToolButton6") << QRect(47, 193, 350, 50);
    QTest::newRow("AdvToolButton7") << QStringLiteral("AdvToolButton7") << QRect(398, 193, 350, 50);
    QTest::newRow("AdvToolButton8") << QStringLiteral("AdvToolButton8") << QRect(212, 250, 300, 36);
    QTest::newRow("AdvToolButton9") << QStringLiteral("AdvToolButton9") << QRect(298, 24, 210, 25);
    QTest::newRow("LMDLabel1") << QStringLiteral("LMDLabel1") << QRect(3, 70, 20, 221);
    QTest::newRow("LMDLabel2") << QStringLiteral("LMDLabel2") << QRect(774, 70, 20, 221);
    // This rectangle runs past the window's bottom edge, 289 + 122 = 411 against a height of 386,
    // so its last 25 rows are clipped.
    QTest::newRow("AdvPicture1") << QStringLiteral("AdvPicture1") << QRect(314, 289, 249, 122);
    QTest::newRow("AdvPicture2") << QStringLiteral("AdvPicture2") << QRect(518, 275, 100, 100);
}

// The designed sheets' button takes room no other control has, inside the board's frame.
void TestPrintMenu::designedButtonFits() {
    auto *designed = control<GradientButton>(*m_fixture->impresion(), "AdvToolButton8");
    QCOMPARE(designed->text(), QStringLiteral("Divisiones a &medida\u2026"));
    // The access key comes from the letter after the ampersand in the caption, here the m of
    // "medida".
    QCOMPARE(designed->accessKey(), int(Qt::Key_M));
    QCOMPARE(designed->font().pointSize(), 10);
    QVERIFY(designed->font().bold());
    // Measured without the ampersand, which is not drawn. With a width of 300 the text must stay
    // under 280 pixels, leaving room at the sides.
    QVERIFY(designed->fontMetrics().horizontalAdvance(QStringLiteral("Divisiones a medida\u2026")) <
            designed->width() - 20);
    // Only direct children are compared, because a nested widget's geometry is relative to its own
    // parent and not to the window.
    for (QWidget *child :
         m_fixture->impresion()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != designed)
            QVERIFY2(!child->geometry().intersects(designed->geometry()),
                     qPrintable(child->objectName()));
    }
    // The area spans x 30 to 766 and y 30 to 329; the button's 212 to 511 by 250 to 285 lies
    // inside it.
    QVERIFY(QRect(30, 30, 737, 300).contains(designed->geometry()));

    // Its letter presses it, as the others' press theirs.
    struct Stub : DesignedOptions {
        // Counts the question and answers with nothing, as a cancelled dialog would, so the
        // command has nothing to preview.
        std::optional<DesignedAnswer> ask() override {
            ++asked;
            return std::nullopt;
        }
        int asked = 0;
    } stub;
    m_fixture->menu()->setDesignedOptions(&stub);
    // The cast picks the QWidget overload of keyClick; a bare nullptr would be ambiguous with the
    // QWindow one.
    QTest::keyClick(static_cast<QWidget *>(nullptr), 'm');
    QTRY_COMPARE(stub.asked, 1);
    // The stub is local to this function, so the menu must let go of its pointer before the
    // function returns.
    m_fixture->menu()->setDesignedOptions(nullptr);
    QVERIFY(m_fixture->preview.calls.isEmpty());
}

// The practice button takes the strip of board above the first row, which no other control has;
// its letter, and the menu item's shortcut, open the practice window.
void TestPrintMenu::practiceButtonFits() {
    auto *practice = control<GradientButton>(*m_fixture->impresion(), "AdvToolButton9");
    QCOMPARE(practice->text(), QStringLiteral("&Practicar en pantalla\u2026"));
    QCOMPARE(practice->accessKey(), int(Qt::Key_P));
    QVERIFY(practice->fontMetrics().horizontalAdvance(
                QStringLiteral("Practicar en pantalla\u2026")) < practice->width() - 20);
    QVERIFY(practice->fontMetrics().height() < practice->height());
    for (QWidget *child :
         m_fixture->impresion()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != practice)
            QVERIFY2(!child->geometry().intersects(practice->geometry()),
                     qPrintable(child->objectName()));
    }
    // On the green of the board, under its frame.
    const QImage board = m_fixture->impresion()->grab().toImage();
    // right() and bottom() are the last pixels inside, so these are the columns just outside the
    // button, x 297 and 508, sampled at its top and bottom rows, y 24 and 48.
    for (int x : {practice->x() - 1, practice->geometry().right() + 1})
        for (int y : {practice->y(), practice->geometry().bottom()}) {
            const QColor colour(board.pixel(x, y));
            // Green must lead red by more than 20, which tells the board from greys and browns
            // without fixing an exact shade.
            QVERIFY2(colour.green() > colour.red() + 20, qPrintable(colour.name()));
        }

    QTest::keyClick(static_cast<QWidget *>(nullptr), 'p');
    // The count is cumulative: the letter brings it to 1 and the shortcut below to 2.
    QTRY_COMPARE(m_fixture->practiceOpened, 1);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(m_fixture->practiceOpened, 2);
    QVERIFY(m_fixture->preview.calls.isEmpty());
}

void TestPrintMenu::childGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto *child = m_fixture->impresion()->findChild<QWidget *>(name);
    QVERIFY(child);
    // findChild searches all levels, so this confirms a direct child, whose geometry is then in
    // window coordinates.
    QCOMPARE(child->parentWidget(), m_fixture->impresion());
    QCOMPARE(child->geometry(), geometry);
}

void TestPrintMenu::buttonCaptionsAndFonts() {
    for (const ButtonOfKind &entry : kButtons) {
        auto *button =
            m_fixture->impresion()->findChild<GradientButton *>(QLatin1String(entry.button));
        QVERIFY(button);
        // The expected caption comes from the table of kinds, not from a literal here, and
        // includes the ampersand that marks the access letter.
        const WorksheetKind &kind = kindOfItem(entry.item);
        QCOMPARE(button->text(), QString::fromUtf8(kind.caption.data(), kind.caption.size()));
        QCOMPARE(button->font().pointSize(), 10);
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().family(), Fonts::family(QStringLiteral("MS Sans Serif")));
        QCOMPARE(button->colours().text, QColor(Qt::black));
        QCOMPARE(button->colours().border, QColor(Qt::black));
    }
}

void TestPrintMenu::noFocusNoTooltips() {
    for (QWidget *child : m_fixture->impresion()->findChildren<QWidget *>()) {
        // A child that took the focus would receive the keys first, and the keyboard tests rely on
        // them reaching the window.
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        QVERIFY(child->toolTip().isEmpty());
    }
    QVERIFY(QApplication::focusWidget() == nullptr ||
            QApplication::focusWidget() == m_fixture->impresion());
}

void TestPrintMenu::buttonOpensDialogWithExample_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("press");
    QTest::addColumn<QChar>("letter");
    // Matched by index with kButtons, which lists AdvToolButton5 before AdvToolButton4: index 4 is
    // AdvToolButton5 with 2, and index 5 is AdvToolButton4 with s. Reordering one list means
    // reordering the other.
    const QList<QChar> letters{u'i', u'1', u'd', u'n', u'2', u's', u'3', u'v'};
    for (int i = 0; i < 8; ++i) {
        const ButtonOfKind &entry = kButtons[i];
        const QChar letter = letters[i];
        const QByteArray name = entry.button;
        auto row = [&](const char *how, Press press) {
            QTest::newRow((name + ' ' + how).constData())
                << QString::fromLatin1(entry.button) << QString::fromLatin1(entry.item)
                << int(press) << letter;
        };
        row("click", Press::Click);
        row("letter", Press::Letter);
        row("Alt+letter", Press::AltLetter);
        // Digits have no upper case, so they get three rows and letters five: 5 letters and 3
        // digits make 25 + 9 = 34 rows.
        if (letter.isLetter()) {
            row("upper-case letter", Press::UpperLetter);
            row("Alt+upper-case letter", Press::AltUpperLetter);
        }
    }
}

// Every way of pressing a button runs its command: the dialog shows the kind's example at
// 14 points (10 for the widest), and cancelling it runs nothing.
void TestPrintMenu::buttonOpensDialogWithExample() {
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(int, press);
    QFETCH(QChar, letter);
    const WorksheetKind &kind = kindOfItem(item.toStdString());

    QString shownExample;
    int shownPoints = 0;
    // Set up before the press so that it is ready when the dialog opens. It only records values,
    // because a failing QCOMPARE in the lambda would return from the lambda alone and skip the
    // click that cancels the dialog.
    DialogDriver driver([&](TForm_paginas &dialog) {
        shownExample = control<QLabel>(dialog, "Label_ej")->text();
        shownPoints = control<QLabel>(dialog, "Label_ej")->font().pointSize();
        control<GradientButton>(dialog, "xpButton2")->click();
    });
    const char ascii = letter.toLatin1();
    const char upper = char(QChar(letter).toUpper().toLatin1());
    // Keys go where the system would send them: the focus widget, else the active window.
    QWidget *const routed = nullptr;
    switch (Press(press)) {
    case Press::Click:
        m_fixture->impresion()->findChild<GradientButton *>(button)->click();
        break;
    case Press::Letter:
        QTest::keyClick(routed, ascii);
        break;
    case Press::UpperLetter:
        QTest::keyClick(routed, upper, Qt::ShiftModifier);
        break;
    case Press::AltLetter:
        QTest::keyClick(routed, ascii, Qt::AltModifier);
        break;
    case Press::AltUpperLetter:
        QTest::keyClick(routed, upper, Qt::AltModifier | Qt::ShiftModifier);
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), 8000);
    QVERIFY(driver.acted());
    QVERIFY(!driver.closedByDriver());
    QCOMPARE(shownExample, example(kind));
    // A kind with a reduction of 4 is shown at 14 - 4 = 10 points; one with 0 keeps 14.
    QCOMPARE(shownPoints, 14 - kind.exampleFontReduction);
    // After the dialog closes its label is back at 14 points, so one kind's reduction does not
    // carry over to the next.
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label_ej")->font().pointSize(), 14);
    QVERIFY(m_fixture->preview.calls.isEmpty());
}

void TestPrintMenu::otherKeysPressNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("a letter of no button") << int(Qt::Key_X) << int(Qt::NoModifier);
    // The letter alone, or with Alt, presses xpButton1; with Ctrl it must not.
    QTest::newRow("Ctrl+access letter") << int(Qt::Key_I) << int(Qt::ControlModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The digits 1, 2 and 3 are access keys, so this is the nearest digit without a button.
    QTest::newRow("4") << int(Qt::Key_4) << int(Qt::NoModifier);
}

void TestPrintMenu::otherKeysPressNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Cancels a dialog that opens by mistake, so that a failure is reported instead of leaving the
    // dialog up.
    DialogDriver driver(cancelDialog());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    // Nothing happening cannot be polled for, so the test gives a late dialog a fixed time to
    // appear.
    QTest::qWait(300);
    QVERIFY(!driver.acted());
}

// Showing the window seeds the generator from the clock in whole seconds.
// The commands' series stream, seeded from the calendar time.
void TestPrintMenu::showingSeedsTheDraws() {
    // Showing a window that is already visible would not send a new show event.
    m_fixture->impresion()->hide();
    Draws &series = m_fixture->menu()->series();
    // A known starting point: if showing did not reseed, the draw below would continue the stream
    // of 12345 and match no clock second.
    series.sembrar_aleatorio(12345);
    const std::time_t before = std::time(nullptr);
    m_fixture->impresion()->show();
    const std::time_t after = std::time(nullptr);
    const uint32_t drawn = series.nueva_serie();
    bool matches = false;
    // The second may change while the window is being shown, so each one from before to after is
    // tried. With 1000 and 1001, a first draw equal to that of either seed passes.
    for (std::time_t t = before; t <= after; ++t)
        matches = matches || Draws(uint32_t(t)).nueva_serie() == drawn;
    QVERIFY(matches);
    QVERIFY(QTest::qWaitForWindowActive(m_fixture->impresion()));
}

// Also while another window, such as a modeless preview, stays open.
void TestPrintMenu::closingEndsTheProgram() {
    // Qt's own quit on the last closed window does not apply while this one is visible, so the
    // exit has to come from closing the menu.
    QWidget preview;
    preview.show();
    TForm_impresion *menu = m_fixture->impresion();
    // The zero timer fires once exec is running; closing earlier would come before there is a loop
    // to end.
    QTimer::singleShot(0, menu, [menu] { menu->close(); });
    // Ends the loop with 1 if closing does not, so the comparison with 0 fails instead of the test
    // hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_fixture->impresion()->isVisible());
}

CUENTAS_UI_TEST_MAIN(TestPrintMenu)
#include "tst_printmenu.moc"
