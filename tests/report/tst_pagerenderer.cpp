#include "report/Fonts.h"
#include "report/Length.h"
#include "report/PageRenderer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace cuentas;

namespace {

// A page rendered at one pixel per tenth of a millimetre: pixel (x, y) is the point (x, y) of the
// page. dpi only sets what the image reports as its resolution.
QImage render(const Page &page, int dpi = 96, QSize size = QSize(2100, 2970)) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::drawPage(painter, page, QSizeF(2100, 2970), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The rows and columns with ink inside region.
QRect inkBounds(const QImage &image, const QRect &region) {
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

PageItem textItem(ItemKind kind, const QRectF &rect, const QString &text, const FontSpec &font) {
    PageItem item;
    item.kind = kind;
    item.rect = rect;
    item.lines = text.split(QLatin1Char('\n'));
    item.font = font;
    return item;
}

PageItem rectItem(const QRectF &rect, const QColor &pen, const QColor &brush) {
    PageItem item;
    item.kind = ItemKind::Rect;
    item.rect = rect;
    item.pen = pen;
    item.brush = brush;
    return item;
}

} // namespace

class tst_PageRenderer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }
    void builtInFonts();
    void fontFamilies_data();
    void fontFamilies();
    void filledRectangle();
    void outlineIsOneDevicePixel();
    void textSizeIsPhysical_data();
    void textSizeIsPhysical();
    void rightAlignedTextEndsAtTheBox();
    void memoWrapsAndIsClipped();
    void opaqueBackground();
};

void tst_PageRenderer::builtInFonts() {
    // The faces travel inside the program, with their copyright notices.
    for (const char *name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "Andika-Regular.ttf", "Andika-Bold.ttf"}) {
        const QString resource = QStringLiteral(":/fonts/") + QLatin1String(name);
        QVERIFY2(QFile::exists(resource), name);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(resource));
        QVERIFY2(!families.isEmpty(), name);
    }
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/fonts-liberation2-copyright.txt")));
    QVERIFY(QFile::exists(QStringLiteral(":/fonts/fonts-sil-andika-copyright.txt")));
}

void tst_PageRenderer::fontFamilies_data() {
    QTest::addColumn<QString>("laidOut");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    QTest::newRow("MS Sans Serif")
        << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
    QTest::newRow("Trazolin") << QStringLiteral("Trazolin") << QStringLiteral("Andika");
}

void tst_PageRenderer::fontFamilies() {
    QFETCH(QString, laidOut);
    QFETCH(QString, drawn);
    if (laidOut == QLatin1String("Trazolin") && Fonts::family(laidOut) == laidOut)
        QSKIP("Trazolin is installed here");
    QCOMPARE(Fonts::family(laidOut), drawn);
    const QFontInfo info(Fonts::font(FontSpec{laidOut, 22, true}));
    QCOMPARE(info.family(), drawn);
    QVERIFY(info.bold());
    QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(),
             QStringLiteral("liberation sans"));
}

void tst_PageRenderer::filledRectangle() {
    // A bracket line of the sheets: 0.53 mm wide, 8.73 mm high.
    Page page;
    page.items.append(rectItem(QRectF(364.6, 301, 5.3, 87.3), Qt::black, Qt::black));
    const QImage image = render(page);
    // Within a pixel of 364.6 to 369.9 across and 301 to 388.3 down.
    const QRect ink = inkBounds(image, QRect(300, 250, 150, 200));
    QVERIFY(qAbs(ink.left() - 364.6) <= 1 && qAbs(ink.right() + 1 - 369.9) <= 1);
    QVERIFY(qAbs(ink.top() - 301) <= 1 && qAbs(ink.bottom() + 1 - 388.3) <= 1);
    QVERIFY(isInk(image.pixel(367, 340)));
}

