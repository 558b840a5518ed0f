/*
 * Checks how the hand-drawn widgets look and move by grabbing them into images and reading single
 * pixels, or by counting the pixels near a given colour. The buttons, side labels and animated
 * pictures come from the program's own forms, which one fixture holds for the whole run; only the
 * label direction test builds a widget itself. Because the forms are shared, the button and
 * animation tests undo each state they set before going on, so that later rows start from a widget
 * at rest.
 */
#include "tests/ui/UiTestSupport.h"
#include "ui/AnimatedPicture.h"
#include "ui/Forms.h"
#include "ui/GradientButton.h"
#include "ui/TForm_impresion.h"
#include "ui/TForm_paginas.h"
#include "ui/VerticalLabel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>

using namespace cuentas;
using namespace cuentas::testing;

namespace {

// QColor built from a pixel value ignores the alpha byte and counts as opaque, so the result
// compares equal to plain RGB constants.
QColor at(const QImage &image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// Looks through the top-level windows by object name, so the forms must exist before the call. The
// result is null when either the window or the button in it is not found, and the caller has to
// check it.
GradientButton *button(const QString &window, const QString &name) {
    for (QWidget *form : QApplication::topLevelWidgets()) {
        if (form->objectName() == window)
            return form->findChild<GradientButton *>(name);
    }
    return nullptr;
}

// How much ink of a colour near `colour` lies in the upper and the lower half of an image.
std::pair<int, int> inkByHalf(const QImage &image, const QColor &colour) {
    int upper = 0, lower = 0;
    // The two outermost pixels on every side are left out, because borders and light edges lie
    // there and would be counted as ink. Row height / 2 belongs to the lower half: at height 221,
    // rows 2 to 109 are upper and 110 to 218 lower.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = at(image, x, y);
            // The distance is the sum of the three channel differences, which lets smoothed letter
            // edges count too. For white, a grey of 220 gives 3 * 35 = 105 and counts, while 215
            // gives exactly 120 and does not.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                120)
                (y < image.height() / 2 ? upper : lower) += 1;
        }
    return {upper, lower};
}

} // namespace

class TestUiWidgets : public QObject {
    Q_OBJECT
private slots:
    // Built once, not per row, so whatever a test leaves behind on a form is still there for the
    // next one.
    void initTestCase() { m_fixture = std::make_unique<FormsFixture>(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void gradientButtonColours_data();
    void gradientButtonColours();
    void verticalLabelDirection_data();
    void verticalLabelDirection();
    void sideLabelsLook();
    void animationsLoop_data();
    void animationsLoop();

private:
    std::unique_ptr<FormsFixture> m_fixture;
};

void TestUiWidgets::gradientButtonColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("text");

    const QColor green(0, 198, 99), blue(91, 173, 255), orange(255, 182, 108);
    const QString menu = QStringLiteral("Form_impresion");
    for (const char *name : {"xpButton1", "AdvToolButton1", "AdvToolButton2"})
        QTest::newRow(name) << menu << QString::fromLatin1(name) << green << QColor(Qt::black)
                            << QColor(Qt::black);
    for (const char *name : {"AdvToolButton3", "AdvToolButton5", "AdvToolButton4"})
        QTest::newRow(name) << menu << QString::fromLatin1(name) << blue << QColor(Qt::black)
                            << QColor(Qt::black);
    for (const char *name : {"AdvToolButton6", "AdvToolButton7"})
        QTest::newRow(name) << menu << QString::fromLatin1(name) << orange << QColor(Qt::black)
                            << QColor(Qt::black);
    // The two dialog buttons have borders of their own colour, and this one a red caption as well,
    // so these rows show that border and text are set apart from the face colour.
    QTest::newRow("dialog Cancelar")
        << QStringLiteral("Form_paginas") << QStringLiteral("xpButton2") << green
        << QColor(255, 138, 138) << QColor(255, 0, 0);
    QTest::newRow("dialog Ver - Imprimir")
        << QStringLiteral("Form_paginas") << QStringLiteral("xpButton1") << green
        << QColor(0, 128, 255) << QColor(Qt::black);
}

void TestUiWidgets::gradientButtonColours() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(QColor, border);
    QFETCH(QColor, text);
    GradientButton *b = button(window, name);
    QVERIFY(b);
    // Heights are read from the widget, so the sample points follow its real size: row 1 is the
    // first inside the border and h - 2 the last.
    const int h = b->height();
    const QColor white(Qt::white);

