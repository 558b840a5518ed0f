/*
 * Drives the page dialog as a user would and checks its look, its fields, the answer it gives and
 * what it remembers. showDialog makes one asking: a DialogDriver runs the test's action on the
 * open dialog, ask returns the answer once the dialog is closed, and the driver then tells whether
 * the action ran and whether the driver had to close the dialog itself. Most tests use the
 * fixture's dialog; those about the next start and about level and date build their own. Lengths
 * are typed in millimetres and answered in tenths of a millimetre.
 */
#include "report/Fonts.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/FlatGroupBox.h"
#include "ui/Forms.h"
#include "ui/GradientButton.h"
#include "ui/TForm_paginas.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

// Asks the dialog, as a command does, with `action` run on it; the answer goes to `answer`.
DialogDriver *showDialog(TForm_paginas &dialog, DialogDriver::Action action,
                         std::optional<PageAnswer> *answer = nullptr) {
    // Must exist before ask is called: ask returns only when the dialog is closed, so nothing
    // after it could act on the open dialog.
    auto *driver = new DialogDriver(std::move(action));
    const std::optional<PageAnswer> given = dialog.ask(PageExample{});
    if (answer)
        *answer = given;
    // The caller owns the driver. It outlives the asking so that done() and closedByDriver() can
    // still be read.
    return driver;
}

// Confirms one sheet with this length, which the dialog then remembers.
void remember(TForm_paginas &dialog, const QString &mm) {
    // The count of 1 is needed: without a count the dialog gives no answer and keeps its earlier
    // length.
    std::unique_ptr<DialogDriver> driver(
        showDialog(dialog, confirmDialog(QStringLiteral("1"), mm)));
    // A failing QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(driver->done() && !driver->closedByDriver());
}

// The length the dialog shows when it is asked next.
QString shownLength(TForm_paginas &dialog) {
    QString shown;
    std::unique_ptr<DialogDriver> driver(showDialog(dialog, [&](TForm_paginas &asked) {
        shown = control<QLineEdit>(asked, "Edit_long")->text();
        // Leaves by the cancel button, so that looking at the length does not change the
        // remembered one.
        control<GradientButton>(asked, "xpButton2")->click();
    }));
    return shown;
}

