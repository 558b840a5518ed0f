/*
 * Builds answer keys and checks the finished pages: where the items lie, what they say and whether
 * the key survives being saved. Problems are written out or come from ProblemSamples,
 * AnswerKey::build makes one page per sheet, and checkPage holds a page against the problems it
 * came from. Positions are in tenths of a millimetre. The fonts must be loaded before anything is
 * measured, which initTestCase sees to. Several checks trust item boxes to hold the ink, so
 * inkStaysInItsBoxes tests that on painted pixels.
 */
#include "core/LongDivision.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "key/WorkedDivisionLayout.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "report/PageRenderer.h"
#include "report/io/DocumentFiles.h"
#include "report/io/PageFile.h"
#include "report/io/RtfWriter.h"
#include "tests/key/ProblemSamples.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace cuentas;

// The test tables carry DivisionStyle through addColumn and QFETCH, which need it as a meta-type.
Q_DECLARE_METATYPE(DivisionStyle)

namespace {

// The number only labels the key here. The problems are drawn elsewhere with a seed of their own,
// and heading looks for it as "Serie 48213".
KeySettings settingsFor(const WorksheetKind &kind, DivisionStyle style) {
    return KeySettings::of(kind, 48213, style);
}

// Where the ink of a text item falls, as the renderer sets it: right-aligned or left-aligned in
// its box, the baseline one ascent below the box's top.
QRectF inkOf(const PageItem &item) {
    QFont font = Fonts::font(item.font);
    // Measured at a large pixel size without hinting and then scaled down, so that rounding to
    // pixels does not disturb the result.
    font.setPixelSize(2048);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const double scale = Length::pt(item.font.pointSize).toTenths() / 2048;
    const QRectF ink = metrics.tightBoundingRect(item.text());
    const double advance = metrics.horizontalAdvance(item.text()) * scale;
    // Right-aligned text ends where its advance ends, not its ink, so the advance is what is taken
    // from the right edge. The ink's own offset from that start is added below.
    const double x =
        item.alignment == HAlign::Right ? item.rect.right() - advance : item.rect.left();
    const double baseline = item.rect.top() + metrics.ascent() * scale;
    // ink.top() is negative for ink above the baseline, so adding it moves up the page.
    return QRectF(x + ink.left() * scale, baseline + ink.top() * scale, ink.width() * scale,
                  ink.height() * scale);
}

bool inside(const QRectF &inner, const QRectF &outer) {
    // Absorbs floating-point error, so that an item lying exactly on the edge of its cell counts
    // as inside.
    constexpr double kSlack = 0.01;
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Boxes that merely share an edge do not overlap: the common part needs both width and height.
// Boxes apart give an empty intersection and so false.
bool overlap(const QRectF &a, const QRectF &b) {
    return a.intersected(b).width() > 0.01 && a.intersected(b).height() > 0.01;
}

QString describe(const PageItem &item) {
    const QRectF &r = item.rect;
    return QStringLiteral("\"%1\" at %2,%3 %4×%5")
        .arg(item.kind == ItemKind::Rect ? QStringLiteral("rule") : item.text())
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// The items of one page that lie in a cell, in drawing order.
QList<PageItem> itemsIn(const Page &page, const QRectF &cell) {
    QList<PageItem> items;
    for (const PageItem &item : page.items) {
        // An item must lie wholly in the cell, so one that crosses an edge belongs to neither
        // neighbour. Keeping the drawing order matters to checkPage, which takes the first item as
        // the dividend.
        if (inside(item.rect, cell))
            items.append(item);
    }
    return items;
}

// The weight is part of the match. Quotient and remainder are bold and the problem's own numbers
// plain, so a plain 0 in the working cannot pass for the remainder.
bool hasText(const QList<PageItem> &items, const QString &text, bool bold) {
    return std::ranges::any_of(items, [&](const PageItem &item) {
        return item.kind == ItemKind::Text && item.text() == text && item.font.bold == bold;
    });
}

// The prueba in one line, or beside the working in lines read one after the other.
bool hasPrueba(const QList<PageItem> &items, const QString &prueba) {
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Following texts are joined with single spaces until the length is reached. "Prueba: 12 ×
        // 103 + 0 = 1236" has 27 characters, so a start of "Prueba:" with 7 goes on taking lines,
        // while the whole text in one item takes none. Only the weight of the first item is
        // checked.
        QString read = items[i].text();
        for (qsizetype j = i + 1; j < items.size() && read.size() < prueba.size(); ++j)
            read += QLatin1Char(' ') + items[j].text();
        if (read == prueba && !items[i].font.bold)
            return true;
    }
    return false;
}

// Checks one page of a key against its sheet's problems: every item in the heading or inside
// one cell, ink inside its box, no text over anything else, no figure under the smallest size,
// digits in the dividend's columns, and each problem's numbers whole in its cell.
QString checkPage(const Page &page, const SheetProblems &sheet, const KeySettings &settings) {
    const KeyCells cells(settings.sheet);
    QList<QRectF> boxes;
    for (int r = 0; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.columns(); ++c)
            boxes.append(cells.cell(r, c));
    }
    for (const PageItem &item : page.items) {
        // One single box has to hold the item; lying across two neighbouring cells is not enough.
        const bool placed =
            inside(item.rect, cells.header()) ||
            std::ranges::any_of(boxes, [&](const QRectF &b) { return inside(item.rect, b); });
        if (!placed)
            return QStringLiteral("outside every cell: ") + describe(item);
        // Rules have no letters to measure, so size and ink are checked for text alone.
        if (item.kind != ItemKind::Text)
            continue;
        if (item.font.pointSize < 10)
            return QStringLiteral("smaller than 10 pt: ") + describe(item);
        if (!inside(inkOf(item), item.rect))
            return QStringLiteral("ink outside its box: ") + describe(item);
    }
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        for (qsizetype j = i + 1; j < page.items.size(); ++j) {
            const PageItem &a = page.items[i];
            const PageItem &b = page.items[j];
            // Two rules may meet or cross, as the lines of a bracket do, so a pair counts only
            // when at least one of the two is text.
            const bool someText = a.kind == ItemKind::Text || b.kind == ItemKind::Text;
            if (someText && overlap(a.rect, b.rect))
                return QStringLiteral("overlap: %1 and %2").arg(describe(a), describe(b));
        }
    }

