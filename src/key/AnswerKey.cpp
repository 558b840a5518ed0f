#include "key/AnswerKey.h"

#include "core/PupilRuns.h"
#include "core/WorksheetKinds.h"
#include "key/KeyCells.h"
#include "key/KeyCheck.h"
#include "key/TextMetrics.h"
#include "key/WorkedDivisionLayout.h"
#include "report/Length.h"
#include "sheets/RedrawnSheets.h"
#include "sheets/SheetLayout.h"

#include <algorithm>
#include <cmath>

namespace cuentas {

namespace {

struct Placed {
    WorkedDivisionLayout layout;
    CellPlace place;
};

// Every problem of a sheet that has a place on it, laid out, with that place.
std::vector<Placed> placed(const SheetProblems &sheet, const KeyCells &cells, DivisionStyle style) {
    std::vector<Placed> out;
    const int rows = std::min(cells.rows(), static_cast<int>(sheet.rows.size()));
    out.reserve(static_cast<std::size_t>(std::max(0, rows * cells.columns())));
    for (int r = 0; r < rows; ++r) {
        const auto &row = sheet.rows[static_cast<std::size_t>(r)];
        const int columns = std::min(cells.columns(), static_cast<int>(row.size()));
        for (int c = 0; c < columns; ++c) {
            out.push_back({WorkedDivisionLayout(row[static_cast<std::size_t>(c)], style),
                           CellPlace{cells.cell(r, c), cells.bracketX(c)}});
        }
    }
    return out;
}

std::vector<std::vector<Placed>> placed(const std::vector<SheetProblems> &sheets,
                                        const KeySettings &settings) {
    const KeyCells cells(settings.sheet);
    std::vector<std::vector<Placed>> out;
    out.reserve(sheets.size());
    for (const SheetProblems &sheet : sheets)
        out.push_back(placed(sheet, cells, settings.style));
    return out;
}

// The largest size in half points at which every problem fits, within the key's limits: with
// every prueba under its working where that keeps to the smallest size, else with pruebas beside
// the working where the cell is short.
double commonSize(const std::vector<std::vector<Placed>> &pages) {
    double under = AnswerKey::kMaxPoints;
    double beside = AnswerKey::kMaxPoints;
    for (const auto &page : pages) {
        for (const Placed &problem : page) {
            under = std::min(under, problem.layout.largestFitUnder(problem.place));
            beside = std::min(beside, problem.layout.largestFit(problem.place));
        }
    }
    // Half points, so that keys of one kind mostly share a size.
    const double size = std::floor(under * 2) / 2;
    if (size >= AnswerKey::kMinPoints)
        return size;
    return std::max(AnswerKey::kMinPoints, std::floor(beside * 2) / 2);
}

// The box a text item gets: wider than the text, so that it keeps to one line everywhere.
double boxWidth(const FontSpec &font, const QString &caption) {
    return (TextMetrics::advance(font, caption) * (1 + TextMetrics::kWiderFace) +
            TextMetrics::kRounding) *
           Length::pt(font.pointSize).toTenths();
}

PageItem text(const QString &caption, const FontSpec &font, double x, double top, HAlign align) {
    const double em = Length::pt(font.pointSize).toTenths();
    const double width = boxWidth(font, caption);
    PageItem item;
    item.rect = QRectF(align == HAlign::Right ? x - width : x, top, width,
                       em * (TextMetrics::kAscent + TextMetrics::kDescent));
    item.lines = QStringList{caption};
    item.font = font;
    item.alignment = align;
    item.wordWrap = false;
    return item;
}

// The width the text itself takes on the page, a screen's rounding included.
double inkWidth(const FontSpec &font, const QString &caption) {
    return (TextMetrics::advance(font, caption) + TextMetrics::kRounding) *
           Length::pt(font.pointSize).toTenths();
}

FontSpec boldFont() {
    return FontSpec{QStringLiteral("Arial"), 12, true};
}

// The title's text and font within the width: a long pupil's name sets it smaller, half a point
// at a time down to 8 pt, and what still does not fit of the name is cut with "…". The boxes
// may overlap the series' box; the text keeps clear of the series' text, as drawn here (a word
// processor's wider face may bring the two together for a name near the longest).
std::pair<QString, FontSpec> fitted(const QString &start, const QString &name, double room) {
    FontSpec font = boldFont();
    const QString separator = QStringLiteral(" \u00B7 ");
    for (; font.pointSize > 8; font.pointSize -= 0.5) {
        if (inkWidth(font, start + separator + name) <= room)
            return {start + separator + name, font};
    }
    QString cut = name;
    while (!cut.isEmpty() && inkWidth(font, start + separator + cut + QChar(0x2026)) > room)
        cut.chop(1);
    return {start + separator + cut + QChar(0x2026), font};
}

// The caption line's font: 10 pt, or for a caption that is to fit, half a point smaller at a
// time until it does, 6.5 pt at least.
FontSpec captionFont(const QString &line, double room, bool fit) {
    FontSpec font{QStringLiteral("Arial"), 10, false};
    while (fit && font.pointSize > 6.5 && inkWidth(font, line) > room)
        font.pointSize -= 0.5;
    return font;
}

QString title(int sheet, int sheets) {
    return QStringLiteral("Solucionario \u00B7 hoja %1 de %2").arg(sheet).arg(sheets);
}

PageItem rule(double left, double right, double top) {
    PageItem item;
    item.kind = ItemKind::Rect;
    item.pen = Qt::transparent;
    item.rect = QRectF(left, top, right - left, 3);
    return item;
}

QString styleLine(const KeySettings &settings, const QString &caption) {
    return caption + QStringLiteral(" \u00B7 ") + AnswerKey::styleName(settings.style);
}

// The heading, in the sheet's page header band, where the sheet has the pupil's line: the title
// on the left, its first item; the series, if any, on the right; the caption and style under
// them, and a rule.
QList<PageItem> heading(const QRectF &band, const QString &title, const FontSpec &titleFont,
                        const QString &serie, const QString &second, bool fitCaption) {
    const double left = band.left() + pupilLineBox().left();
    const double right = band.left() + pupilLineBox().right();
    QList<PageItem> items;
    items.append(text(title, titleFont, left, band.top() + 25, HAlign::Left));
    if (!serie.isEmpty())
        items.append(text(serie, boldFont(), right, band.top() + 25, HAlign::Right));
    items.append(text(second, captionFont(second, right - left, fitCaption), left, band.top() + 82,
                      HAlign::Left));
    items.append(rule(left, right, band.top() + 132));
    return items;
}

// The heading of sheets of no class, measured once for all pages: the title's box is made for
// the last sheet, whose number is the widest, as the face's digits share one width, and each
// page then puts its own number in.
QList<PageItem> plainHeading(const QRectF &band, int sheets, const KeySettings &settings,
                             const QString &caption) {
    return heading(band, title(sheets, sheets), boldFont(),
                   settings.serie ? QStringLiteral("Serie %1").arg(*settings.serie) : QString(),
                   styleLine(settings, caption), settings.fitCaption);
}

// The heading of a class's sheet, made for each page: the pupil's name beside the title, the
// pupil's series on the right, the class's beside the caption.
QList<PageItem> pupilHeading(const QRectF &band, const KeySettings &settings,
                             const QString &caption, const SheetHeading &sheet) {
    const FontSpec bold = boldFont();
    const double left = band.left() + pupilLineBox().left();
    const double right = band.left() + pupilLineBox().right();
    const QString serie = QStringLiteral("Serie %1").arg(sheet.pupil->semilla);
    // Room for the title up to the series, less two figures' space between them.
    const double room = right - left - inkWidth(bold, serie) -
                        2 * TextMetrics::kDigit * Length::pt(bold.pointSize).toTenths();
    const auto [named, font] =
        fitted(title(sheet.sheet, sheet.sheets), QString::fromStdString(sheet.pupil->name), room);
    QString second = styleLine(settings, caption);
    if (settings.serie)
        second += QStringLiteral(" \u00B7 clase de la serie %1").arg(*settings.serie);
    return heading(band, named, font, serie, second, settings.fitCaption);
}

} // namespace

QString AnswerKey::styleName(DivisionStyle style) {
    return style == DivisionStyle::ConResta ? QStringLiteral("con resta")
                                            : QStringLiteral("sin resta");
}

std::optional<KeySettings> AnswerKey::checked(const Document &sheets, DivisionStyle style,
                                              bool redraw, QString *error) {
    auto refuse = [error](const QString &message) -> std::optional<KeySettings> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!sheets.series)
        return refuse(QStringLiteral("Estas páginas no guardan las cuentas que muestran (son de "
                                     "una versión anterior del programa, o no son hojas de "
                                     "cuentas): no hay cuentas que resolver."));
    const std::optional<DivisionChoices> &choices = sheets.series->choices;
    // A page file's choice is checked against the format's limits, not for a division.
    if (choices && !DesignedDraw(*choices).possible())
        return refuse(QStringLiteral("Las páginas guardan una elección de divisiones a medida "
                                     "que no da ninguna: no se puede hacer su solucionario."));
    const WorksheetKind *kind = findWorksheetKind(sheets.series->kind);
    if (!kind && !choices)
        return refuse(QStringLiteral("Las páginas son de un tipo de hoja que este programa no "
                                     "conoce («%1»): no se puede hacer su solucionario.")
                          .arg(QString::fromStdString(sheets.series->kind)));
    // A designed sheet's problems are checked against the file's own choice.
    const KeySettings settings = choices ? KeySettings::of(*choices, sheets.series->semilla, style)
                                         : KeySettings::of(*kind, sheets.series->semilla, style);
    const std::optional<ProblemBounds> bounds = ProblemBounds::of(*sheets.series);
    if (!bounds)
        return refuse(QStringLiteral("Las páginas no dicen dentro de qué límites se sacaron sus "
                                     "cuentas: no se puede hacer su solucionario."));
    const QString fault =
        KeyCheck::fault(sheets, settings.sheet, *bounds,
                        QString::fromStdString(plainCaption(settings.caption.toStdString())));
    if (!fault.isEmpty())
        return refuse(fault);
    const QString drawn =
        redraw ? KeyCheck::drawnFault(sheets, RedrawnSheets::of(sheets)) : QString();
    if (!drawn.isEmpty())
        return refuse(drawn);
    return settings;
}

