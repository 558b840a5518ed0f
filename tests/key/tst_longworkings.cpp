/*
 * Lays out worked divisions and checks their geometry from the page items alone, without drawing a
 * page. One test builds whole keys from many kinds of choices, in both division forms and both
 * styles, and looks for ink that meets other ink or a rule, for type that is too small and for a
 * prueba missing from a working. The other lays out single divisions in the casita and checks the
 * quotient, roof, remainder and divisor against each other. ink() serves the first test, turning a
 * text item into the rectangle its glyphs cover; positions are in tenths of a millimetre.
 */
#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/DivisionChoices.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "key/WorkedDivisionLayout.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "sheets/SheetJob.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace cuentas;

// The test tables hold these types as columns, and Qt Test stores column values through the
// meta-type system.
Q_DECLARE_METATYPE(std::optional<cuentas::DivisionChoices>)
Q_DECLARE_METATYPE(cuentas::DivisionForm)
Q_DECLARE_METATYPE(cuentas::Problem)

namespace {

// Where a text item leaves ink on the page: its glyphs' own bounds, the text set at the box's
// alignment with its baseline where the renderer puts it.
QRectF ink(const PageItem &item) {
    // Glyphs are measured at a large pixel size without hinting and scaled down afterwards, so
    // that rounding to whole pixels hardly shows. At 12 pt the em is about 42.3 tenths of a
    // millimetre, so one measured pixel counts for about 0.02.
    constexpr int kPixels = 2048;
    QFont font = Fonts::font(item.font);
    font.setPixelSize(kPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF glyphs = QFontMetricsF(font).tightBoundingRect(item.text());
    const double em = Length::pt(item.font.pointSize).toTenths();
    // Alignment goes by the advance width, which includes the space at the sides of the glyphs;
    // the ink is then placed from that left edge by glyphs.left().
    const double width = TextMetrics::advance(item.font, item.text()) * em;
    double left = item.rect.left();
    if (item.alignment == HAlign::Right)
        left = item.rect.right() - width;
    else if (item.alignment == HAlign::Center)
        left = item.rect.center().x() - width / 2;
    // A font family without a positive layout ascent falls back on the ascent of TextMetrics. Both
    // are fractions of the em, hence the multiplication below.
    const double ascent = Fonts::layoutAscent(item.font.family.name());
    const double baseline = item.rect.top() + (ascent > 0 ? ascent : TextMetrics::kAscent) * em;
    const double scale = em / kPixels;
    // The bounds are relative to the baseline, with y growing downwards: glyphs.top() is negative
    // for ink above it, so adding it moves the rectangle up.
    return QRectF(left + glyphs.left() * scale, baseline + glyphs.top() * scale,
                  glyphs.width() * scale, glyphs.height() * scale);
}

QString described(const PageItem &item) {
    return item.kind == ItemKind::Rect ? QStringLiteral("a rule")
                                       : QStringLiteral("«%1»").arg(item.text());
}

} // namespace

// Keys of long decimal workings, a decimal divisor rewritten above them and decimals taken in
// the quotient, and of every kind, in the caja and in the casita: every block keeps to its
// place, nothing drawn over anything else, each prueba under its working or beside it, at the
// key's smallest size or larger.
class tst_LongWorkings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the test functions, so the fonts are loaded before
    // anything is measured or laid out with them.
    void initTestCase() { Fonts::load(); }