    // Rows and columns beyond the grid have no place on the page and are passed over. A blank row
    // has no problems, so its inner loop does not run.
    for (std::size_t r = 0; r < sheet.rows.size() && int(r) < cells.rows(); ++r) {
        for (std::size_t c = 0; c < sheet.rows[r].size() && int(c) < cells.columns(); ++c) {
            const Problem problem = sheet.rows[r][c];
            const auto division = LongDivision::work(problem.dividendo, problem.divisor);
            const QList<PageItem> items = itemsIn(page, cells.cell(int(r), int(c)));
            const QString where = QStringLiteral(" in row %1, column %2").arg(r).arg(c);
            // No result means the problem cannot be worked, as with a divisor of 0 or a negative
            // dividend. The cell must then carry the note, and the other checks do not apply.
            if (!division) {
                if (!hasText(items, QStringLiteral("No se puede resolver"), false))
                    return QStringLiteral("no note") + where;
                continue;
            }
            if (!hasText(items, QString::number(problem.dividendo), false) ||
                !hasText(items, QString::number(problem.divisor), false))
                return QStringLiteral("problem missing") + where;
            if (!hasText(items, QString::fromStdString(division->cocienteText()), true))
                return QStringLiteral("quotient missing") + where;
            // The last line of the working is the remainder in both styles, so the chosen style's
            // lines supply the text to look for.
            const QString remainder =
                QString::fromStdString(division->lines(settings.style).back().text);
            if (!hasText(items, remainder, true))
                return QStringLiteral("remainder missing") + where;
            const QString prueba =
                QStringLiteral("Prueba: ") + QString::fromStdString(division->prueba().text());
            if (!hasPrueba(items, prueba))
                return QStringLiteral("prueba missing") + where;

            // The working: right edges on the dividend's digit columns, left of the bracket.
            const double digit =
                TextMetrics::kDigit * Length::pt(items.first().font.pointSize).toTenths();
            // The dividend is drawn first, so its right edge is the units column that the rest of
            // the working is measured from.
            const double dividendRight = items.first().rect.right();
            const double bracket = cells.bracketX(int(c));
            for (const PageItem &item : items) {
                // Right alignment marks the figures of the working. Left-aligned texts follow no
                // digit column and are skipped.
                if (item.kind != ItemKind::Text || item.alignment != HAlign::Right)
                    continue;
                if (item.rect.right() > bracket)
                    return QStringLiteral("right of the bracket: ") + describe(item) + where;
                // The distance to the units column, counted in digits, must be a whole number. A
                // −12 under the first two figures of 1236 ends two digits to the left and gives 2.
                const double columns = (dividendRight - item.rect.right()) / digit;
                if (std::abs(columns - std::round(columns)) > 1e-6)
                    return QStringLiteral("off the columns: ") + describe(item) + where;
            }
        }
    }
    return {};
}

} // namespace

