#include "core/DecimalDivision.h"
#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/SheetSettings.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "key/WorkedDivisionLayout.h"
#include "key/WorkingGrid.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "sheets/SheetForm.h"
#include "sheets/SheetLayout.h"

#include <QGuiApplication>
#include <QTest>

using namespace cuentas;

Q_DECLARE_METATYPE(cuentas::Problem)

namespace {

std::int32_t nines(int figures) {
    return static_cast<std::int32_t>(largestOfFigures(figures));
}

std::int32_t power(int figures) {
    return static_cast<std::int32_t>(smallestOfFigures(figures));
}

} // namespace

void decimalProblemsFit(const DivisionChoices &c) {
    if (!c.hasDecimals() || !limitsBroken(c).empty())
        return;
    const DesignedDraw draw(c);
    if (!draw.possible())
        return;
    const int dd = c.decimales_dividendo;
    const int dv = c.decimales_divisor;
    const int figures = c.cifras_dividendo.to + dd;
    const int divisorFigures = c.cifras_divisor + dv;
    // The smallest divisor of its figures whose last decimal is not 0: 0,01, 10,01.
    const std::int32_t smallest =
        c.cifras_divisor == 1 ? 1 : power(divisorFigures) + (dv > 0 ? 1 : 0);
    const std::int32_t smallestDividend = power(figures) + (dd > 0 ? 1 : 0);
    const auto make = [&](std::int32_t dividendo, std::int32_t divisor) {
        Problem p{dividendo, divisor, static_cast<std::int8_t>(dd), 0, 0};
        const DecimalNumber trimmed = DecimalNumber{divisor, dv}.trimmed();
        p.divisor = static_cast<std::int32_t>(trimmed.scaled);
        p.decimales_divisor = static_cast<std::int8_t>(trimmed.decimales);
        p.decimales_cociente = static_cast<std::int8_t>(c.quotientDecimals(trimmed.decimales));
        return p;
    };
    const std::vector<Problem> problems{
        make(nines(figures), smallest),
        make(nines(figures), nines(divisorFigures)),
        make(smallestDividend, smallest),
        make(nines(figures) / 9 * 5, nines(divisorFigures)),
    };
    const Sheet sheet = designedSheet(draw);
    // On the key's pages the choice is given, the prueba under its working.
    const KeyCells cells(sheet, designedKeyPages(draw));
    for (const Problem &problem : problems) {
        if (!obeys(c, problem))
            continue;
        for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
            const WorkedDivisionLayout layout(problem, style, false);
            for (int column = 0; column < cells.columns(); ++column) {
                const double fit =
                    layout.largestFitUnder({cells.cell(0, column), cells.bracketX(column)});
                QVERIFY2(
                    fit >= AnswerKey::kMinPoints,
                    qPrintable(QStringLiteral("%1 : %2 to %3 decimals on sheet %4, %5 pt")
                                   .arg(QString::fromStdString(problem.dividendNumber().text()),
                                        QString::fromStdString(problem.divisorNumber().text()))
                                   .arg(problem.decimales_cociente)
                                   .arg(int(sheet))
                                   .arg(fit)));
            }
        }
    }
}