    void nothingOverAnything_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<DivisionChoices>>("choices");
        QTest::addColumn<DivisionForm>("form");
        QList<std::tuple<QString, QString, std::optional<DivisionChoices>>> rows;
        const QString designed =
            QString::fromLatin1(kDesignedKind.data(), qsizetype(kDesignedKind.size()));
        auto row = [&](const char *name, const DivisionChoices &choices) {
            rows.append({QString::fromUtf8(name), designed, choices});
        };
        // The last three numbers are the decimals of the dividend, the divisor and the quotient. A
        // first number of 0 goes with divisors given as ranges instead of by their count of
        // figures.
        DivisionChoices small{0, {}, {4, 4}, Restos::Exactas, false, 0, 1, 0};
        small.divisores = {{2, 9}}; // 0,2-0,9
        row("0,2-0,9, 4 figures, exact", small);
        row("1 figure, 2 figures, thousandths",
            DivisionChoices{1, {}, {2, 2}, Restos::Mezcladas, false, 0, 0, 3});
        row("1 figure, 3 figures, hundredths",
            DivisionChoices{1, {}, {3, 3}, Restos::Mezcladas, false, 0, 0, 2});
        row("both decimal, thousandths",
            DivisionChoices{1, {}, {2, 3}, Restos::Mezcladas, false, 2, 1, 3});
        row("2 figures by 2 decimals",
            DivisionChoices{2, {}, {3, 4}, Restos::ConResto, false, 1, 2, 2});
        row("5 figures, tenths, zeros",
            DivisionChoices{1, {}, {5, 5}, Restos::Mezcladas, true, 0, 0, 1});
        // A dividend of one figure and the divisor 8 give divisions such as 7 : 8 = 0,875, where
        // the quotient starts with 0.
        DivisionChoices bigger{0, {{8, 8}}, {1, 1}, Restos::Mezcladas, false, 0, 0, 3};
        row("dividends smaller than 8, thousandths", bigger);
        row("6 figures by 3, a decimal divisor",
            DivisionChoices{3, {}, {6, 6}, Restos::Mezcladas, false, 0, 1, 1});
        row("9 figures by 5, whole", DivisionChoices{5, {}, {9, 9}, Restos::Mezcladas, true});
        // The fixed kinds, whose short cells may put the prueba beside the working.
        for (const WorksheetKind &kind : worksheetKinds()) {
            const QString id = QString::fromLatin1(kind.id.data(), qsizetype(kind.id.size()));
            // No choices means a fixed kind: the test then takes the sheet from the kind's own
            // entry instead of from a draw.
            rows.append({id, id, std::nullopt});
        }
        // Each row is tested in both forms, with the form in front of the name so that the two can
        // be told apart in the results.
        for (const auto &[name, kind, choices] : rows) {
            QTest::addRow("caja, %s", qPrintable(name)) << kind << choices << DivisionForm::Caja;
            QTest::addRow("casita, %s", qPrintable(name))
                << kind << choices << DivisionForm::Casita;
        }
    }

    void nothingOverAnything() {
        QFETCH(QString, kind);
        QFETCH(std::optional<DivisionChoices>, choices);
        QFETCH(DivisionForm, form);
        // Whole, or beside the working in two or three lines where the cell is short.
        const QRegularExpression prueba(
            QStringLiteral("^(Prueba:)?( ?[\\d,]+ × [\\d,]+ \\+ [\\d,]+)?( ?= [\\d,]+)?$"));
        Sheet sheet = Sheet::Informe0;
        if (choices) {
            // Choices outside the limits, or with no division to draw, stop the row here, before
            // any sheet is generated from them.
            QVERIFY(limitsBroken(*choices).empty());
            const DesignedDraw draw(*choices);
            QVERIFY(draw.possible());
            sheet = designedSheet(draw);
        } else {
            sheet = findWorksheetKind(kind.toStdString())->sheet;
        }
        // The top of the first cell separates the heading from the workings; items that start
        // above it are left out of the checks.
        const double top = KeyCells(sheet).cell(0, 0).top();
        // The same number goes into the request and into generate(), and the failure messages
        // carry it, so a failing sheet can be made again from its message.
        for (std::uint32_t serie = 1; serie <= 12; ++serie) {
            const Document sheets =
                SheetJob(WorksheetRequest{kind.toStdString(), {2}, serie, choices, form})
                    .generate(serie);
            for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                QString error;
                const std::optional<Document> key = AnswerKey::of(sheets, style, &error);
                // With 2 pages of sheets, a key of 2, 4 or 6 pages passes and one of 3 does not.
                QVERIFY2(key, qPrintable(error));
                // A sheet's problems may take more than a page, each page as many.
                QCOMPARE(key->pages.size() % sheets.pages.size(), 0);
                for (qsizetype p = 0; p < key->pages.size(); ++p) {
                    QList<const PageItem *> texts;
                    // Both lists point into the key's own pages, so they must not outlive the key
                    // of this round.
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
                        // Starting at i + 1 tries each pair of texts once and never a text against
                        // itself. Rectangles that only share an edge do not count as intersecting.
                        for (qsizetype j = i + 1; j < texts.size(); ++j)
                            QVERIFY2(!mine.intersects(ink(*texts[j])), qPrintable(over(*texts[j])));
                        // Rules are compared by their boxes as they stand, and only with texts,
                        // not with each other.
                        for (const PageItem *rule : rules)
                            QVERIFY2(!mine.intersects(rule->rect), qPrintable(over(*rule)));
                    }
                    // Each prueba under its own working: as many as the problems, one a line.
                    qsizetype pruebas = 0;
                    // Only the piece that starts with the word is counted, so a prueba broken into
                    // two or three lines still counts as one.
                    for (const PageItem *item : texts)
                        pruebas += item->text().startsWith(QStringLiteral("Prueba:"));
                    qsizetype brackets = 0;
                    // A rule taller than it is wide is taken for the bracket of a working, which
                    // gives the number of workings on the page without asking the series.
                    for (const PageItem *rule : rules)
                        brackets += rule->rect.height() > rule->rect.width();
                    QCOMPARE(pruebas, brackets);
                }
            }
        }
    }

    // In the casita each quotient figure stands over the last figure of the partial dividend it
    // comes from: the last one over the working's last column, where the remainder ends; the
    // quotient above the roof, the roof above the dividend, the divisor left of the bracket.
    void casitaQuotientOverItsColumns_data() {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("cociente");
        // The problem's fields are the dividend and the divisor as whole numbers, then the
        // decimals of the dividend, the divisor and the quotient: {4725, 35, 2, 1, 1} is 47,25 :
        // 3,5 to one decimal.
        QTest::newRow("2749 : 9, a 0 in the middle") << Problem{2749, 9} << QStringLiteral("305");
        QTest::newRow("1200 : 12, zeros at the end") << Problem{1200, 12} << QStringLiteral("100");
        QTest::newRow("7 : 8, smaller, thousandths")
            << Problem{7, 8, 0, 0, 3} << QStringLiteral("0,875");
        QTest::newRow("47,25 : 3,5, worked as 472,5 : 35")
            << Problem{4725, 35, 2, 1, 1} << QStringLiteral("13,5");
        // The quotient is cut, not rounded: 49 : 8 is 6,125 and stays at 6,12, with 0,04 left
        // over.
        QTest::newRow("49 : 8, hundredths") << Problem{49, 8, 0, 0, 2} << QStringLiteral("6,12");
    }

    void casitaQuotientOverItsColumns() {
        QFETCH(Problem, problem);
        QFETCH(QString, cociente);
        // A square cell with room to spare, its bracket at 600 from the left; the divisor is
        // looked for to the left of that.
        const CellPlace place{QRectF(0, 0, 1500, 1500), 600};
        for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
            const QList<PageItem> items =
                WorkedDivisionLayout(problem, style, true, DivisionForm::Casita).items(place, 12);
            // Quotient and remainder are told from the rest of the working by their bold type, and
            // from each other by height: the topmost bold texts are the quotient, the lowest is
            // the remainder.
            QList<const PageItem *> bold;
            const PageItem *roof = nullptr;
            for (const PageItem &item : items) {
                if (item.kind == ItemKind::Text && item.font.bold)
                    bold.append(&item);
                // Of the rules wider than tall the highest is the roof; the lines under the
                // subtractions lie further down.
                if (item.kind == ItemKind::Rect && item.rect.width() > item.rect.height() &&
                    (!roof || item.rect.top() < roof->rect.top()))
                    roof = &item;
            }
            QVERIFY(roof);
            double quotientTop = bold.front()->rect.top();
            for (const PageItem *item : bold)
                quotientTop = std::min(quotientTop, item->rect.top());
            QString quotient;
            double quotientRight = 0;
            const PageItem *remainder = bold.front();
            for (const PageItem *item : bold) {
                if (item->rect.top() > remainder->rect.top())
                    remainder = item;
                // Bold texts within 3 mm of the highest one belong to the quotient. The comma is
                // left out of the right edge, which has to be that of the last figure.
                if (item->rect.top() < quotientTop + 30) {
                    QVERIFY(item->rect.bottom() <= roof->rect.top());
                    if (item->text() != QStringLiteral(","))
                        quotientRight = std::max(quotientRight, item->rect.right());
                }
            }
            for (const PageItem *item : bold) {
                // Commas set as items of their own are skipped and one is put back before each
                // later piece, so "13" and "5" read 13,5. A whole quotient such as 305 therefore
                // has to be a single item.
                if (item->rect.top() < quotientTop + 30 && item->text() != QStringLiteral(","))
                    quotient +=
                        (quotient.isEmpty() ? QString() : QStringLiteral(",")) + item->text();
            }
            QCOMPARE(quotient, cociente);
            QCOMPARE(quotientRight, remainder->rect.right());
            const PageItem *divisor = nullptr;
            for (const PageItem &item : items) {
                // The divisor is looked for without its comma, as the working has it: 35 for the
                // division by 3,5. The type and the side of the bracket keep other figures equal
                // to it from being taken.
                if (item.kind == ItemKind::Text && !item.font.bold &&
                    item.text() == QString::number(problem.divisor) &&
                    item.rect.right() <= place.bracketX)
                    divisor = &item;
            }
            QVERIFY2(divisor, "the divisor left of the bracket");
            QVERIFY(divisor->rect.top() > quotientTop && divisor->rect.top() < roof->rect.top());
        }
    }
};

QTEST_MAIN(tst_LongWorkings)

#include "tst_longworkings.moc"