class tst_AnswerKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void figuresShareOneWidth();
    void largestProblemsFit_data();
    void largestProblemsFit();
    void drawnSheets_data();
    void drawnSheets();
    void heading();
    void workingOfOneProblem();
    void pruebaBesideWhereShort();
    void blankRowsAndBadProblems();
    void inkStaysInItsBoxes_data();
    void inkStaysInItsBoxes();
    void textComesBackFromThePdf();
    void savesLikeTheSheets();
};

void tst_AnswerKey::initTestCase() {
    // Qt Test runs this once before the other tests, and all of them measure or draw text.
    Fonts::load();
}

void tst_AnswerKey::figuresShareOneWidth() {
    for (bool bold : {false, true}) {
        const FontSpec figures{TextMetrics::figuresFamily(), 10, bold};
        // advance is relative to the font size: it gives kDigit at 10 points, and checkPage
        // multiplies kDigit by the size to get a width on the page. The columns hold only if all
        // ten digits agree.
        for (char digit = '0'; digit <= '9'; ++digit)
            QCOMPARE(TextMetrics::advance(figures, QString(QLatin1Char(digit))),
                     TextMetrics::kDigit);
        // Pair kerning would pull "11" together, out of the columns.
        QCOMPARE(TextMetrics::advance(figures, QStringLiteral("1111111111")),
                 10 * TextMetrics::kDigit);
        // The counterpart to the check above: plain Arial does pull the ones together, so the even
        // spacing comes from the figures family and not from a face without kerning.
        QVERIFY(TextMetrics::advance(FontSpec{QStringLiteral("Arial"), 10, bold},
                                     QStringLiteral("1111111111")) < 10 * TextMetrics::kDigit);
    }
    // The two differ in spacing only, since both names resolve to the same face.
    QCOMPARE(Fonts::family(TextMetrics::figuresFamily().name()),
             Fonts::family(QStringLiteral("Arial")));
}

void tst_AnswerKey::largestProblemsFit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<DivisionStyle>("style");
    // One row for each kind in each style, 16 for the eight kinds. drawnSheets and
    // inkStaysInItsBoxes use the same table.
    for (const WorksheetKind &kind : worksheetKinds()) {
        const QString id = QString::fromUtf8(kind.id.data(), qsizetype(kind.id.size()));
        QTest::newRow(qPrintable(id + QStringLiteral(" con resta")))
            << id << DivisionStyle::ConResta;
        QTest::newRow(qPrintable(id + QStringLiteral(" sin resta")))
            << id << DivisionStyle::SinResta;
    }
}

void tst_AnswerKey::largestProblemsFit() {
    QFETCH(QString, kind);
    QFETCH(DivisionStyle, style);
    const WorksheetKind &worksheet = *findWorksheetKind(kind.toStdString());
    const KeySettings settings = settingsFor(worksheet, style);
    const std::vector<SheetProblems> sheets = ProblemSamples::largest(worksheet);

    // Each largest problem alone must fit at the smallest size, so no key of the kind shrinks
    // below it, and at the key's size every item and its ink keep to the problem's own cell.
    QVERIFY(AnswerKey::kMinPoints >= 10);
    // One size for all the sheets together, so the most demanding problem decides it.
    const double size = AnswerKey::pointSize(sheets, settings);
    const KeyCells cells(worksheet.sheet);
    for (const SheetProblems &sheet : sheets) {
        for (int c = 0; c < cells.columns(); ++c) {
            // The first row is enough, because largest gives all rows of a sheet the same
            // problems.
            const Problem problem = sheet.rows.front()[std::size_t(c)];
            const QString name =
                QStringLiteral("%1 : %2").arg(problem.dividendo).arg(problem.divisor);
            const CellPlace place{cells.cell(0, c), cells.bracketX(c)};
            const WorkedDivisionLayout layout(problem, style);
            // largestFit looks at this problem alone. Testing it one by one names the problem that
            // is too big, which the common size could not.
            QVERIFY2(layout.largestFit(place) >= AnswerKey::kMinPoints, qPrintable(name));
            for (const PageItem &item : layout.items(place, size)) {
                QVERIFY2(inside(item.rect, place.cell), qPrintable(name + describe(item)));
                // Here the ink only has to stay in the cell; checkPage below is stricter and wants
                // it in the item's own box.
                if (item.kind == ItemKind::Text)
                    QVERIFY2(inside(inkOf(item), place.cell), qPrintable(name + describe(item)));
            }
        }
    }

    const Document key = AnswerKey::build(sheets, settings);
    // Pages follow the order of the sheets, so the loop can pair them by index.
    QCOMPARE(key.pages.size(), qsizetype(sheets.size()));
    for (qsizetype k = 0; k < key.pages.size(); ++k) {
        const QString wrong = checkPage(key.pages[k], sheets[std::size_t(k)], settings);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(k + 1) + wrong));
    }
}