std::optional<Document> AnswerKey::of(const Document &sheets, DivisionStyle style, QString *error) {
    const std::optional<KeySettings> settings = checked(sheets, style, true, error);
    if (!settings)
        return std::nullopt;
    return build(sheets.series->sheets, *settings, sheets.series->pupils);
}

bool AnswerKey::possible(const Document &sheets, QString *error) {
    return checked(sheets, DivisionStyle::ConResta, true, error).has_value();
}

std::optional<Document> AnswerKey::ofPupil(const Document &pupilSheets, DivisionStyle style,
                                           QString *error) {
    const std::optional<KeySettings> settings = checked(pupilSheets, style, false, error);
    if (!settings)
        return std::nullopt;
    return build(pupilSheets.series->sheets, *settings, pupilSheets.series->pupils);
}

std::optional<KeySettings> AnswerKey::settingsOf(const Document &sheets, DivisionStyle style,
                                                 QString *error) {
    return checked(sheets, style, true, error);
}

double AnswerKey::pointSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings) {
    return commonSize(placed(sheets, settings));
}

Document AnswerKey::build(const std::vector<SheetProblems> &sheets, const KeySettings &settings,
                          const std::vector<SheetPupil> &pupils) {
    const QString caption = QString::fromStdString(plainCaption(settings.caption.toStdString()));
    Document document;
    document.title = QStringLiteral("Solucionario \u00B7 %1").arg(caption);
    if (settings.serie)
        document.title += QStringLiteral(" \u00B7 Serie %1").arg(*settings.serie);
    const QRectF header = KeyCells(settings.sheet).header();
    auto pages = placed(sheets, settings);
    const double size = commonSize(pages);
    const std::vector<SheetHeading> heads = PupilRuns(pupils, pages.size()).headings();
    if (!heads.empty() && heads.front().pupil)
        document.title += QStringLiteral(" \u00B7 clase");
    const int count = static_cast<int>(pages.size());
    const QList<PageItem> top = plainHeading(header, count, settings, caption);
    document.pages.reserve(count);
    for (int k = 0; k < count; ++k) {
        // Each page's layouts go as soon as its items are made: the next page's items take
        // their memory, rather than more from the system (a class of 100 pupils has 150 000
        // problems).
        const std::vector<Placed> problems = std::move(pages[static_cast<std::size_t>(k)]);
        qsizetype items = 0;
        for (const Placed &problem : problems)
            items += problem.layout.maxItems();
        Page page;
        const SheetHeading &head = heads[static_cast<std::size_t>(k)];
        const QList<PageItem> own =
            head.pupil ? pupilHeading(header, settings, caption, head) : top;
        page.items.reserve(own.size() + items);
        page.items.append(own);
        if (!head.pupil)
            page.items.first().lines = QStringList{title(k + 1, count)};
        for (const Placed &problem : problems)
            problem.layout.addItems(problem.place, size, page.items);
        document.pages.append(std::move(page));
    }
    return document;
}

} // namespace cuentas