// Reads the role with which labels, group boxes and radio buttons draw their text.
QColor textColour(const QWidget *widget) {
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

class TestPageDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture = std::make_unique<FormsFixture>(); }
    // Qt Test calls this before each data row as well as before each plain test, so a row has to
    // set up for itself what it relies on, as confirm does with its 250 mm.
    void init() { m_fixture->reset(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void window();
    void childGeometry_data();
    void childGeometry();
    void examplePanelStacking();
    void fontsAndColours_data();
    void fontsAndColours();
    void fixedTexts();
    void fieldsAndFocusOrder();
    void everyShowingRenewsItsFields();
    void confirm_data();
    void confirm();
    void cancelKeepsTheLength();
    void enterAndEscapeDoNothing();
    void accessLetters_data();
    void accessLetters();
    void rememberedAtTheNextStart();
    void nivelAndFecha();

private:
    std::unique_ptr<FormsFixture> m_fixture;
};

void TestPageDialog::window() {
    QCOMPARE(m_fixture->paginas()->windowTitle(), QStringLiteral("Número de páginas a imprimir"));
    // The page dialog's own size, and the row of the pupil's line under it.
    QCOMPARE(m_fixture->paginas()->size(), QSize(472, 364 + TForm_paginas::kLineRow));
    // Equal limits fix the size: the user cannot resize the window.
    QCOMPARE(m_fixture->paginas()->minimumSize(), m_fixture->paginas()->maximumSize());
    const Qt::WindowFlags flags = m_fixture->paginas()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_fixture->paginas()->palette().color(QPalette::Window), QColor(210, 255, 210));
    QCOMPARE(m_fixture->paginas()->font().pointSize(), 8);
    QCOMPARE(m_fixture->paginas()->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QVERIFY(!m_fixture->paginas()->isVisible());
    // The panel PageOptions covers the whole window, so this pixel also shows that the panel lets
    // the window's green through or paints the same.
    QCOMPARE(QColor(m_fixture->paginas()->grab().toImage().pixel(5, 5)), QColor(210, 255, 210));
}

void TestPageDialog::childGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to its text
    // The page options panel lies over the whole dialog: its children keep the dialog's places.
    const QString dialog = QStringLiteral("PageOptions"), box1 = QStringLiteral("GroupBox1"),
                  box2 = QStringLiteral("GroupBox2");
    // The panel's height includes kLineRow, as the dialog's does; without it the panel would end
    // above the row of the pupil's line.
    QTest::newRow("PageOptions") << QStringLiteral("PageOptions") << QStringLiteral("Form_paginas")
                                 << QRect(0, 0, 472, 364 + TForm_paginas::kLineRow);
    QTest::newRow("Label2") << QStringLiteral("Label2") << dialog << QRect(23, 17, 166, 16);
    // The rectangle of Label_ej moved by 5 each way: 23 + 5 = 28 and 42 + 5 = 47, with the same
    // size. The part that sticks out is the shadow.
    QTest::newRow("Label8") << QStringLiteral("Label8") << dialog << QRect(28, 47, 154, 199);
    QTest::newRow("Label_ej") << QStringLiteral("Label_ej") << dialog << QRect(23, 42, 154, 199);
    // Starts 3 pixels left of Label_ej and 2 above it but shares its right and bottom edges: 20 +
    // 157 = 23 + 154 = 177, and 40 + 201 = 42 + 199 = 241.
    QTest::newRow("Shape2") << QStringLiteral("Shape2") << dialog << QRect(20, 40, 157, 201);
    QTest::newRow("Label1") << QStringLiteral("Label1") << dialog << QRect(195, 5, 246, 56);
    QTest::newRow("Edit1") << QStringLiteral("Edit1") << dialog << QRect(306, 55, 38, 30);
    QTest::newRow("xpButton2") << QStringLiteral("xpButton2") << dialog << QRect(190, 105, 123, 41);
    QTest::newRow("xpButton1") << QStringLiteral("xpButton1") << dialog << QRect(314, 105, 145, 41);
    QTest::newRow("GroupBox1") << QStringLiteral("GroupBox1") << dialog << QRect(228, 155, 216, 91);
    // Places inside a group box count from the box's corner: with GroupBox1 at (228, 155), this
    // label stands at (238, 180) in the dialog.
    QTest::newRow("Label4") << QStringLiteral("Label4") << box1 << QRect(10, 25, 0, 0);
    QTest::newRow("Edit_ancho") << QStringLiteral("Edit_ancho") << box1 << QRect(60, 21, 41, 22);
    QTest::newRow("Label6") << QStringLiteral("Label6") << box1 << QRect(105, 25, 0, 0);
    QTest::newRow("Label5") << QStringLiteral("Label5") << box1 << QRect(10, 55, 0, 0);
    QTest::newRow("Edit_long") << QStringLiteral("Edit_long") << box1 << QRect(60, 51, 41, 22);
    QTest::newRow("Label7") << QStringLiteral("Label7") << box1 << QRect(105, 55, 0, 0);
    QTest::newRow("Shape1") << QStringLiteral("Shape1") << box1 << QRect(150, 15, 56, 66);
    QTest::newRow("Label3") << QStringLiteral("Label3") << box1 << QRect(150, 20, 56, 56);
    QTest::newRow("GroupBox2") << QStringLiteral("GroupBox2") << dialog << QRect(20, 265, 426, 81);
    QTest::newRow("RadioButton_soluciones")
        << QStringLiteral("RadioButton_soluciones") << box2 << QRect(25, 20, 376, 26);
    QTest::newRow("RadioButton_no_soluciones")
        << QStringLiteral("RadioButton_no_soluciones") << box2 << QRect(25, 50, 156, 17);
}

// Checks one row of the table: the widget exists under its name, sits directly in the named parent
// and has the given place.
void TestPageDialog::childGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    auto *child = m_fixture->paginas()->findChild<QWidget *>(name);
    QVERIFY(child);
    // findChild searches the whole tree, so it would also find a control that sits in the wrong
    // box; its place alone might not show that.
    QCOMPARE(child->parentWidget()->objectName(), parent);
    // True for the rows of size 0 by 0. The size of a text depends on the font in use, so these
    // rows fix only the corner and compare the size with the label's own hint.
    if (geometry.isEmpty()) {
        QCOMPARE(child->pos(), geometry.topLeft());
        QCOMPARE(child->size(), child->sizeHint());
    } else {
        QCOMPARE(child->geometry(), geometry);
    }
}