void tst_AnswerKey::drawnSheets_data() {
    largestProblemsFit_data();
}

void tst_AnswerKey::drawnSheets() {
    QFETCH(QString, kind);
    QFETCH(DivisionStyle, style);
    const WorksheetKind &worksheet = *findWorksheetKind(kind.toStdString());
    const KeySettings settings = settingsFor(worksheet, style);
    const std::vector<SheetProblems> sheets = ProblemSamples::drawn(worksheet, 12, 48213);
    // Confirms that the row cycle stopped after the number of sheets asked for.
    QCOMPARE(sheets.size(), std::size_t(12));

    const Document key = AnswerKey::build(sheets, settings);
    QCOMPARE(key.pages.size(), qsizetype(12));
    QVERIFY(AnswerKey::pointSize(sheets, settings) >= AnswerKey::kMinPoints);
    for (qsizetype k = 0; k < key.pages.size(); ++k) {
        const QString wrong = checkPage(key.pages[k], sheets[std::size_t(k)], settings);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(k + 1) + wrong));
    }
}

void tst_AnswerKey::heading() {
    const WorksheetKind &kind = *findWorksheetKind("1-cifra-dificil");
    KeySettings settings = settingsFor(kind, DivisionStyle::SinResta);
    // Drawn with seed 5 while the settings say 48213, so the series number in the heading is seen
    // to come from the settings.
    const Document key = AnswerKey::build(ProblemSamples::drawn(kind, 3, 5), settings);
    QVERIFY(key.title.startsWith(QLatin1String("Solucionario")));
    QVERIFY(key.title.contains(QStringLiteral("Divisiones por 1 cifra, difícil")));
    QCOMPARE(key.pages.size(), qsizetype(3));
    const QRectF header = KeyCells(kind.sheet).header();
    // The second page of three has a number that differs from both the first page and the total,
    // so neither can be printed in its place unnoticed.
    const QList<PageItem> top = itemsIn(key.pages[1], header);
    QVERIFY(hasText(top, QStringLiteral("Solucionario · hoja 2 de 3"), true));
    QVERIFY(hasText(top, QStringLiteral("Serie 48213"), true));
    QVERIFY(hasText(top, QStringLiteral("Divisiones por 1 cifra, difícil · sin resta"), false));

    // The caption uses menu marks: && stands for a real ampersand and a single & disappears, so "A
    // && B &x" must read "A & B x".
    settings.caption = QStringLiteral("A && B &x");
    settings.style = DivisionStyle::ConResta;
    // One sheet without rows still gets a page with its heading, whereas no sheets at all, as
    // below, give no pages.
    const QList<PageItem> marks = itemsIn(AnswerKey::build({{}}, settings).pages[0], header);
    QVERIFY(hasText(marks, QStringLiteral("A & B x · con resta"), false));
    QVERIFY(AnswerKey::build({}, settings).pages.isEmpty());
}

