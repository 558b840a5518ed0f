/*
 * Turns a class's sheets into a table of answers, a row a pupil, and breaks it into pages. rows()
 * works the problems and gathers each pupil's consecutive sheets; Layout's constructor then
 * measures the answers of the whole class before anything is placed, because one column width has
 * to serve all the pages. make() runs down the pupils with a single y, opens a page when the next
 * row would pass the bottom margin, and shades a page once its last row is known. Lengths on the
 * page are tenths of a millimetre.
 */
#include "key/MarkingSheet.h"

#include "core/DecimalDivision.h"
#include "key/AnswerKey.h"
#include "key/TextMetrics.h"
#include "report/Length.h"
#include "report/PageSetup.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cuentas {

namespace {

// The name and label columns are fixed, so the answers share what is left of the line to their
// right.
constexpr double kNameWidth = 360;     // tenths of a millimetre
constexpr double kLabelWidth = 90;     // "hoja 2"
constexpr double kColumnGap = 14;      // between two answers
constexpr double kLineHeight = 62;     // a quotient over its remainder
constexpr double kRowGap = 18;         // between two pupils
constexpr double kHeadingHeight = 150; // with a title of one line
constexpr double kTitleLine = 55;

const FontSpec kQuotient{QStringLiteral("Arial"), 8, true};
const FontSpec kRemainder{QStringLiteral("Arial"), 7, false};
const FontSpec kSmall{QStringLiteral("Arial"), 8, false};
const FontSpec kLabel{QStringLiteral("Arial"), 7, false};

// Both as printed: resto already has its brackets, so a width measured from it includes them.
struct Answer {
    QString cociente;
    QString resto;
};

struct PupilRow {
    QString name;
    std::vector<std::vector<Answer>> sheets; // each sheet's answers in its order
};

// advance() gives ems, and an em is the font's size: 2 ems at 9 pt are 2 × 31.75 = 63.5 tenths of
// a millimetre.
double ems(const FontSpec &font, const QString &text) {
    return TextMetrics::advance(font, text) * Length::pt(font.pointSize).toTenths();
}

// One line that does not wrap, so a caption wider than its box keeps to its row instead of pushing
// a second line into the next.
PageItem text(const QString &caption, const FontSpec &font, const QRectF &box, HAlign align,
              const QColor &colour = Qt::black) {
    PageItem item;
    item.rect = box;
    item.lines = QStringList{caption};
    item.font = font;
    item.alignment = align;
    item.wordWrap = false;
    item.textColour = colour;
    return item;
}

// A filled rectangle 3 tenths thick, top being its upper edge; the transparent pen keeps an
// outline from thickening it.
PageItem rule(double left, double right, double top, const QColor &colour) {
    PageItem item;
    item.kind = ItemKind::Rect;
    item.pen = Qt::transparent;
    item.brush = colour;
    item.rect = QRectF(left, top, right - left, 3);
    return item;
}

// Needs a pupil for each sheet, in the same order, and a pupil's sheets side by side: pupils A, A,
// B give two rows, the first with two sheets, while A, B, A would give three.
std::vector<PupilRow> rows(const Series &series) {
    std::vector<PupilRow> out;
    for (std::size_t k = 0; k < series.sheets.size(); ++k) {
        const SheetPupil &pupil = series.pupils[k];
        // The test of k == 0 comes first: it keeps k - 1 from wrapping and makes sure out has a
        // row before out.back() is used below.
        if (k == 0 || series.pupils[k - 1] != pupil)
            out.push_back({QString::fromStdString(pupil.name), {}});
        std::vector<Answer> &answers = out.back().sheets.emplace_back();
        // The sheet's rows are run together, so an answer's index is its place in reading order
        // and the number over its column.
        for (const auto &row : series.sheets[k].rows) {
            for (const Problem &p : row) {
                // The key checked every problem before: each one can be worked.
                const Solution solution = solutionOf(p).value_or(Solution{"?", "?"});
                answers.push_back(
                    {QString::fromStdString(solution.cociente),
                     QStringLiteral("(%1)").arg(QString::fromStdString(solution.resto))});
            }
        }
    }
    return out;
}

// The name in the width, set smaller half a point at a time down to 6 pt, then cut with "…".
std::pair<QString, FontSpec> fittedName(const QString &name, double width) {
    // The sizes tried are 9, 8.5, 8 and so on to 6, each measured before the loop may stop.
    FontSpec font{QStringLiteral("Arial"), 9, true};
    for (;; font.pointSize -= 0.5) {
        if (ems(font, name) <= width)
            return {name, font};
        if (font.pointSize <= 6)
            break;
    }
    // The width is tested with the "…" added, so the cut name and its mark fit together.
    QString cut = name;
    while (!cut.isEmpty() && ems(font, cut + QChar(0x2026)) > width)
        cut.chop(1);
    return {cut + QChar(0x2026), font};
}

// The title on one line, set smaller down to 10 pt; a longer one is broken after a " · " into
// lines at 10 pt, each word group kept whole.
std::pair<QStringList, FontSpec> fittedTitle(const QString &title, double width) {
    FontSpec font{QStringLiteral("Arial"), 12, true};
    // Tries 12, 11.5, 11 and 10.5 pt; at 10 the loop ends without measuring, and the breaking
    // below deals with that size.
    for (; font.pointSize > 10; font.pointSize -= 0.5) {
        if (ems(font, title) <= width)
            return {QStringList{title}, font};
    }
    const QString dot = QStringLiteral(" \u00B7 ");
    QStringList lines;
    // A part joins the last line while both fit with the dot between them, so a title that fits
    // whole at 10 pt comes back as one line. A single part wider than the line is left as it is.
    for (const QString &part : title.split(dot)) {
        if (!lines.isEmpty() && ems(font, lines.last() + dot + part) <= width)
            lines.last() += dot + part;
        else
            lines.append(part);
    }
    return {lines, font};
}

// The measures are set once in the constructor and make() only reads them, so it has to be given
// the same pupils: an answer wider than those measured would overrun its column.
class Layout {
public:
    Layout(const std::vector<PupilRow> &pupils, const QString &title)
        : m_title(title) {
        const PageSetup page;
        m_left = page.leftMargin.toTenths();
        m_right = page.paperWidth.toTenths() - page.rightMargin.toTenths();
        std::tie(m_titleLines, m_titleFont) = fittedTitle(title, m_right - m_left);
        // Each title line after the first adds 55 to the heading: three lines make 150 + 2 × 55 =
        // 260.
        m_headingHeight = kHeadingHeight + (m_titleLines.size() - 1) * kTitleLine;
        m_top = page.topMargin.toTenths();
        m_bottom = page.paperHeight.toTenths() - page.bottomMargin.toTenths();
        double widest = 0;
        std::size_t most = 1;
        for (const PupilRow &pupil : pupils) {
            for (const auto &sheet : pupil.sheets) {
                most = std::max(most, sheet.size());
                for (const Answer &answer : sheet)
                    widest = std::max(
                        {widest, ems(kQuotient, answer.cociente), ems(kRemainder, answer.resto)});
            }
        }
        // The gap is part of the column, so the width stays above zero and can be divided by even
        // when there is no answer to measure.
        m_column = widest + kColumnGap;
        // At least one answer a line, however wide: linesOf and addRow divide by this number.
        m_perLine = std::max(1, int((m_right - cellsLeft()) / m_column));
        m_columns = std::min(m_perLine, int(most));
    }