// Checks the order of the three overlapping widgets twice: in the list of children, and in the
// painted picture.
void TestPageDialog::examplePanelStacking() {
    // Siblings are painted in the order of this list, the later ones on top, so a greater index
    // means nearer to the viewer.
    const QObjectList children = control<QWidget>(*m_fixture->paginas(), "PageOptions")->children();
    const qsizetype shadow = children.indexOf(control<QLabel>(*m_fixture->paginas(), "Label8"));
    const qsizetype example = children.indexOf(control<QLabel>(*m_fixture->paginas(), "Label_ej"));
    const qsizetype outline = children.indexOf(control<QFrame>(*m_fixture->paginas(), "Shape2"));
    // indexOf gives -1 for a widget that is not in the list. Testing the first is enough, as the
    // others must be greater.
    QVERIFY(shadow >= 0 && shadow < example && example < outline);
    // On screen: the shadow five pixels right of and below the example, the outline over both.
    const QImage image = m_fixture->paginas()->grab().toImage();
    // The example's last column is 176 and the shadow's 181, so x = 180 meets the shadow alone. In
    // the same way y = 243 below lies between the last rows 240 and 245.
    QCOMPARE(QColor(image.pixel(180, 200)), QColor(Qt::black)); // shadow beside the example
    QCOMPARE(QColor(image.pixel(100, 243)), QColor(Qt::black)); // shadow below it
    QCOMPARE(QColor(image.pixel(20, 100)), QColor(Qt::black));  // outline, left
    // Column 176 is the last one of the label and of the outline, so it is black only if the
    // outline lies on top.
    QCOMPARE(QColor(image.pixel(176, 45)), QColor(Qt::black));  // outline over the white label
    // The shadow starts at (28, 47) and so covers this point too; white means that the example
    // hides it.
    QCOMPARE(QColor(image.pixel(30, 50)), QColor(Qt::white));   // the example's background
    // The outline lies on top, so without this attribute it would catch the mouse events meant for
    // the widgets under it.
    QVERIFY(control<QFrame>(*m_fixture->paginas(), "Shape2")
                ->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestPageDialog::fontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QColor black(Qt::black);
    QTest::newRow("Label2") << QStringLiteral("Label2") << sans << 10 << false << black;
    QTest::newRow("Label_ej") << QStringLiteral("Label_ej") << QStringLiteral("Arial") << 14 << true
                              << black;
    QTest::newRow("Label1") << QStringLiteral("Label1") << sans << 12 << true << QColor(0, 0, 128);
    QTest::newRow("Edit1") << QStringLiteral("Edit1") << sans << 14 << false << black;
    QTest::newRow("xpButton2") << QStringLiteral("xpButton2") << sans << 10 << true
                               << QColor(255, 0, 0);
    QTest::newRow("xpButton1") << QStringLiteral("xpButton1") << sans << 10 << true << black;
    QTest::newRow("Label4") << QStringLiteral("Label4") << sans << 8 << false << black;
    QTest::newRow("Edit_long") << QStringLiteral("Edit_long") << sans << 8 << false << black;
    QTest::newRow("Label3") << QStringLiteral("Label3") << sans << 8 << false << QColor(128, 0, 0);
    QTest::newRow("GroupBox2") << QStringLiteral("GroupBox2") << sans << 10 << false << black;
    QTest::newRow("RadioButton_soluciones")
        << QStringLiteral("RadioButton_soluciones") << sans << 10 << false << black;
}

// Checks font and text colour of one widget for each row; the colour is read from a different
// place depending on the widget's class.
void TestPageDialog::fontsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    auto *widget = m_fixture->paginas()->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The table names the family that is asked for; Fonts::family turns it into the one the widget
    // is expected to use.
    QCOMPARE(widget->font().family(), Fonts::family(family));
    QCOMPARE(widget->font().pointSize(), points);
    QCOMPARE(widget->font().bold(), bold);
    // A GradientButton keeps its text colour in colours(), and a line edit draws with the Text
    // role, so both need a branch ahead of the general one.
    if (auto *button = qobject_cast<GradientButton *>(widget))
        QCOMPARE(button->colours().text, colour);
    else if (qobject_cast<QLineEdit *>(widget))
        QCOMPARE(widget->palette().color(QPalette::Text), colour);
    else
        QCOMPARE(textColour(widget), colour);
    QVERIFY(widget->toolTip().isEmpty());
}

