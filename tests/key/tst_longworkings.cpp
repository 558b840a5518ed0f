#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/DivisionChoices.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "sheets/SheetJob.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::DivisionChoices)

namespace {

// Where a text item leaves ink on the page: its glyphs' own bounds, the text set at the box's
// alignment with its baseline where the renderer puts it.
QRectF ink(const PageItem &item) {
    constexpr int kPixels = 2048;
    QFont font = Fonts::font(item.font);
    font.setPixelSize(kPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF glyphs = QFontMetricsF(font).tightBoundingRect(item.text());
    const double em = Length::pt(item.font.pointSize).toTenths();
    const double width = TextMetrics::advance(item.font, item.text()) * em;
    double left = item.rect.left();
    if (item.alignment == HAlign::Right)
        left = item.rect.right() - width;
    else if (item.alignment == HAlign::Center)
        left = item.rect.center().x() - width / 2;
    const double ascent = Fonts::layoutAscent(item.font.family.name());
    const double baseline = item.rect.top() + (ascent > 0 ? ascent : TextMetrics::kAscent) * em;
    const double scale = em / kPixels;
    return QRectF(left + glyphs.left() * scale, baseline + glyphs.top() * scale,
                  glyphs.width() * scale, glyphs.height() * scale);
}

QString described(const PageItem &item) {
    return item.kind == ItemKind::Rect ? QStringLiteral("a rule")
                                       : QStringLiteral("«%1»").arg(item.text());
}

} // namespace

// Keys of long decimal workings, a decimal divisor rewritten above them and decimals taken in
// the quotient: every block keeps to its place, nothing drawn over anything else, each prueba
// whole on one line under its working, at the key's smallest size or larger.
class tst_LongWorkings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }

    void nothingOverAnything_data() {
        QTest::addColumn<DivisionChoices>("choices");
        DivisionChoices small{0, {}, {4, 4}, Restos::Exactas, false, 0, 1, 0};
        small.divisores = {{2, 9}}; // 0,2-0,9
        QTest::newRow("0,2-0,9, 4 figures, exact") << small;
        QTest::newRow("1 figure, 2 figures, thousandths")
            << DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, false, 0, 0, 3};
        QTest::newRow("1 figure, 3 figures, hundredths")
            << DivisionChoices{1, {}, {3, 3}, Restos::Mezcladas, false, 0, 0, 2};
        QTest::newRow("both decimal, thousandths")
            << DivisionChoices{1, {}, {2, 3}, Restos::Mezcladas, false, 2, 1, 3};
        QTest::newRow("2 figures by 2 decimals")
            << DivisionChoices{2, {}, {3, 4}, Restos::ConResto, false, 1, 2, 2};
        QTest::newRow("5 figures, tenths, zeros")
            << DivisionChoices{1, {}, {5, 5}, Restos::Mezcladas, true, 0, 0, 1};
        DivisionChoices bigger{0, {{8, 8}}, {1, 1}, Restos::Mezcladas, false, 0, 0, 3};
        QTest::newRow("dividends smaller than 8, thousandths") << bigger;
        QTest::newRow("6 figures by 3, a decimal divisor")
            << DivisionChoices{3, {}, {6, 6}, Restos::Mezcladas, false, 0, 1, 1};
    }

    void nothingOverAnything() {
        QFETCH(DivisionChoices, choices);
        QVERIFY(limitsBroken(choices).empty());
        const QRegularExpression prueba(
            QStringLiteral("^Prueba: [\\d,]+ × [\\d,]+ \\+ [\\d,]+ = [\\d,]+$"));
        const DesignedDraw draw(choices);
        QVERIFY(draw.possible());
        const double top = KeyCells(designedSheet(draw)).cell(0, 0).top();
        for (std::uint32_t serie = 1; serie <= 12; ++serie) {
            const Document sheets =
                SheetJob(WorksheetRequest{std::string(kDesignedKind), {2}, serie, choices})
                    .generate(serie);
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                QString error;
                const std::optional<Document> key = AnswerKey::of(sheets, style, &error);
                QVERIFY2(key, qPrintable(error));
                // A sheet's problems may take more than a page, each page as many.
                QCOMPARE(key->pages.size() % sheets.pages.size(), 0);
                for (qsizetype p = 0; p < key->pages.size(); ++p) {
                    QList<const PageItem *> texts;
                    QList<const PageItem *> rules;
                    for (const PageItem &item : key->pages[p].items) {
                        if (item.rect.top() < top)
                            continue; // the heading
                        if (item.kind == ItemKind::Rect) {
                            rules.append(&item);
                            continue;
                        }
                        texts.append(&item);
                        const QString where = QStringLiteral("serie %1, page %2, «%3», %4 pt")
                                                  .arg(serie)
                                                  .arg(p + 1)
                                                  .arg(item.text())
                                                  .arg(item.font.pointSize);
                        QVERIFY2(item.font.pointSize >= AnswerKey::kMinPoints, qPrintable(where));
                        if (item.text().contains(QStringLiteral("Prueba")))
                            QVERIFY2(prueba.match(item.text()).hasMatch(), qPrintable(where));
                    }
                    for (qsizetype i = 0; i < texts.size(); ++i) {
                        const QRectF mine = ink(*texts[i]);
                        auto over = [&](const PageItem &other) {
                            return QStringLiteral("serie %1, page %2: %3 over %4")
                                .arg(serie)
                                .arg(p + 1)
                                .arg(described(*texts[i]), described(other));
                        };
                        for (qsizetype j = i + 1; j < texts.size(); ++j)
                            QVERIFY2(!mine.intersects(ink(*texts[j])), qPrintable(over(*texts[j])));
                        for (const PageItem *rule : rules)
                            QVERIFY2(!mine.intersects(rule->rect), qPrintable(over(*rule)));
                    }
                    // Each prueba under its own working: as many as the problems, one a line.
                    qsizetype pruebas = 0;
                    for (const PageItem *item : texts)
                        pruebas += item->text().startsWith(QStringLiteral("Prueba:"));
                    qsizetype brackets = 0;
                    for (const PageItem *rule : rules)
                        brackets += rule->rect.height() > rule->rect.width();
                    QCOMPARE(pruebas, brackets);
                }
            }
        }
    }
};

QTEST_MAIN(tst_LongWorkings)

#include "tst_longworkings.moc"
