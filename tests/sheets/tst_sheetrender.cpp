/*
 * Paints a generated page into an image and looks at the pixels, to show that the bracket lines
 * really come out black, stay clear of the divisors and vanish with a blank row. The image has one
 * pixel for each tenth of a millimetre, so layout numbers serve as pixel positions once the margin
 * and the bands above are added. firstPage makes the picture, brackets gives the expected lines,
 * and isBlack and inkIn judge single points and whole areas.
 */
#include "core/Draws.h"
#include "core/SheetSettings.h"
#include "core/WorksheetKinds.h"
#include "report/PageRenderer.h"
#include "sheets/SheetForm.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace cuentas;

namespace {

// Page 1 drawn at one pixel per tenth of a millimetre, so pixel (x, y) is page point (x, y).
QImage firstPage(const char *kindId, int largo) {
    const SheetSettings settings = sheetSettings(
        {.kind = kindId, .page = {.n_paginas = 1, .largo_zona = largo}, .semilla = {}});
    // The fixed seed gives the same problems on each run, so a failure can be repeated.
    const Document document = createSheetForm(settings)->generate(7);

    QImage image(2100, 2970, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without this the checks for white would mean
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::drawPage(painter, document.pages.at(0), document.paper, QRectF(0, 0, 2100, 2970));
    return image;
}

bool isBlack(QRgb pixel) {
    return qGray(pixel) < 64;
}

// Counts anything darker than light grey, so the soft edges of letters count as well. The area is
// widened to whole pixels and must lie inside the image.
int inkIn(const QImage &image, const QRectF &area) {
    int ink = 0;
    const QRect r = area.toAlignedRect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 200;
    }
    return ink;
}

// Tenths of a millimetre from the band's corner, each column's upright followed by its horizontal
// line. The test relies on that order: odd indexes are the horizontal lines and index 0 is the
// first upright.
QList<QRectF> brackets(Sheet sheet) {
    if (sheet == Sheet::Informe3)
        return {{455.1, 45, 5.3, 87.3},
                {455.1, 127, 264.6, 5.3},
                {1328.2, 45, 5.3, 87.3},
                {1328.2, 127, 317.5, 5.3}};
    const double middle = sheet == Sheet::Informe2 ? 211.7 : 172;
    return {{264.6, 45, 5.3, 87.3},    {264.6, 127, 172, 5.3},  {886.4, 45, 5.3, 87.3},
            {886.4, 127, middle, 5.3}, {1494.9, 45, 5.3, 87.3}, {1494.9, 127, 172, 5.3}};
}

} // namespace

class tst_SheetRender : public QObject {
    Q_OBJECT

private slots:
    void bracketLines_data();
    void bracketLines();
};

void tst_SheetRender::bracketLines_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("largo");
    QTest::addColumn<int>("filled");
    QTest::newRow("one digit") << QStringLiteral("1-cifra") << 2970 << 5;
    QTest::newRow("one digit, fifth row blank") << QStringLiteral("1-cifra") << 2500 << 4;
    QTest::newRow("two digits") << QStringLiteral("2-cifras") << 2970 << 5;
    QTest::newRow("two-column, fourth row blank") << QStringLiteral("3-cifras") << 2000 << 3;
}

void tst_SheetRender::bracketLines() {
    QFETCH(QString, kind);
    QFETCH(int, largo);
    QFETCH(int, filled);

    const Sheet sheet = findWorksheetKind(qPrintable(kind))->sheet;
    const double band = sheet == Sheet::Informe3 ? 582 : 508;
    const int rows = sheet == Sheet::Informe3 ? 4 : 5;
    const QImage image = firstPage(qPrintable(kind), largo);

    for (int k = 0; k < rows; ++k) {
        // The left margin is 100, and the first band begins at 256. The third row of a
        // three-column sheet starts at 256 + 2 * 508 = 1272.
        const QPointF origin(100, 256 + k * band);
        if (k < filled) {
            // Black across each line's whole box, white just outside its far ends.
            for (const QRectF &line : brackets(sheet)) {
                const QRectF box = line.translated(origin);
                const QRectF inner = box.adjusted(1.5, 1.5, -1.5, -1.5);
                for (const QPointF &p : {inner.topLeft(), inner.bottomRight(), inner.center()})
                    QVERIFY2(
                        isBlack(image.pixel(p.toPoint())),
                        qPrintable(QStringLiteral("row %1 at %2,%3").arg(k).arg(p.x()).arg(p.y())));
            }
            // The divisors sit above their lines, clear of them.
            for (int i = 1; i < brackets(sheet).size(); i += 2) {
                const QRectF line = brackets(sheet)[i].translated(origin);
                // Starts 8 to the right to get past the upright, which is 5.3 thick, and ends 1
                // above the line, so neither bracket line is counted as ink of the divisor.
                const QRectF gap(line.left() + 8, line.top() - 10, line.width() - 8, 9);
                QVERIFY2(inkIn(image, gap) == 0,
                         qPrintable(QStringLiteral("row %1 line %2").arg(k).arg(i)));
            }
            const QRectF vertical = brackets(sheet)[0].translated(origin);
            QVERIFY(!isBlack(
                image.pixel(QPoint(int(vertical.left() - 4), int(vertical.center().y())))));
            QVERIFY(
                !isBlack(image.pixel(QPoint(int(vertical.center().x()), int(vertical.top() - 4)))));
        } else {
            // Nothing at all between the band's top and its memo: no numbers, no brackets.
            QCOMPARE(inkIn(image, QRectF(origin, QSizeF(1899, 300))), 0);
        }
    }
    // The solutions line at the foot of the last row, blank or not.
    const double memoTop = sheet == Sheet::Informe3 ? 426 : 362.5;
    // For a three-column sheet the area starts at 256 + 4 * 508 + 362.5 = 2650.5. Asking for more
    // than 100 dark pixels makes sure there is text and not just a speck.
    QVERIFY(inkIn(image, QRectF(126.5, 256 + (rows - 1) * band + memoTop, 1838.9, 127)) > 100);
}

QTEST_MAIN(tst_SheetRender)
#include "tst_sheetrender.moc"