// Checks the texts the user reads, blanks included, and the painted frame of the solutions box.
void TestPageDialog::fixedTexts() {
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label2")->text(), QStringLiteral("Ejemplo:"));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label1")->text(),
             QStringLiteral("¿ Cuántas hojas o páginas de cuentas deseas imprimir ?"));
    QVERIFY(control<QLabel>(*m_fixture->paginas(), "Label1")->wordWrap());
    QCOMPARE(control<GradientButton>(*m_fixture->paginas(), "xpButton2")->text(),
             QStringLiteral("&Cancelar"));
    QCOMPARE(control<GradientButton>(*m_fixture->paginas(), "xpButton1")->text(),
             QStringLiteral("&Ver - Imprimir"));
    // The blank before the title and the two after it belong to the text, as the comparison is
    // exact.
    QCOMPARE(control<FlatGroupBox>(*m_fixture->paginas(), "GroupBox1")->title(),
             QStringLiteral(" Tamaño zona de impresión  "));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label4")->text(), QStringLiteral("Ancho :"));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label5")->text(),
             QStringLiteral("Longitud : "));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label6")->text(), QStringLiteral("mm"));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label7")->text(), QStringLiteral("mm"));
    QCOMPARE(control<FlatGroupBox>(*m_fixture->paginas(), "GroupBox2")->title(),
             QStringLiteral(" Impresión de soluciones para facilitar la corrección  "));
    // The solutions box is blue all over, above its line too; its line is flat and black.
    const QImage box = control<FlatGroupBox>(*m_fixture->paginas(), "GroupBox2")->grab().toImage();
    // The upper frame line runs at half the height of the title's font. It is worked out from the
    // font because that height can differ between systems.
    const int line =
        control<FlatGroupBox>(*m_fixture->paginas(), "GroupBox2")->fontMetrics().height() / 2;
    // One point above the line and right of the title, one near the bottom and one just inside the
    // left edge.
    for (const QPoint &inside : {QPoint(420, 2), QPoint(200, 70), QPoint(2, line + 10)})
        QCOMPARE(QColor(box.pixel(inside)), QColor(168, 226, 255));
    // The box is 426 by 81, so x = 0 and x = 425 are its outer columns and y = 80 is its last row;
    // (415, line) lies on the upper line, near its right end.
    for (const QPoint &edge : {QPoint(0, 40), QPoint(425, 40), QPoint(415, line), QPoint(200, 80)})
        QCOMPARE(QColor(box.pixel(edge)), QColor(Qt::black));
    QCOMPARE(control<QRadioButton>(*m_fixture->paginas(), "RadioButton_soluciones")->text(),
             QStringLiteral("Imprimir soluciones \"cociente(resto)\" en pie de página"));
    QCOMPARE(control<QRadioButton>(*m_fixture->paginas(), "RadioButton_no_soluciones")->text(),
             QStringLiteral("No imprimir soluciones"));
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label_ej")->palette().color(QPalette::Window),
             QColor(Qt::white));
    QVERIFY(control<QLabel>(*m_fixture->paginas(), "Label_ej")->wordWrap());
    // The mask keeps the horizontal bits alone, so the vertical alignment is left open.
    QCOMPARE(control<QLabel>(*m_fixture->paginas(), "Label_ej")->alignment() &
                 Qt::AlignHorizontal_Mask,
             Qt::AlignLeft);
}

void TestPageDialog::fieldsAndFocusOrder() {
    // Two characters allow counts from -9 to 99, which is why 99 is the largest count in the
    // tables.
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit1")->maxLength(), 2);
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_long")->maxLength(), 3);
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_ancho")->maxLength(), 3);
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_ancho")->text(),
             QStringLiteral("210"));
    QVERIFY(!control<QLineEdit>(*m_fixture->paginas(), "Edit_ancho")->isEnabled());
    // A button without focus leaves it in the field being edited; it is pressed with the mouse or
    // by its access letter, as accessLetters checks.
    QCOMPARE(control<GradientButton>(*m_fixture->paginas(), "xpButton1")->focusPolicy(),
             Qt::NoFocus);
    QCOMPARE(control<GradientButton>(*m_fixture->paginas(), "xpButton2")->focusPolicy(),
             Qt::NoFocus);
    // The chain also holds widgets that take no focus, so this asks for more than the Tab order:
    // no other widget may stand between the two fields.
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit1")->nextInFocusChain(),
             control<QLineEdit>(*m_fixture->paginas(), "Edit_long"));
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_long")->nextInFocusChain(),
             control<QRadioButton>(*m_fixture->paginas(), "RadioButton_soluciones"));
    // Before the first showing the length field holds the default.
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_long")->text(), QStringLiteral("297"));
    // Looks at the painted field, since a style may draw a disabled field in other colours than an
    // enabled one.
    const QImage image = control<QLineEdit>(*m_fixture->paginas(), "Edit_ancho")->grab().toImage();
    QCOMPARE(QColor(image.pixel(3, 3)), QColor(170, 255, 255));
}