void tst_PageRenderer::outlineIsOneDevicePixel() {
    // At a fifth of a pixel per tenth the outline stays one pixel wide, the inside white.
    Page page;
    page.items.append(rectItem(QRectF(500, 500, 500, 500), Qt::black, Qt::white));
    const QImage image = render(page, 96, QSize(420, 594));
    QVERIFY(isInk(image.pixel(100, 150)));
    QVERIFY(!isInk(image.pixel(99, 150)));
    QVERIFY(!isInk(image.pixel(102, 150)));
    QVERIFY(!isInk(image.pixel(150, 150)));
    QVERIFY(isInk(image.pixel(150, 100)));
}

void tst_PageRenderer::textSizeIsPhysical_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("screen") << 96;
    QTest::newRow("high-dpi screen") << 192;
    QTest::newRow("printer") << 600;
}

void tst_PageRenderer::textSizeIsPhysical() {
    // The same page at the same scale must show the same ink, whatever resolution the device
    // reports: a 22 pt digit is 22 pt on paper.
    QFETCH(int, dpi);
    const FontSpec laidOut{QStringLiteral("Arial"), 22, true};
    Page page;
    page.items.append(
        textItem(ItemKind::Text, QRectF(200, 200, 400, 100), QStringLiteral("8"), laidOut));
    const QRect ink = inkBounds(render(page, dpi), QRect(150, 150, 500, 200));

    // The digit's height in the font's own design, scaled to 22 pt = 77.6 tenths.
    QFont reference = Fonts::font(laidOut);
    reference.setPixelSize(1000);
    reference.setHintingPreference(QFont::PreferNoHinting);
    const double digit = QFontMetricsF(reference).tightBoundingRect(QStringLiteral("8")).height();
    const double expected = digit / 1000 * Length::pt(22).toTenths();
    QVERIFY2(qAbs(ink.height() - expected) <= 2,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(ink.height()).arg(expected)));
    QCOMPARE(ink.left() >= 200, true);
}

void tst_PageRenderer::rightAlignedTextEndsAtTheBox() {
    Page page;
    PageItem item =
        textItem(ItemKind::Text, QRectF(121.2, 192.6, 1738.3, 45), QStringLiteral("velarmo"),
                 FontSpec{QStringLiteral("Arial"), 9, false});
    item.alignment = HAlign::Right;
    page.items.append(item);
    const QRect ink = inkBounds(render(page), QRect(100, 180, 1800, 80));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.right() - 1859.5) <= 3, qPrintable(QString::number(ink.right())));
}

void tst_PageRenderer::memoWrapsAndIsClipped() {
    // Ten lines' worth of text in a box of three: it wraps, and nothing shows below the box.
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral(" ~ 136(23)  4(0) ");
    const QRectF box(126.5, 2746.5, 1838.9, 127);
    Page page;
    page.items.append(
        textItem(ItemKind::Memo, box, text, FontSpec{QStringLiteral("Arial"), 10, false}));
    const QImage image = render(page);
    const QRect ink = inkBounds(image, QRect(100, 2700, 1900, 269));
    QVERIFY(ink.top() >= 2746);
    QVERIFY2(ink.bottom() <= 2874, qPrintable(QString::number(ink.bottom())));
    QVERIFY(ink.right() <= 1966);
    // Ink on the third line: the text wrapped rather than running off to the right.
    QVERIFY(!inkBounds(image, QRect(130, 2830, 1830, 40)).isEmpty());
}

void tst_PageRenderer::opaqueBackground() {
    Page page;
    page.items.append(rectItem(QRectF(0, 0, 500, 500), Qt::black, Qt::black));
    PageItem label = textItem(ItemKind::Text, QRectF(100, 100, 200, 100), QString(),
                              FontSpec{QStringLiteral("Arial"), 10, false});
    label.opaque = true;
    page.items.append(label);
    PageItem transparent = label;
    transparent.rect = QRectF(100, 300, 200, 100);
    transparent.opaque = false;
    page.items.append(transparent);
    const QImage image = render(page);
    QCOMPARE(QColor(image.pixel(200, 150)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(200, 350)), QColor(Qt::black));
}

QTEST_MAIN(tst_PageRenderer)
#include "tst_pagerenderer.moc"