    // At rest: white at the top to the row colour at the bottom, in 16 bands; left of the caption.
    const QImage rest = b->grab().toImage();
    QCOMPARE(at(rest, 4, 1), white);
    QCOMPARE(at(rest, 4, h - 2), colour);
    QSet<QRgb> bands;
    for (int y = 1; y < h - 1; ++y)
        bands.insert(rest.pixel(4, y));
    // The set keeps one entry per distinct colour in the column, so a smooth gradient would give
    // more than kBands and a flat face just one. Rows 0 and h - 1 are border and stay out of the
    // count.
    QCOMPARE(bands.size(), GradientButton::kBands);
    for (const QPoint &edge :
         {QPoint(0, h / 2), QPoint(b->width() - 1, h / 2), QPoint(4, 0), QPoint(4, h - 1)})
        QCOMPARE(at(rest, edge.x(), edge.y()), border);
    // The caption's ink at rest is kept, as the disabled button is measured against it further
    // down.
    const auto [upper, lower] = inkByHalf(rest, text);
    QVERIFY2(upper + lower > 20, "caption drawn in its colour");

    // Under the mouse: the reverse.
    b->setAttribute(Qt::WA_UnderMouse, true);
    // The attribute alone stands for the mouse, so no real pointer has to be moved. It is cleared
    // right after the grab, or the later states would be drawn as hovered too.
    const QImage hover = b->grab().toImage();
    b->setAttribute(Qt::WA_UnderMouse, false);
    QCOMPARE(at(hover, 4, 1), colour);
    QCOMPARE(at(hover, 4, h - 2), white);
    QCOMPARE(at(hover, 0, h / 2), border);

    // Pressed: flat.
    b->setDown(true);
    // setDown() changes the look without emitting pressed() or clicked(), so the button's command
    // does not run here.
    const QImage pressed = b->grab().toImage();
    b->setDown(false);
    for (int y : {1, h / 2, h - 2})
        QCOMPARE(at(pressed, 4, y), GradientButton::kPressed);
    QCOMPARE(at(pressed, 0, h / 2), border);

    // Disabled: flat grey, its caption and border grey, whatever its colours.
    b->setEnabled(false);
    const QImage disabled = b->grab().toImage();
    b->setEnabled(true);
    for (int y : {1, h / 2, h - 2})
        QCOMPARE(at(disabled, 4, y), GradientButton::kDisabledFace);
    QCOMPARE(at(disabled, 0, h / 2), GradientButton::kDisabledInk);
    const auto [greyUpper, greyLower] = inkByHalf(disabled, GradientButton::kDisabledInk);
    QVERIFY2(greyUpper + greyLower > 20, "caption drawn grey");
    // Only a drop is asked for, not zero, since pixels of the grey caption or its edges may still
    // lie within the colour tolerance.
    const auto [inkUpper, inkLower] = inkByHalf(disabled, text);
    QVERIFY(inkUpper + inkLower < upper + lower);

    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    QVERIFY(b->toolTip().isEmpty());
    // The accessible name is the caption without its mnemonic mark: "&Abc" has to be given as
    // "Abc".
    QCOMPARE(b->accessibleName(), QString(b->text()).remove(u'&'));
}

void TestUiWidgets::verticalLabelDirection_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("startsAtBottom");
    // The enum goes through the table as an int and is cast back in the test, which spares it a
    // metatype declaration.
    QTest::newRow("90 degrees") << int(VerticalLabel::Direction::BottomToTop) << true;
    QTest::newRow("270 degrees") << int(VerticalLabel::Direction::TopToBottom) << false;
}

// The heavy end of "WWWWW....." is where the text starts.
void TestUiWidgets::verticalLabelDirection() {
    QFETCH(int, direction);
    QFETCH(bool, startsAtBottom);
    VerticalLabel label(QStringLiteral("probe"), QStringLiteral("WWW.........."),
                        VerticalLabel::Direction(direction), nullptr);
    label.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    // Long and narrow, so that the text runs along the height and its two ends fall into different
    // halves.
    label.resize(20, 221);
    const QImage image = label.grab().toImage();
    const auto [upper, lower] = inkByHalf(image, Qt::white);
    // W covers many more pixels than a full stop, so the half with the three letters must hold
    // over twice the ink of the other. With 100 pixels below, up to 49 above still pass for text
    // that starts at the bottom.
    QVERIFY2(startsAtBottom ? lower > 2 * upper : upper > 2 * lower,
             qPrintable(QStringLiteral("ink above %1, below %2").arg(upper).arg(lower)));
}