// One problem in the first cell, read back from the page in reading order.
void tst_AnswerKey::workingOfOneProblem() {
    const WorksheetKind &kind = *findWorksheetKind("2-cifras");
    const std::vector<SheetProblems> sheets{{{{{1236, 12}}}}};
    const KeyCells cells(kind.sheet);

    QStringList conResta;
    QStringList bold;
    const QList<PageItem> items =
        itemsIn(AnswerKey::build(sheets, settingsFor(kind, DivisionStyle::ConResta)).pages[0],
                cells.cell(0, 0));
    for (const PageItem &item : items) {
        // Only texts that end left of the bracket are taken. That leaves out the divisor, the
        // quotient and also the prueba, which starts under the working but runs past the bracket.
        if (item.kind == ItemKind::Text && item.rect.right() < cells.bracketX(0))
            conResta << item.text();
        if (item.font.bold)
            bold << item.text();
    }
    // 12 goes once into 12, the 3 brought down is too small and puts a 0 in the quotient, and 036
    // takes 12 three times: quotient 103, remainder 0.
    QCOMPARE(conResta.join(QLatin1Char(' ')), QStringLiteral("1236 −12 036 −36 0"));
    // The remainder comes first because the working is drawn before the quotient.
    QCOMPARE(bold, (QStringList{QStringLiteral("0"), QStringLiteral("103")}));
    QVERIFY(hasPrueba(items, QStringLiteral("Prueba: 12 × 103 + 0 = 1236")));

    QStringList sinResta;
    for (const PageItem &item :
         itemsIn(AnswerKey::build(sheets, settingsFor(kind, DivisionStyle::SinResta)).pages[0],
                 cells.cell(0, 0))) {
        // All texts are taken this time, so the drawing order is pinned too: working, divisor,
        // quotient, prueba.
        if (item.kind == ItemKind::Text)
            sinResta << item.text();
    }
    QCOMPARE(sinResta.join(QLatin1Char(' ')),
             QStringLiteral("1236 036 0 12 103 Prueba: 12 × 103 + 0 = 1236"));
}

// The longest working con resta leaves no room under it at 10 pt: its prueba goes beside it,
// under the quotient, while a shorter one keeps it under.
void tst_AnswerKey::pruebaBesideWhereShort() {
    const WorksheetKind &kind = *findWorksheetKind("1-cifra-dificil");
    const KeySettings settings = settingsFor(kind, DivisionStyle::ConResta);
    // 99999 : 1 subtracts once for each of its five figures, while 8982 : 9 = 998 subtracts three
    // times. That makes the third column the one short of room.
    const std::vector<SheetProblems> sheets{{{{{8982, 9}, {4321, 4}, {99999, 1}}}}};
    QCOMPARE(AnswerKey::pointSize(sheets, settings), 10.0);
    const Page page = AnswerKey::build(sheets, settings).pages[0];
    QVERIFY2(checkPage(page, sheets[0], settings).isEmpty(),
             qPrintable(checkPage(page, sheets[0], settings)));
    const KeyCells cells(kind.sheet);
    // Finds the text that starts with the seven characters of "Prueba:". checkPage has already
    // found a prueba in these cells, so the search has a result, and the item is returned as a
    // copy because the list ends with the lambda.
    auto label = [&](int column) {
        const QList<PageItem> items = itemsIn(page, cells.cell(0, column));
        return *std::ranges::find(items, QStringLiteral("Prueba:"),
                                  [](const PageItem &item) { return item.text().left(7); });
    };
    QVERIFY(label(0).rect.left() < cells.bracketX(0));
    QVERIFY(label(2).rect.left() > cells.bracketX(2));
    // Beside the working the label has a line to itself, with the sum on the lines after it.
    QCOMPARE(label(2).text(), QStringLiteral("Prueba:"));
}

void tst_AnswerKey::blankRowsAndBadProblems() {
    const WorksheetKind &kind = *findWorksheetKind("3-cifras");
    const KeySettings settings = settingsFor(kind, DivisionStyle::ConResta);
    // Row 2 blank, a divisor 0 and a negative dividend, a row and a column with no place.
    const std::vector<Problem> full{{62843, 752}, {867143, 631}, {1, 1}};
    const SheetProblems sheet{{full, {}, {{12, 0}, {-5, 3}}, full, full, full}};
    const Document key = AnswerKey::build({sheet}, settings);
    const QString wrong = checkPage(key.pages[0], sheet, settings);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const KeyCells cells(kind.sheet);
    // A blank row leaves its cells quite empty, without even the rules of a bracket.
    QVERIFY(itemsIn(key.pages[0], cells.cell(1, 0)).isEmpty());
    QVERIFY(itemsIn(key.pages[0], cells.cell(1, 1)).isEmpty());
    // A problem that cannot be worked still shows its numbers as given, next to the note.
    QVERIFY(hasText(itemsIn(key.pages[0], cells.cell(2, 1)), QStringLiteral("-5"), false));
    // 1 : 1 stands in the column with no place and would print a "1". The other problems give 83
    // remainder 427 and 1374 remainder 149, so no other item reads just "1".
    QVERIFY(!std::ranges::any_of(key.pages[0].items, [](const PageItem &item) {
        return item.text() == QLatin1String("1");
    }));
}