// Spoils the fields between two showings and checks that the second one fills them again: the
// count empty, the length as last confirmed.
void TestPageDialog::everyShowingRenewsItsFields() {
    remember(*m_fixture->paginas(), QStringLiteral("310"));
    // These three values are written past the dialog, without an asking. If 100 showed up below,
    // the length would come from the field and not from what was confirmed.
    control<QLabel>(*m_fixture->paginas(), "Label3")->setText(QStringLiteral("old"));
    control<QLineEdit>(*m_fixture->paginas(), "Edit1")->setText(QStringLiteral("12"));
    control<QLineEdit>(*m_fixture->paginas(), "Edit_long")->setText(QStringLiteral("100"));
    QString paper, length, count;
    bool countHasFocus = false;
    std::unique_ptr<DialogDriver> driver(
        showDialog(*m_fixture->paginas(), [&](TForm_paginas &dialog) {
            // The values are only collected here and compared after the closing: a failing
            // QCOMPARE would return from this lambda and skip the click that closes the dialog.
            paper = control<QLabel>(dialog, "Label3")->text();
            length = control<QLineEdit>(dialog, "Edit_long")->text();
            count = control<QLineEdit>(dialog, "Edit1")->text();
            // Asks the dialog for its own focus widget, which does not depend on the window being
            // the active one.
            countHasFocus = dialog.focusWidget() == control<QLineEdit>(dialog, "Edit1");
            control<GradientButton>(dialog, "xpButton2")->click();
        }));
    // Both parts matter: the action ran to its end, and the cancel button closed the dialog
    // without the driver's help.
    QVERIFY(driver->done() && !driver->closedByDriver());
    QCOMPARE(paper, QStringLiteral("Papel A4\n210 mm\nx\n297 mm"));
    QCOMPARE(length, QStringLiteral("310"));
    QCOMPARE(count, QString());
    QVERIFY(countHasFocus);
    QCOMPARE(control<QLineEdit>(*m_fixture->paginas(), "Edit_ancho")->text(),
             QStringLiteral("210"));
}

void TestPageDialog::confirm_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("largo");

    // The dialog remembers 250 mm before each row.
    QTest::newRow("count and length") << QStringLiteral("3") << QStringLiteral("310") << 3 << 3100;
    QTest::newRow("largest count") << QStringLiteral("99") << QStringLiteral("297") << 99 << 2970;
    // Only a count of 0 means no answer, so a negative one is passed on as it was typed.
    QTest::newRow("negative count") << QStringLiteral("-5") << QStringLiteral("200") << -5 << 2000;
    QTest::newRow("blank before count")
        << QStringLiteral(" 7") << QStringLiteral("280") << 7 << 2800;
    // In this row and the next two the count is read as 0, so the typed 310 is not taken over.
    // There is no answer; 2500 stands for the 250 mm that the next showing must still have.
    QTest::newRow("empty count keeps the length")
        << QStringLiteral("") << QStringLiteral("310") << 0 << 2500;
    QTest::newRow("bad count keeps the length")
        << QStringLiteral("x1") << QStringLiteral("310") << 0 << 2500;
    QTest::newRow("count 0 keeps the length")
        << QStringLiteral("0") << QStringLiteral("310") << 0 << 2500;
    // A length that cannot be read becomes 297 mm, answered as 2970, and not the 250 mm remembered
    // before.
    QTest::newRow("empty length") << QStringLiteral("2") << QStringLiteral("") << 2 << 2970;
    QTest::newRow("bad length") << QStringLiteral("2") << QStringLiteral("abc") << 2 << 2970;
    // A blank after the number makes it unreadable, one before it does not: "20 " gives 2970,
    // while " 20" in the last row gives 200.
    QTest::newRow("length with blank after")
        << QStringLiteral("2") << QStringLiteral("20 ") << 2 << 2970;
    // 0 can be read as a number, so it is taken as it is and not replaced by 297.
    QTest::newRow("length 0") << QStringLiteral("2") << QStringLiteral("0") << 2 << 0;
    QTest::newRow("negative length") << QStringLiteral("2") << QStringLiteral("-5") << 2 << -50;
    QTest::newRow("blank before length")
        << QStringLiteral("2") << QStringLiteral(" 20") << 2 << 200;
}