// The key of designed sheets lays out every problem the dialog allows inside its cell, at the
// key's smallest size or larger.
class tst_DesignedKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }

    // Per number of figures of dividend and divisor, the problems of the most steps, the widest
    // quotient and the widest prueba, on the sheet such a choice is laid out on.
    void everyAllowedProblemFitsItsCell() {
        for (int dividend = 1; dividend <= kMaxDividendFigures; ++dividend) {
            for (int divisor = 1; divisor <= std::min(dividend, kMaxDivisorFigures); ++divisor) {
                const std::vector<Problem> problems{
                    {nines(dividend), power(divisor)},
                    {nines(dividend), nines(divisor)},
                    {power(dividend), power(divisor)},
                    {nines(dividend) / 9 * 5, nines(divisor)},
                };
                for (const Problem &problem : problems) {
                    const std::int64_t quotient = problem.dividendo / problem.divisor;
                    const Sheet sheet = designedSheet(dividend, divisor, figuresOf(quotient));
                    const KeyCells cells(sheet);
                    for (DivisionStyle style : {DivisionStyle::ConResta, DivisionStyle::SinResta}) {
                        const WorkedDivisionLayout layout(problem, style);
                        for (int c = 0; c < cells.columns(); ++c) {
                            const double fit =
                                layout.largestFit({cells.cell(0, c), cells.bracketX(c)});
                            QVERIFY2(fit >= AnswerKey::kMinPoints,
                                     qPrintable(QStringLiteral("%1 : %2 on sheet %3, %4 pt")
                                                    .arg(problem.dividendo)
                                                    .arg(problem.divisor)
                                                    .arg(int(sheet))
                                                    .arg(fit)));
                        }
                    }
                }
            }
        }
    }

    // With decimals, per choice of figures and decimals the dialog allows: the most figures
    // worked and the widest numbers, commas and rewritten division included, on the sheet the
    // choice is laid out on.
    void everyAllowedDecimalProblemFitsItsCell() {
        for (int dd = 0; dd <= kMaxDividendDecimals; ++dd) {
            for (int dv = 0; dv <= kMaxDivisorDecimals; ++dv) {
                for (int dq = 0; dq <= kMaxQuotientDecimals; ++dq) {
                    for (int dividend = 1; dividend <= kMaxDividendFigures; ++dividend) {
                        for (int divisor = 1; divisor <= kMaxDivisorFigures; ++divisor)
                            decimalProblemsFit({divisor,
                                                {},
                                                {dividend, dividend},
                                                Restos::Mezcladas,
                                                false,
                                                dd,
                                                dv,
                                                dq});
                    }
                }
            }
        }
    }

    void commaTakesNoColumn_data() {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<int>("style");
        const auto row = [](const char *name, Problem problem) {
            QTest::addRow("%s con resta", name) << problem << int(DivisionStyle::ConResta);
            QTest::addRow("%s sin resta", name) << problem << int(DivisionStyle::SinResta);
        };
        row("43,96 : 14", {4396, 14, 2, 0, 2});
        row("47,25 : 3,5", {4725, 35, 2, 1, 1});
        row("1,545 : 5", {1545, 5, 3, 0, 3});
        row("0,018 : 3", {18, 3, 3, 0, 3});
        row("325,6 : 8", {3256, 8, 1, 0, 2});
    }

    // The dividend's comma takes no column: every line of the working is one number whose
    // figures stand on the dividend's columns, and the comma is written between two of them.
    void commaTakesNoColumn() {
        QFETCH(Problem, problem);
        QFETCH(int, style);
        const WorkedDivisionLayout layout(problem, DivisionStyle(style));
        const CellPlace place{QRectF(0, 0, 3000, 3000), 1500};
        const double em = Length::pt(12).toTenths();
        const double dividendRight = place.bracketX - WorkingGrid::kBeforeBracket * em;
        std::map<double, QStringList> lines;
        for (const PageItem &item : layout.items(place, 12)) {
            if (item.kind != ItemKind::Text || item.rect.right() > place.bracketX ||
                item.text().contains(QLatin1Char(':')))
                continue; // the divisor and quotient, the rewritten division and the prueba
            const double at =
                item.alignment == HAlign::Center ? item.rect.center().x() : item.rect.right();
            const double columns = (dividendRight - at) / (WorkingGrid::kDigit * em);
            QVERIFY2(
                std::abs(columns - std::round(columns)) < 1e-6,
                qPrintable(
                    QStringLiteral("«%1» %2 columns from the end").arg(item.text()).arg(columns)));
            if (item.text() != QLatin1String(","))
                lines[item.rect.top()] << item.text();
        }
        // The dividend is written either side of its comma; every other line whole.
        for (auto line = std::next(lines.begin()); line != lines.end(); ++line)
            QVERIFY2(line->second.size() == 1, qPrintable(line->second.join(QLatin1Char('|'))));
    }

    // The longest caption of a choice with decimals keeps to the heading's line, set smaller.
    void decimalCaptionFits() {
        const DivisionChoices longest{2, {}, {2, 3}, Restos::ConResto, true, 3, 2, 3};
        const KeySettings settings = KeySettings::of(longest, 48213u, DivisionStyle::ConResta);
        const Document key = AnswerKey::build({SheetProblems{}}, settings);
        const auto caption =
            std::ranges::find_if(key.pages.front().items, [](const PageItem &item) {
                return item.text().startsWith(QStringLiteral("Divisiones"));
            });
        QVERIFY(caption != key.pages.front().items.end());
        QVERIFY(caption->font.pointSize < 10);
        const double width =
            (TextMetrics::advance(caption->font, caption->text()) + TextMetrics::kRounding) *
            Length::pt(caption->font.pointSize).toTenths();
        QVERIFY2(width <= pupilLineBox().width(), qPrintable(caption->text()));
    }

    // The key of designed pages checks their problems against the pages' own choice.
    void keyChecksTheFilesChoice() {
        const DivisionChoices entre7{0, {{7, 7}}, {4, 4}, Restos::Exactas};
        WorksheetRequest request;
        request.kind = kDesignedKind;
        request.page.n_paginas = 1;
        request.semilla = 5u;
        request.choices = entre7;
        Document pages = SheetForm(sheetSettings(request)).generate(5u);
        QString error;
        const std::optional<Document> key = AnswerKey::of(pages, DivisionStyle::ConResta, &error);
        QVERIFY2(key, qPrintable(error));
        QVERIFY(key->title.contains(QStringLiteral("Divisiones entre 7")));

        // A problem changed on the page and in the store alike, to one the choice never gives.
        Problem &stored = pages.series->sheets.front().rows.front().front();
        const QString shown = QString::number(stored.dividendo);
        for (PageItem &item : pages.pages.front().items) {
            if (item.text() == shown) {
                item.lines = QStringList{QStringLiteral("7008")};
                break;
            }
        }
        stored.dividendo = 7008;
        QVERIFY(!AnswerKey::of(pages, DivisionStyle::ConResta, &error));
        QVERIFY2(error.contains(QStringLiteral("7008 : 7")) &&
                     error.contains(QStringLiteral("Divisiones entre 7")),
                 qPrintable(error));
    }
};

QTEST_MAIN(tst_DesignedKey)
#include "tst_designedkey.moc"