void tst_AnswerKey::inkStaysInItsBoxes_data() {
    largestProblemsFit_data();
}

// The page drawn at one pixel per tenth of a millimetre, every item's box then painted over:
// nothing may be left, so the boxes the other checks rely on hold all the ink.
void tst_AnswerKey::inkStaysInItsBoxes() {
    QFETCH(QString, kind);
    QFETCH(DivisionStyle, style);
    const WorksheetKind &worksheet = *findWorksheetKind(kind.toStdString());
    const std::vector<SheetProblems> sheets = ProblemSamples::largest(worksheet);
    const Document key = AnswerKey::build(sheets, settingsFor(worksheet, style));
    // The first sheet has the largest dividends over the smallest divisors where a column draws a
    // dividend, which gives the longest quotients.
    const Page &page = key.pages.front();

    QImage image(2100, 2970, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target has the size of the image, so item boxes can be used as pixel positions without
    // scaling.
    PageRenderer::drawPage(painter, page, key.paper, QRectF(0, 0, 2100, 2970));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    // Shows that the page really was painted; on a blank image the search below would find nothing
    // and pass.
    QVERIFY(dark > 10000);
    // Antialiasing reaches one pixel beyond an edge.
    for (const PageItem &item : page.items)
        painter.fillRect(item.rect.toAlignedRect().adjusted(-1, -1, 1, 1), Qt::white);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels of 128 and above count as paper, so faint grey at an edge is not taken for
            // ink.
            if (qGray(image.pixel(x, y)) < 128)
                QFAIL(qPrintable(QStringLiteral("ink outside every box at %1,%2").arg(x).arg(y)));
        }
    }
}

// Each number is one run of text, so a reader of the PDF finds it whole, where it stands.
void tst_AnswerKey::textComesBackFromThePdf() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool is an outside program, so a machine without it skips the test instead of failing.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    const WorksheetKind &kind = *findWorksheetKind("mas-3-cifras");
    const std::vector<SheetProblems> sheets = ProblemSamples::drawn(kind, 2, 48213);
    const Document key = AnswerKey::build(sheets, settingsFor(kind, DivisionStyle::ConResta));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("key.pdf"));
    QVERIFY(DocumentFiles::write(key, pdf, nullptr));

    QProcess process;
    // -layout keeps the texts where they stand on the page, and the final dash sends the result to
    // standard output.
    process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Numbers are looked up as whole words: searching the plain text for 12 would also succeed
    // inside 1236.
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QVERIFY(text.contains(QStringLiteral("Solucionario · hoja 2 de 2")));
    for (const Page &page : key.pages) {
        for (const PageItem &item : page.items)
            QVERIFY2(text.contains(item.text()), qPrintable(item.text()));
    }
    for (const SheetProblems &sheet : sheets) {
        for (const auto &row : sheet.rows) {
            for (const Problem &problem : row) {
                const auto division = LongDivision::work(problem.dividendo, problem.divisor);
                QVERIFY(words.contains(QString::number(problem.dividendo)));
                QVERIFY(words.contains(QString::fromStdString(division->cocienteText())));
            }
        }
    }
}

// The key goes through the sheets' own doors: the page file gives it back whole, figures' face
// included, and the RTF carries every number.
void tst_AnswerKey::savesLikeTheSheets() {
    const WorksheetKind &kind = *findWorksheetKind("2-cifras-dificil");
    const std::vector<SheetProblems> sheets = ProblemSamples::drawn(kind, 2, 48213);
    const Document key = AnswerKey::build(sheets, settingsFor(kind, DivisionStyle::ConResta));
    QString error;
    // Goes to bytes and back in memory, so no file is needed. The comparison below is of the whole
    // document, not of chosen fields.
    const std::optional<Document> back = PageFile::fromBytes(PageFile::toBytes(key), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(*back, key);

    const QByteArray rtf = RtfWriter::toRtf(key);
    for (const auto &row : sheets.front().rows) {
        for (const Problem &problem : row) {
            const auto division = LongDivision::work(problem.dividendo, problem.divisor);
            // Digits stand unescaped in RTF, so the quotient can be searched for in the raw bytes.
            QVERIFY(rtf.contains(QByteArray::fromStdString(division->cocienteText())));
        }
    }
}

// Fonts and painting need an application object, which QTEST_APPLESS_MAIN would not create.
QTEST_MAIN(tst_AnswerKey)
#include "tst_answerkey.moc"