// Goes through two askings after the preparing one: the first confirms the row's fields, the
// second shows which length was kept.
void TestPageDialog::confirm() {
    QFETCH(QString, count);
    QFETCH(QString, length);
    QFETCH(int, sheets);
    QFETCH(int, largo);
    TForm_paginas &dialog = *m_fixture->paginas();
    // 250 is neither the default 297 nor a length typed in the table, so a length that was kept
    // can be told from one that was replaced.
    remember(dialog, QStringLiteral("250"));
    std::optional<PageAnswer> answer;
    std::unique_ptr<DialogDriver> driver(showDialog(dialog, confirmDialog(count, length), &answer));
    QVERIFY(driver->done() && !driver->closedByDriver());
    // No count, no answer; the length shown next is the one remembered.
    QCOMPARE(answer.has_value(), sheets != 0);
    if (answer) {
        QCOMPARE(answer->n_paginas, sheets);
        QCOMPARE(answer->largo_zona, largo);
        // No row touches the radio buttons, so this is the choice the dialog starts with.
        QVERIFY(answer->soluciones);
    }
    // Back from tenths to millimetres: 3100 / 10 gives the 310 that was typed, and 2500 / 10 the
    // 250 kept in the rows without an answer.
    QCOMPARE(shownLength(dialog), QString::number(largo / 10));
}

// Leaves the dialog in two ways, by the cancel button and by its close box, and expects neither an
// answer nor a changed length.
void TestPageDialog::cancelKeepsTheLength() {
    TForm_paginas &dialog = *m_fixture->paginas();
    remember(dialog, QStringLiteral("310"));
    // Filled beforehand, so that finding it empty later shows that ask gave nothing back. It is
    // filled again before the second asking.
    std::optional<PageAnswer> answer = PageAnswer{};
    std::unique_ptr<DialogDriver> first(showDialog(
        dialog,
        [](TForm_paginas &asked) {
            // With a count of 4 and a length of 150 a confirmation would answer, so the missing
            // answer is due to the cancel button alone.
            control<QLineEdit>(asked, "Edit1")->setText(QStringLiteral("4"));
            control<QLineEdit>(asked, "Edit_long")->setText(QStringLiteral("150"));
            control<GradientButton>(asked, "xpButton2")->click();
        },
        &answer));
    QVERIFY(first->done());
    QVERIFY(!answer);
    QString shown;
    answer = PageAnswer{};
    std::unique_ptr<DialogDriver> second(showDialog(
        dialog,
        [&](TForm_paginas &asked) {
            shown = control<QLineEdit>(asked, "Edit_long")->text();
            control<QLineEdit>(asked, "Edit1")->setText(QStringLiteral("4"));
            asked.close(); // the close box
        },
        &answer));
    // The action's own close() does not count as a closing by the driver.
    QVERIFY(second->done() && !second->closedByDriver());
    QCOMPARE(shown, QStringLiteral("310"));
    // The close box answers nothing, whatever the count field holds.
    QVERIFY(!answer);
    QCOMPARE(shownLength(dialog), QStringLiteral("310"));
}

// Tries three keys on three widgets, nine presses in one showing, and notes those after which the
// dialog is gone.
void TestPageDialog::enterAndEscapeDoNothing() {
    QStringList closedBy;
    std::unique_ptr<DialogDriver> driver(
        showDialog(*m_fixture->paginas(), [&](TForm_paginas &dialog) {
            // With a valid count, a key that reached the confirm button would close the dialog and
            // be noticed.
            control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("3"));
            // The casts give the braced list a single element type, which it needs to be deduced.
            for (QWidget *focus : {static_cast<QWidget *>(control<QLineEdit>(dialog, "Edit1")),
                                   static_cast<QWidget *>(control<QLineEdit>(dialog, "Edit_long")),
                                   static_cast<QWidget *>(
                                       control<QRadioButton>(dialog, "RadioButton_soluciones"))}) {
                focus->setFocus();
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                    // Given no widget, Qt Test sends the key to the one with the keyboard focus,
                    // as a real key press would.
                    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
                    // Once the dialog is closed, the later presses are noted as well, so the first
                    // entry names the key that did it.
                    if (!dialog.isVisible())
                        closedBy << focus->objectName() + u' ' + QString::number(key);
                }
            }
        }));
    // Processes events until the driver has finished, where QVERIFY would look only once.
    QTRY_VERIFY(driver->done());
    QCOMPARE(closedBy, QStringList());
    // True is the wanted result here: no key closed the dialog, so the driver had to, or ask would
    // not have returned.
    QVERIFY(driver->closedByDriver());
}