    // A pupil's row is kept whole on one page. With no pupils the document has a title and no
    // pages.
    Document make(const std::vector<PupilRow> &pupils) {
        Document document;
        document.title = m_title;
        double y = 0;
        for (const PupilRow &pupil : pupils) {
            const double height = rowHeight(pupil);
            // y means nothing until heading() has set it, so the first pupil opens a page whatever
            // its height.
            if (document.pages.isEmpty() || y + height > m_bottom) {
                if (!document.pages.isEmpty())
                    shade(document.pages.last(), y);
                document.pages.append(Page{});
                y = heading(document.pages.last());
            }
            addRow(document.pages.last(), pupil, y);
            y += height;
        }
        // The loop shades a page only on opening the next one, which leaves the last page to be
        // done here.
        if (!document.pages.isEmpty())
            shade(document.pages.last(), y);
        return document;
    }

private:
    double cellsLeft() const { return m_left + kNameWidth + kLabelWidth; }

    // Rounds up: 20 answers at 18 a line take (20 + 17) / 18 = 2 lines. A sheet without answers
    // still takes one, for its label.
    int linesOf(const std::vector<Answer> &sheet) const {
        return std::max(1,
                        int((sheet.size() + std::size_t(m_perLine) - 1) / std::size_t(m_perLine)));
    }

    // Has to agree with how far addRow moves down. With 18 answers a line, sheets of 15 and 20
    // take 1 + 2 lines: 3 × 62 + 18 = 204.
    double rowHeight(const PupilRow &pupil) const {
        int lines = 0;
        for (const auto &sheet : pupil.sheets)
            lines += linesOf(sheet);
        return lines * kLineHeight + kRowGap;
    }