void TestUiWidgets::sideLabelsLook() {
    for (VerticalLabel *label :
         {m_fixture->impresion()->LMDLabel1, m_fixture->impresion()->LMDLabel2}) {
        const QImage image = label->grab().toImage();
        // Samples at row 100 and column 10 stay clear of the corners, where two edges meet and the
        // colour would depend on which is drawn last.
        QCOMPARE(at(image, 0, 100), QColor(Qt::black));  // border
        QCOMPARE(at(image, 1, 100), QColor(Qt::white));  // light edge, left
        QCOMPARE(at(image, 10, 1), QColor(Qt::white));   // light edge, top
        QCOMPARE(at(image, 18, 100), QColor(Qt::black)); // shadow edge, right
        QCOMPARE(at(image, 10, 5), QColor(Qt::black));   // background
        const auto [upper, lower] = inkByHalf(image, Qt::white);
        QVERIFY(upper + lower > 100);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->font().pointSize(), 12);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(m_fixture->impresion()->LMDLabel1->text(), QStringLiteral("velarmo"));
    QCOMPARE(m_fixture->impresion()->LMDLabel1->direction(), VerticalLabel::Direction::BottomToTop);
    QCOMPARE(m_fixture->impresion()->LMDLabel2->text(), QStringLiteral("Más información..."));
    QCOMPARE(m_fixture->impresion()->LMDLabel2->direction(), VerticalLabel::Direction::TopToBottom);
}

void TestUiWidgets::animationsLoop_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("frames");
    // The sizes are those of one frame, not of the whole picture strip.
    QTest::newRow("child at the computer") << QStringLiteral("AdvPicture1") << QSize(107, 98) << 3;
    QTest::newRow("bird in a cage") << QStringLiteral("AdvPicture2") << QSize(77, 105) << 8;
}

void TestUiWidgets::animationsLoop() {
    QFETCH(QString, name);
    QFETCH(QSize, frameSize);
    QFETCH(int, frames);
    auto *picture = m_fixture->impresion()->findChild<AnimatedPicture *>(name);
    QVERIFY(picture);
    QCOMPARE(picture->frameSize(), frameSize);
    QCOMPARE(picture->frameCount(), frames);

    m_fixture->impresion()->show();
    // The animation is looked at only once the window is really on screen, as it runs while shown
    // and stops when hidden.
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->impresion()));
    QVERIFY(picture->isRunning());
    // Every frame comes round, then the first again.
    QSet<int> seen;
    // The condition is tried again and again while events are handled, and each try adds the
    // current frame to the set; adding one twice changes nothing. The extra parentheses keep the
    // macro from taking the comma as an argument separator.
    QTRY_VERIFY_WITH_TIMEOUT((seen.insert(picture->currentFrame()), seen.size() == frames), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(picture->currentFrame(), 0, 3000);
    m_fixture->impresion()->hide();
    // A stopped animation also keeps currentFrame() steady, so the frame cut from the strip below
    // and the one grabbed are the same.
    QVERIFY(!picture->isRunning());

    // The frame at its own size at the box's top-left corner, cut off at the box's edges, over
    // what lies beneath (grab() gives the inherited background colour there).
    const QImage strip(QStringLiteral(":/pictures/%1")
                           .arg(name == QStringLiteral("AdvPicture1")
                                    ? QStringLiteral("nino.png")
                                    : QStringLiteral("pajaro.png")));
    // Frames lie side by side in the strip, so frame 2 of a picture 107 wide starts at x = 214.
    const QImage frame =
        strip.copy(QRect(QPoint(picture->currentFrame() * frameSize.width(), 0), frameSize));
    QImage expected(picture->size(), QImage::Format_RGB32);
    // Filled first, because transparent parts of the frame and any room beside it must show the
    // background.
    expected.fill(picture->palette().color(picture->backgroundRole()));
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), frame);
    }
    // Both images need the same pixel format, or they could differ although they look alike.
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, expected);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
CUENTAS_UI_TEST_MAIN(TestUiWidgets)
#include "tst_uiwidgets.moc"
