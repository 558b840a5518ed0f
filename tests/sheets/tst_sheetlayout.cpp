/*
 * Holds the four sheets' layout to a written table: the place, face and colours of each control,
 * the bands around them and the A4 frame. The table rows are in millimetres from the band's
 * corner, while the controls answer in tenths, so controls() converts before it compares. That
 * test can only find fault with names in the table, so a separate count of each band's controls
 * catches additions. The remaining tests tie the layout to the row generator's constants and the
 * form's named members to the controls found by name. No problems are drawn here; building the
 * form is enough.
 */
#include "sheets/SheetDescription.h"
#include "sheets/SheetForm.h"

#include <QTest>

using namespace cuentas;

namespace {

// Only the sheet is chosen and the rest keeps its defaults, which is enough because these tests
// look at the form as built and don't generate pages.
SheetSettings settingsOf(Sheet sheet) {
    SheetSettings settings;
    settings.sheet = sheet;
    return settings;
}

// Takes an int so that the data rows can hold plain numbers from 0 to 3. The caller has to keep
// the returned form for as long as it uses controls or page setup taken from it.
std::unique_ptr<SheetForm> form(int sheet) {
    return createSheetForm(settingsOf(static_cast<Sheet>(sheet)));
}

// An absolute tolerance in whatever unit the two values share. It is there for the rounding of
// decimal fractions, since a product such as 1.32 * 10 need not be exactly the 13.2 a control
// reports.
bool near(double a, double b) {
    return qAbs(a - b) < 1e-6;
}

// Every control of the four sheets as laid out: box in millimetres from its band's top-left
// corner, face, size, style, alignment and background.
void text(int sheet, const char *name, double left, double top, double width, double height,
          const char *family, double size, bool bold, HAlign alignment, bool opaque) {
    // Sheet and name together make the row's title, because the same control name occurs on
    // several sheets with different boxes.
    QTest::addRow("informe_%d %s", sheet, name)
        << sheet << QString::fromLatin1(name) << QRectF(left, top, width, height)
        << QString::fromLatin1(family) << size << bold << alignment << opaque;
}

// The empty family is the mark of a shape: controls() sees it and stops before it would compare
// the size, alignment and background filled in here.
void shape(int sheet, const char *name, double left, double top, double width, double height) {
    text(sheet, name, left, top, width, height, "", 0, false, HAlign::Left, false);
}

enum class Kind { Label, Shape };
using Names = QList<QPair<const char *, Kind>>;

// Each name is a control of the form, of its kind.
void compareNames(const SheetForm &form, const Names &names) {
    // A failed check in here leaves only this function, and the calling test goes on with its next
    // line, although the test is still counted as failed. The name serves as the message, so the
    // log shows which control was at fault.
    for (const auto &[name, kind] : names) {
        const ReportControl *control = form.QuickReport1.findControl(QLatin1String(name));
        QVERIFY2(control, name);
        if (kind == Kind::Label)
            QVERIFY2(dynamic_cast<const ReportLabel *>(control), name);
        else
            QVERIFY2(dynamic_cast<const ReportShape *>(control), name);
    }
}

} // namespace

class tst_SheetLayout : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void everyControlIsListed_data();
    void everyControlIsListed();
    void bands_data();
    void bands();
    void frame();
    void layoutMatchesTheRowCycle();
    void namedMembers();
};