    // The title, what the table holds, and the problems' numbers over their columns; returns
    // where the first row starts.
    double heading(Page &page) const {
        double y = m_top;
        for (const QString &line : m_titleLines) {
            page.items.append(text(line, m_titleFont,
                                   QRectF(m_left, y, m_right - m_left, kTitleLine), HAlign::Left));
            y += kTitleLine;
        }
        page.items.append(text(QStringLiteral("Cociente y (resto) de cada división, en el orden de "
                                              "la hoja: de izquierda a derecha y de arriba abajo."),
                               kSmall, QRectF(m_left, y + 5, m_right - m_left, 40), HAlign::Left));
        // Counted up from the heading's end. Under a title of one line the explanation fills 60 to
        // 100, the numbers 105 to 140 and the rule 144 to 147, and the first row starts at 150.
        const double numbers = m_top + m_headingHeight - 45;
        for (int c = 0; c < m_columns; ++c)
            page.items.append(
                text(QString::number(c + 1), kSmall,
                     QRectF(cellsLeft() + c * m_column, numbers, m_column - kColumnGap, 35),
                     HAlign::Right, QColor(0x55, 0x55, 0x55)));
        page.items.append(rule(m_left, m_right, m_top + m_headingHeight - 6, Qt::black));
        return m_top + m_headingHeight;
    }

    // Every other column of answers on a light ground, under everything else, so that two
    // neighbours' figures never read as one number.
    void shade(Page &page, double bottom) const {
        // Starts where the heading's rule ends, so the ground meets it without a gap.
        const double top = m_top + m_headingHeight - 3;
        QList<PageItem> grounds;
        // c counts from 0, so the columns numbered 2, 4, 6 are shaded. Each ground is moved left
        // by half a gap to centre it on its figures.
        for (int c = 1; c < m_columns; c += 2) {
            PageItem ground;
            ground.kind = ItemKind::Rect;
            ground.pen = Qt::transparent;
            ground.brush = QColor(0xec, 0xec, 0xec);
            ground.rect =
                QRectF(cellsLeft() + c * m_column - kColumnGap / 2, top, m_column, bottom - top);
            grounds.append(ground);
        }
        // Items are drawn in order, so the grounds go in front of the list to lie beneath the
        // text.
        page.items = grounds + page.items;
    }

    void addRow(Page &page, const PupilRow &pupil, double top) const {
        // Fitted to 20 less than the column but given a box only 10 less, which leaves the text
        // some slack.
        const auto [name, font] = fittedName(pupil.name, kNameWidth - 20);
        page.items.append(
            text(name, font, QRectF(m_left, top + 8, kNameWidth - 10, 45), HAlign::Left));
        double y = top + 8;
        for (std::size_t s = 0; s < pupil.sheets.size(); ++s) {
            const auto &sheet = pupil.sheets[s];
            page.items.append(text(QStringLiteral("hoja %1").arg(s + 1), kLabel,
                                   QRectF(m_left + kNameWidth, y + 4, kLabelWidth, 35),
                                   HAlign::Left, QColor(0x55, 0x55, 0x55)));
            for (std::size_t i = 0; i < sheet.size(); ++i) {
                const int line = int(i) / m_perLine;
                const double x = cellsLeft() + (int(i) % m_perLine) * m_column;
                const double at = y + line * kLineHeight;
                const double width = m_column - kColumnGap;
                page.items.append(
                    text(sheet[i].cociente, kQuotient, QRectF(x, at, width, 32), HAlign::Right));
                page.items.append(text(sheet[i].resto, kRemainder, QRectF(x, at + 28, width, 28),
                                       HAlign::Right, QColor(0x55, 0x55, 0x55)));
            }
            y += linesOf(sheet) * kLineHeight;
        }
        // Falls 1 short of the row's height, as y began 8 down and half the gap is 9; the next
        // row's text starts 8 below its own top, clear of the rule.
        page.items.append(rule(m_left, m_right, y + kRowGap / 2, QColor(0xbb, 0xbb, 0xbb)));
    }

    QString m_title;
    QStringList m_titleLines;
    FontSpec m_titleFont;
    double m_headingHeight = kHeadingHeight;
    double m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    double m_column = 0;
    int m_perLine = 1;
    int m_columns = 1; // those that hold an answer
};

} // namespace

// error may be null. The class test comes first so that sheets made without a list of pupils get a
// message saying what to do.
std::optional<Document> MarkingSheet::of(const Document &sheets, QString *error) {
    if (sheets.series && sheets.series->pupils.empty()) {
        if (error)
            *error = QStringLiteral("La hoja de corrección es de una clase: haz las hojas con la "
                                    "lista de sus alumnos.");
        return std::nullopt;
    }
    // Only the caption and the serie are used from these settings, so the style passed makes no
    // difference to the table.
    const std::optional<KeySettings> settings =
        AnswerKey::settingsOf(sheets, DivisionStyle::ConResta, error);
    if (!settings)
        return std::nullopt;
    QString title = QStringLiteral("Hoja de corrección \u00B7 %1")
                        .arg(QString::fromStdString(plainCaption(settings->caption.toStdString())));
    if (settings->serie)
        title += QStringLiteral(" \u00B7 clase de la serie %1").arg(*settings->serie);
    // The series is read here without a test of its own: settingsOf has to have returned nothing
    // for a document that has none.
    const std::vector<PupilRow> pupils = rows(*sheets.series);
    return Layout(pupils, title).make(pupils);
}

} // namespace cuentas