// Builds twelve rows: three widgets to hold the focus, each with V and C, with and without Alt.
void TestPageDialog::accessLetters_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("outcome"); // sheets confirmed, 0 cancelled, -1 still open
    QTest::addColumn<QString>("count");

    for (const char *focus : {"Edit1", "Edit_long", "RadioButton_no_soluciones"}) {
        // As a QByteArray the name can be joined with +. Qt Test copies the name of a row, so the
        // temporary need not last.
        const QByteArray name = focus;
        const bool onRadio = name.startsWith("Radio");
        QTest::newRow(name + " Alt+V")
            << QString::fromLatin1(focus) << 'v' << true << 4 << QStringLiteral("4");
        QTest::newRow(name + " Alt+C")
            << QString::fromLatin1(focus) << 'c' << true << 0 << QStringLiteral("4");
        // In the count field the letter lands behind the 4, which two characters just allow. In
        // the length field it goes into the length, and the count stays 4.
        const QString typed = name == "Edit1" ? QStringLiteral("4v") : QStringLiteral("4");
        // A radio button takes no text, so there the bare letter works as an access letter: V
        // confirms the 4 sheets and C, in the row below, cancels. In a text field the dialog stays
        // open, hence -1.
        QTest::newRow(name + " V")
            << QString::fromLatin1(focus) << 'v' << false << (onRadio ? 4 : -1) << typed;
        QTest::newRow(name + " C")
            << QString::fromLatin1(focus) << 'c' << false << (onRadio ? 0 : -1)
            << (name == "Edit1" ? QStringLiteral("4c") : QStringLiteral("4"));
    }
}

// Alt with the letter always presses the button; the letter alone only on a radio button.
void TestPageDialog::accessLetters() {
    QFETCH(QString, focus);
    QFETCH(char, letter);
    QFETCH(bool, alt);
    QFETCH(int, outcome);
    QFETCH(QString, count);
    QString countAfter;
    std::optional<PageAnswer> answer;
    std::unique_ptr<DialogDriver> driver(showDialog(
        *m_fixture->paginas(),
        [&](TForm_paginas &dialog) {
            control<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("4"));
            // Looked up as a plain QWidget, since the name may belong to a line edit or to a radio
            // button.
            dialog.findChild<QWidget *>(focus)->setFocus();
            QTest::keyClick(static_cast<QWidget *>(nullptr), letter,
                            alt ? Qt::AltModifier : Qt::NoModifier);
            // Read in this showing, because the next one empties the field.
            countAfter = control<QLineEdit>(dialog, "Edit1")->text();
        },
        &answer));
    QTRY_VERIFY(driver->done());
    // Only the rows with -1 leave the dialog open for the driver to close; 0 and 4 close it by a
    // button.
    QCOMPARE(driver->closedByDriver(), outcome < 0);
    QCOMPARE(countAfter, count);
    // Neither a cancelled dialog nor one closed by the driver answers, so an answer is due only
    // for 4, which is then also its count.
    QCOMPARE(answer.has_value(), outcome > 0);
    if (answer)
        QCOMPARE(answer->n_paginas, outcome);
}