void tst_SheetLayout::controls_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<HAlign>("alignment");
    QTest::addColumn<bool>("opaque");

    // The page header: the pupil's line, and the author label ending 175.95 mm from the left.
    for (int sheet = 0; sheet < 4; ++sheet)
        text(sheet, "QRLabel1", 1.32, 3.18, 187.33, 4.50, "Arial", 10, false, HAlign::Left, true);
    // Taller here than on the other sheets, 4.50 against 4.23. The right edge is what they share:
    // 2.12 + 173.83 = 175.95.
    text(0, "QRLabel_autor", 2.12, 9.26, 173.83, 4.50, "Arial", 9, false, HAlign::Right, true);
    text(1, "QRLabel_autor", 2.12, 9.26, 173.83, 4.23, "Arial", 9, false, HAlign::Right, true);
    text(2, "QRLabel_autor", 2.12, 9.26, 173.83, 4.23, "Arial", 9, false, HAlign::Right, true);
    text(3, "QRLabel_autor", 105.83, 9.26, 70.11, 4.23, "Arial", 9, false, HAlign::Right, true);

    // The detail bands.
    text(0, "QRLabel_c1_dividendo", 2.65, 3.97, 20.90, 9.26, "Arial", 22, true, HAlign::Right,
         true);
    // A bracket is two filled boxes that meet at the lower left corner: the upright ends at 4.50 +
    // 8.73 = 13.23, and so does the line below, at 12.70 + 0.53. Moving one without the other
    // opens a gap or leaves a stub.
    shape(0, "QRShape4", 26.46, 4.50, 0.53, 8.73);
    shape(0, "QRShape1", 26.46, 12.70, 17.20, 0.53);
    // The divisors are the transparent labels. Their box reaches down to 3.97 + 9.26 = 13.23, over
    // the line that starts at 12.70, so a white background could paint that line out.
    text(0, "QRLabel_c1_divisor", 27.78, 3.97, 16.93, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    // The dividends can be opaque because their boxes stop short of the upright: this one ends at
    // 63.50 + 23.55 = 87.05, and the upright starts at 88.64.
    text(0, "QRLabel_c2_dividendo", 63.50, 3.97, 23.55, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(0, "QRShape5", 88.64, 4.50, 0.53, 8.73);
    shape(0, "QRShape6", 88.64, 12.70, 17.20, 0.53);
    text(0, "QRLabel_c2_divisor", 89.96, 3.97, 16.14, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(0, "QRLabel_c3_dividendo", 124.35, 3.97, 24.08, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    // The shape numbers don't run from left to right: the third column has 3 and 2, the second 5
    // and 6, the first 4 and 1.
    shape(0, "QRShape3", 149.49, 4.50, 0.53, 8.73);
    shape(0, "QRShape2", 149.49, 12.70, 17.20, 0.53);
    text(0, "QRLabel_c3_divisor", 150.81, 3.97, 16.67, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    // Ends at 36.25 + 12.70 = 48.95, inside the band of 50.8 mm, so the solutions of the last row
    // don't run out of it.
    text(0, "QRMemo_soluciones", 2.65, 36.25, 183.89, 12.70, "Arial", 10, false, HAlign::Left,
         true);
    // The detail of this sheet has the same boxes and faces as that of sheet 0; a change to one of
    // them doesn't carry over to the other, as each sheet has its own rows.
    text(1, "QRLabel_c1_dividendo", 2.65, 3.97, 20.90, 9.26, "Arial", 22, true, HAlign::Right,
         true);
    shape(1, "QRShape4", 26.46, 4.50, 0.53, 8.73);
    shape(1, "QRShape1", 26.46, 12.70, 17.20, 0.53);
    text(1, "QRLabel_c1_divisor", 27.78, 3.97, 16.93, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(1, "QRLabel_c2_dividendo", 63.50, 3.97, 23.55, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(1, "QRShape5", 88.64, 4.50, 0.53, 8.73);
    shape(1, "QRShape6", 88.64, 12.70, 17.20, 0.53);
    text(1, "QRLabel_c2_divisor", 89.96, 3.97, 16.14, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(1, "QRLabel_c3_dividendo", 124.35, 3.97, 24.08, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(1, "QRShape3", 149.49, 4.50, 0.53, 8.73);
    shape(1, "QRShape2", 149.49, 12.70, 17.20, 0.53);
    text(1, "QRLabel_c3_divisor", 150.81, 3.97, 16.67, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(1, "QRMemo_soluciones", 2.65, 36.25, 183.89, 12.70, "Arial", 10, false, HAlign::Left,
         true);
    text(2, "QRLabel_c1_dividendo", 2.12, 3.97, 23.55, 9.26, "Arial", 22, true, HAlign::Right,
         true);
    shape(2, "QRShape4", 26.46, 4.50, 0.53, 8.73);
    shape(2, "QRShape1", 26.46, 12.70, 17.20, 0.53);
    text(2, "QRLabel_c1_divisor", 27.78, 3.97, 16.93, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    // Wider than on sheets 0 and 1, but grown to the left only: 57.15 + 29.90 = 87.05 is the same
    // right edge, so the digits still end beside the bracket. The third column does likewise,
    // ending at 148.43.
    text(2, "QRLabel_c2_dividendo", 57.15, 3.97, 29.90, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(2, "QRShape5", 88.64, 4.50, 0.53, 8.73);
    // The one line on this sheet that is longer than the others, 21.17 against 17.20; the
    // drawn-page test has to allow for it as well.
    shape(2, "QRShape6", 88.64, 12.70, 21.17, 0.53);
    text(2, "QRLabel_c2_divisor", 89.96, 3.97, 16.14, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(2, "QRLabel_c3_dividendo", 118.53, 3.97, 29.90, 9.26, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(2, "QRShape3", 149.49, 4.50, 0.53, 8.73);
    shape(2, "QRShape2", 149.49, 12.70, 17.20, 0.53);
    text(2, "QRLabel_c3_divisor", 150.81, 3.97, 16.67, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(2, "QRMemo_soluciones", 2.65, 36.25, 183.89, 12.70, "Arial", 10, false, HAlign::Left,
         true);
    text(3, "QRLabel_c1_dividendo", 5.29, 3.97, 37.31, 9.26, "Arial", 22, true, HAlign::Right,
         true);
    // On the two-column sheet the same shape names stand for other lines: QRShape2 is an upright
    // here and a horizontal line on the other sheets, and so is QRShape4 the other way round.
    shape(3, "QRShape2", 45.51, 4.50, 0.53, 8.73);
    shape(3, "QRShape1", 45.51, 12.70, 26.46, 0.53);
    text(3, "QRLabel_c1_divisor", 48.15, 3.97, 24.87, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    text(3, "QRLabel_c2_dividendo", 93.13, 3.97, 37.31, 9.53, "Trazolin", 22, true, HAlign::Right,
         true);
    shape(3, "QRShape5", 132.82, 4.50, 0.53, 8.73);
    shape(3, "QRShape4", 132.82, 12.70, 31.75, 0.53);
    text(3, "QRLabel_c2_divisor", 135.47, 3.97, 26.19, 9.26, "Trazolin", 22, true, HAlign::Left,
         false);
    // Lower than on the other sheets because the band is taller: 42.60 + 12.70 = 55.30, within
    // 58.2 mm.
    text(3, "QRMemo_soluciones", 2.65, 42.60, 183.89, 12.70, "Arial", 10, false, HAlign::Left,
         true);
}

void tst_SheetLayout::controls() {
    QFETCH(int, sheet);
    QFETCH(QString, name);
    QFETCH(QRectF, box);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(HAlign, alignment);
    QFETCH(bool, opaque);

    const auto f = form(sheet);
    const ReportControl *control = f->QuickReport1.findControl(name);
    QVERIFY2(control, qPrintable(name));
    // The table is in millimetres and the controls report tenths, so a left edge of 26.46 is
    // looked for at 264.6.
    const QRectF tenths(box.left() * 10, box.top() * 10, box.width() * 10, box.height() * 10);
    QVERIFY2(near(control->rect().left(), tenths.left()) &&
                 near(control->rect().top(), tenths.top()) &&
                 near(control->rect().width(), tenths.width()) &&
                 near(control->rect().height(), tenths.height()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(control->rect().left())
                            .arg(control->rect().top())
                            .arg(control->rect().width())
                            .arg(control->rect().height())));

    const bool header = name == QLatin1String("QRLabel1") || name == QLatin1String("QRLabel_autor");
    // Both bands are asked, so a control must be in the band it belongs to and must not be found
    // in the other one as well.
    QCOMPARE(f->QRBand1.findControl(name) == control, header);
    QCOMPARE(f->QRBand2.findControl(name) == control, !header);

    // Shapes have no font or alignment, so their rows end here once the colours are checked; line
    // and fill are both black, which makes the thin box a solid line.
    if (family.isEmpty()) {
        const auto *bracket = dynamic_cast<const ReportShape *>(control);
        QVERIFY(bracket);
        QCOMPARE(bracket->pen(), QColor(Qt::black));
        QCOMPARE(bracket->brush(), QColor(Qt::black));
        return;
    }
    const auto *textControl = dynamic_cast<const ReportText *>(control);
    QVERIFY(textControl);
    QCOMPARE(textControl->font(), (FontSpec{family, size, bold}));
    QCOMPARE(textControl->alignment(), alignment);
    QCOMPARE(textControl->background() == Background::Opaque, opaque);
    QCOMPARE(textControl->backgroundColour(), QColor(Qt::white));
    QCOMPARE(textControl->textColour(), QColor(Qt::black));
    QVERIFY(textControl->wordWrap());
    // A memo passes the ReportText checks above too, so its own type is checked apart, and in both
    // directions: the solutions must be a memo and no other text may be one.
    QCOMPARE(dynamic_cast<const ReportMemo *>(control) != nullptr,
             name == QLatin1String("QRMemo_soluciones"));
}

// The counts follow from the columns: two numbers and two bracket lines each, and one memo. Three
// columns make 3 * 4 + 1 = 13, two make 2 * 4 + 1 = 9. A control added to a sheet needs a new
// count here and a row in controls_data().
void tst_SheetLayout::everyControlIsListed_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("detailControls");
    QTest::newRow("informe_0") << 0 << 13;
    QTest::newRow("informe_1") << 1 << 13;
    QTest::newRow("informe_2") << 2 << 13;
    QTest::newRow("informe_3") << 3 << 9;
}

void tst_SheetLayout::everyControlIsListed() {
    QFETCH(int, sheet);
    QFETCH(int, detailControls);
    const auto f = form(sheet);
    QCOMPARE(f->QRBand1.controls().size(), std::size_t(2));
    QCOMPARE(f->QRBand2.controls().size(), std::size_t(detailControls));
    // The two-column sheet has four shapes, and the number 3 is skipped among them.
    QCOMPARE(f->QuickReport1.findControl(QStringLiteral("QRShape3")) != nullptr, sheet != 3);
}

void tst_SheetLayout::bands_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<double>("detail");
    QTest::addColumn<QString>("title");
    QTest::newRow("informe_0") << 0 << 508.0 << QStringLiteral("Impresion de divisiones");
    QTest::newRow("informe_1") << 1 << 508.0 << QString();
    QTest::newRow("informe_2") << 2 << 508.0 << QString();
    QTest::newRow("informe_3") << 3 << 582.083 << QString();
}

void tst_SheetLayout::bands() {
    QFETCH(int, sheet);
    QFETCH(double, detail);
    QFETCH(QString, title);
    const auto f = form(sheet);
    QCOMPARE(f->QuickReport1.title(), title);
    // Together with the top margin of 100 this puts the first detail row at 256.104 on the page,
    // the point from which detail positions are reckoned.
    QVERIFY(near(f->QRBand1.height().toTenths(), 156.104));
    QVERIFY(near(f->QRBand2.height().toTenths(), detail));
    // Slightly under the 190 mm that A4 leaves between two margins of 10 mm.
    QVERIFY(near(f->QRBand1.width().toMm(), 189.97));
    QVERIFY(near(f->QRBand2.width().toMm(), 189.97));
    QCOMPARE(f->QRLabel1->caption(),
             QStringLiteral(
                 "Nombre:.........................................................................."
                 " Nivel:..................... Fecha:......................................"));
    // 175.95 mm (175.94 on the two-column sheet, as its box is laid out).
    QVERIFY(qAbs(f->QRLabel_autor->rect().right() - 1759.5) <= 0.1 + 1e-6);
    QCOMPARE(f->settings().sheet, static_cast<Sheet>(sheet));
}

void tst_SheetLayout::frame() {
    // A4 portrait with 10 mm margins on every side.
    const auto f = form(0);
    const PageSetup &setup = f->QuickReport1.pageSetup();
    QCOMPARE(setup.paperWidth.toTenths(), 2100.0);
    QCOMPARE(setup.paperHeight.toTenths(), 2970.0);
    for (const Length margin :
         {setup.leftMargin, setup.topMargin, setup.rightMargin, setup.bottomMargin})
        QCOMPARE(margin.toTenths(), 100.0);
}

void tst_SheetLayout::layoutMatchesTheRowCycle() {
    // A column the row generator fills but the layout lacks would go unprinted; one more would
    // read past the row.
    for (int sheet = 0; sheet < 4; ++sheet) {
        const SheetDescription &description = sheetDescription(static_cast<Sheet>(sheet));
        // The addresses are compared, not the values: the description has to refer to the very
        // constants the generator uses, so that a change to them can't leave a differing copy
        // behind.
        QCOMPARE(&description.cycle, &sheetConstants(static_cast<Sheet>(sheet)));
        QCOMPARE(int(description.detail.columns.size()), description.cycle.columns);
    }
}

void tst_SheetLayout::namedMembers() {
    // Each sheet bears the controls of its names.
    const SheetForm one(settingsOf(Sheet::Informe1));
    QCOMPARE(one.settings().sheet, Sheet::Informe1);
    // The member and the lookup by name must lead to the same object, or a text set through one
    // would not show through the other.
    QCOMPARE(one.QRMemo_soluciones,
             one.QuickReport1.findControl(QStringLiteral("QRMemo_soluciones")));

    const SheetForm zero(settingsOf(Sheet::Informe0));
    const SheetForm two(settingsOf(Sheet::Informe2));
    for (const SheetForm *f : std::initializer_list<const SheetForm *>{&zero, &one, &two}) {
        const Names names{
            {"QRLabel_c1_dividendo", Kind::Label},
            {"QRLabel_c2_dividendo", Kind::Label},
            {"QRLabel_c3_dividendo", Kind::Label},
            {"QRLabel_c1_divisor", Kind::Label},
            {"QRLabel_c2_divisor", Kind::Label},
            {"QRLabel_c3_divisor", Kind::Label},
            {"QRShape1", Kind::Shape},
            {"QRShape2", Kind::Shape},
            {"QRShape3", Kind::Shape},
            {"QRShape4", Kind::Shape},
            {"QRShape5", Kind::Shape},
            {"QRShape6", Kind::Shape},
        };
        compareNames(*f, names);
    }

    // Checked apart because it has no third column: the c3 labels, QRShape3 and QRShape6 are left
    // out of its list.
    const SheetForm three(settingsOf(Sheet::Informe3));
    const Names twoColumn{
        {"QRLabel_c1_dividendo", Kind::Label},
        {"QRLabel_c2_dividendo", Kind::Label},
        {"QRLabel_c1_divisor", Kind::Label},
        {"QRLabel_c2_divisor", Kind::Label},
        {"QRShape1", Kind::Shape},
        {"QRShape2", Kind::Shape},
        {"QRShape4", Kind::Shape},
        {"QRShape5", Kind::Shape},
    };
    compareNames(three, twoColumn);
}

QTEST_MAIN(tst_SheetLayout)
#include "tst_sheetlayout.moc"