// What was chosen comes back at the next start, as a new dialog on the same settings: the
// solutions choice even when cancelled, the length, level and date once confirmed.
void TestPageDialog::rememberedAtTheNextStart() {
    {
        // A dialog of its own instead of the fixture's, because building a new one stands for the
        // start of the program.
        TForm_paginas first;
        std::unique_ptr<DialogDriver> driver(showDialog(first, [](TForm_paginas &asked) {
            control<QRadioButton>(asked, "RadioButton_no_soluciones")->click();
            control<GradientButton>(asked, "xpButton2")->click();
        }));
        // Built while `first` still exists, so the choice must have been stored by then and not in
        // the destructor of `first`.
        TForm_paginas second;
        QVERIFY(control<QRadioButton>(second, "RadioButton_no_soluciones")->isChecked());
        std::optional<PageAnswer> answer;
        driver.reset(showDialog(
            second,
            [](TForm_paginas &asked) {
                control<QLineEdit>(asked, "Edit_nivel")->setText(QStringLiteral("4º B"));
                control<QLineEdit>(asked, "Edit_fecha")->setText(QStringLiteral("hoy"));
                // confirmDialog returns an action. Calling it on the open dialog enters count and
                // length and confirms them in the same showing as the level and the date.
                confirmDialog(QStringLiteral("2"), QStringLiteral("250"))(asked);
            },
            &answer));
        QVERIFY(answer);
        // This showing did not touch the radio buttons: the choice is the one made in `first`,
        // which was cancelled.
        QVERIFY(!answer->soluciones);
    }
    // Both earlier dialogs are gone here, so what it shows can only come from what was stored.
    TForm_paginas restarted;
    QString length, nivel, fecha;
    std::unique_ptr<DialogDriver> driver(showDialog(restarted, [&](TForm_paginas &asked) {
        length = control<QLineEdit>(asked, "Edit_long")->text();
        nivel = control<QLineEdit>(asked, "Edit_nivel")->text();
        fecha = control<QLineEdit>(asked, "Edit_fecha")->text();
        control<QRadioButton>(asked, "RadioButton_soluciones")->click();
        control<GradientButton>(asked, "xpButton2")->click();
    }));
    QCOMPARE(length, QStringLiteral("250"));
    QCOMPARE(nivel, QStringLiteral("4º B"));
    QCOMPARE(fecha, QStringLiteral("hoy"));
    // A temporary is enough: it takes up the choice when it is built and lives to the end of the
    // expression. That choice, too, was made in a dialog that was then cancelled.
    QVERIFY(control<QRadioButton>(TForm_paginas(), "RadioButton_soluciones")->isChecked());
    // A first start's dialog, with nothing kept: as it always opened.
    QSettings(QStringLiteral("cuentas"), QStringLiteral("cuentas")).clear();
    // Must be built after the settings are cleared, because the choice is already there before the
    // dialog is first shown.
    TForm_paginas fresh;
    QVERIFY(control<QRadioButton>(fresh, "RadioButton_soluciones")->isChecked());
    QCOMPARE(shownLength(fresh), QStringLiteral("297"));
}

// The level and the date go with the answer, the date as the line prints it; a date that is
// none keeps the dialog open and says why.
void TestPageDialog::nivelAndFecha() {
    // Confirms twice in one showing, first with a wrong date and then with a right one.
    TForm_paginas dialog;
    std::optional<PageAnswer> answer;
    QString note;
    bool stayed = false;
    std::unique_ptr<DialogDriver> driver(showDialog(
        dialog,
        [&](TForm_paginas &asked) {
            // The blanks around the level do not reach the answer, which holds "4º B".
            control<QLineEdit>(asked, "Edit_nivel")->setText(QStringLiteral(" 4º B "));
            // Has the form of a date, but February has no day 31, so checking the form alone would
            // let it through.
            control<QLineEdit>(asked, "Edit_fecha")->setText(QStringLiteral("31/2/2027"));
            // With a valid count, only the date can hold back the confirmation.
            control<QLineEdit>(asked, "Edit1")->setText(QStringLiteral("1"));
            control<GradientButton>(asked, "xpButton1")->click();
            // This and the note have to be read between the two presses, since the second one
            // closes the dialog.
            stayed = asked.isVisible();
            note = control<QLabel>(asked, "Label_fecha_nota")->text();
            // One digit for day and month is accepted; the answer fills both up to two, so
            // 8/3/2027 becomes 08/03/2027.
            control<QLineEdit>(asked, "Edit_fecha")->setText(QStringLiteral("8/3/2027"));
            control<GradientButton>(asked, "xpButton1")->click();
        },
        &answer));
    QVERIFY(stayed);
    QCOMPARE(note, QStringLiteral("No es una fecha: escríbela como 31/12/2026, o hoy."));
    QVERIFY(answer);
    QCOMPARE(answer->nivel, std::string("4º B"));
    QCOMPARE(answer->fecha, std::string("08/03/2027"));
}

CUENTAS_UI_TEST_MAIN(TestPageDialog)
#include "tst_pagedialog.moc"
