#include "key/KeyPages.h"

#include "core/WorksheetKinds.h"
#include "key/AnswerKey.h"
#include "key/KeyCells.h"
#include "key/TextMetrics.h"
#include "key/WorkedDivisionLayout.h"
#include "report/Fonts.h"
#include "report/Length.h"
#include "report/ThreadCount.h"
#include "sheets/SheetLayout.h"

#include <algorithm>
#include <cmath>

namespace cuentas {

struct KeyPages::Placed {
    WorkedDivisionLayout layout;
    CellPlace place;
};

namespace {

using Placed = KeyPages::Placed;

// Every problem of a sheet that has a place on the part-th of its key's pages, laid out, with
// that place.
std::vector<Placed> placed(const SheetProblems &sheet, const KeyCells &cells,
                           const KeySettings &settings, int part) {
    std::vector<Placed> out;
    const int first = part * cells.rows();
    const int rows = std::min(
        {cells.rows(), cells.sheetRows() - first, static_cast<int>(sheet.rows.size()) - first});
    out.reserve(static_cast<std::size_t>(std::max(0, rows * cells.columns())));
    for (int r = 0; r < rows; ++r) {
        const auto &row = sheet.rows[static_cast<std::size_t>(first + r)];
        const int columns = std::min(cells.columns(), static_cast<int>(row.size()));
        for (int c = 0; c < columns; ++c) {
            out.push_back({WorkedDivisionLayout(row[static_cast<std::size_t>(c)], settings.style,
                                                settings.pruebaBeside, settings.form),
                           CellPlace{cells.cell(r, c), cells.bracketX(c)}});
        }
    }
    return out;
}

// The largest sizes at which every problem of a sheet fits: with every prueba under its working,
// and with pruebas beside the working where the cell is short.
struct Fits {
    double under = AnswerKey::kMaxPoints;
    double beside = AnswerKey::kMaxPoints;

    void add(const std::vector<Placed> &sheet) {
        for (const Placed &problem : sheet) {
            under = std::min(under, problem.layout.largestFitUnder(problem.place));
            beside = std::min(beside, problem.layout.largestFit(problem.place));
        }
    }
    // In half points, so that keys of one kind mostly share a size: the pruebas under the
    // working where that keeps to the smallest size, else beside it where the cell is short.
    double size() const {
        const double size = std::floor(under * 2) / 2;
        if (size >= AnswerKey::kMinPoints)
            return size;
        return std::max(AnswerKey::kMinPoints, std::floor(beside * 2) / 2);
    }
};

// Threads lay out a share of the sheets each, a few hundred at the least, as a thread starts with
// no metrics of its own and takes a millisecond to make them: a class's key has a hundred
// thousand problems, and its first page waits for them all.
constexpr std::size_t kSheetsAThread = 256;

// Laid out a sheet at a time; kept, when asked for, else each sheet's layouts gone before the
// next: a class of 100 pupils has 150 000 problems.
double commonSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings,
                  std::vector<std::vector<Placed>> *kept) {
    // The fonts are registered by the application's thread, before any other measures with them.
    Fonts::load();
    const KeyCells cells(settings.sheet, settings.pages);
    const auto pages = std::size_t(cells.pages());
    if (kept)
        kept->resize(sheets.size() * pages);
    const std::size_t threads = threadCount(sheets.size(), sheets.size(), kSheetsAThread);
    std::vector<Fits> fits(threads);
    const auto work = [&](std::size_t t) {
        for (std::size_t i = t * sheets.size() / threads; i < (t + 1) * sheets.size() / threads;
             ++i) {
            for (std::size_t part = 0; part < pages; ++part) {
                std::vector<Placed> page = placed(sheets[i], cells, settings, int(part));
                fits[t].add(page);
                if (kept)
                    (*kept)[i * pages + part] = std::move(page);
            }
        }
    };
    onThreads(threads, work);
    for (std::size_t t = 1; t < threads; ++t) {
        fits[0].under = std::min(fits[0].under, fits[t].under);
        fits[0].beside = std::min(fits[0].beside, fits[t].beside);
    }
    return fits[0].size();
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

// part: which of the sheet's key pages, from 0; the others go on from the first.
QString sheetTitle(int sheet, int sheets, int part = 0) {
    QString title = QStringLiteral("Solucionario \u00B7 hoja %1 de %2").arg(sheet).arg(sheets);
    if (part > 0)
        title += QStringLiteral(" (continuaci\u00F3n)");
    return title;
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
    return heading(band, sheetTitle(sheets, sheets, settings.pages - 1), boldFont(),
                   settings.serie ? QStringLiteral("Serie %1").arg(*settings.serie) : QString(),
                   styleLine(settings, caption), settings.fitCaption);
}

// The heading of a class's sheet, made for each page: the pupil's name beside the title, the
// pupil's series on the right, the class's beside the caption.
QList<PageItem> pupilHeading(const QRectF &band, const KeySettings &settings,
                             const QString &caption, const SheetHeading &sheet, int part) {
    const FontSpec bold = boldFont();
    const double left = band.left() + pupilLineBox().left();
    const double right = band.left() + pupilLineBox().right();
    const QString serie = QStringLiteral("Serie %1").arg(sheet.pupil->semilla);
    // Room for the title up to the series, less two figures' space between them.
    const double room = right - left - inkWidth(bold, serie) -
                        2 * TextMetrics::kDigit * Length::pt(bold.pointSize).toTenths();
    const auto [named, font] = fitted(sheetTitle(sheet.sheet, sheet.sheets, part),
                                      QString::fromStdString(sheet.pupil->name), room);
    QString second = styleLine(settings, caption);
    if (settings.serie)
        second += QStringLiteral(" \u00B7 clase de la serie %1").arg(*settings.serie);
    return heading(band, named, font, serie, second, settings.fitCaption);
}

} // namespace

KeyPages::KeyPages(std::vector<SheetProblems> sheets, const KeySettings &settings,
                   const std::vector<SheetPupil> &pupils, KeyLayouts layouts)
    : m_sheets(std::move(sheets))
    , m_settings(settings)
    , m_caption(QString::fromStdString(plainCaption(settings.caption.toStdString())))
    , m_heads(PupilRuns(pupils, m_sheets.size()).headings()) {
    if (layouts == KeyLayouts::Kept)
        m_kept = std::make_shared<std::vector<std::vector<Placed>>>();
    m_size = commonSize(m_sheets, settings, m_kept.get());
    m_pagesASheet = KeyCells(settings.sheet, settings.pages).pages();
    m_title = QStringLiteral("Solucionario \u00B7 %1").arg(m_caption);
    if (settings.serie)
        m_title += QStringLiteral(" \u00B7 Serie %1").arg(*settings.serie);
    if (!m_heads.empty() && m_heads.front().pupil)
        m_title += QStringLiteral(" \u00B7 clase");
    m_top =
        plainHeading(KeyCells(settings.sheet).header(), int(m_sheets.size()), settings, m_caption);
}

double KeyPages::pointSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings) {
    return commonSize(sheets, settings, nullptr);
}

qsizetype KeyPages::pageCount() const {
    return qsizetype(m_sheets.size()) * pagesASheet();
}

Page KeyPages::page(qsizetype index) const {
    const KeyCells cells(m_settings.sheet, m_settings.pages);
    const auto sheet = std::size_t(index / cells.pages());
    const int part = int(index % cells.pages());
    // A kept page's layouts go as the page is made: the next page's items take their memory.
    std::vector<Placed> problems;
    if (m_kept && !(*m_kept)[std::size_t(index)].empty())
        problems = std::move((*m_kept)[std::size_t(index)]);
    else
        problems = placed(m_sheets[sheet], cells, m_settings, part);
    qsizetype items = 0;
    for (const Placed &problem : problems)
        items += problem.layout.maxItems();
    Page page;
    const SheetHeading &head = m_heads[sheet];
    const QList<PageItem> own =
        head.pupil ? pupilHeading(cells.header(), m_settings, m_caption, head, part) : m_top;
    page.items.reserve(own.size() + items);
    page.items.append(own);
    if (!head.pupil)
        page.items.first().lines =
            QStringList{sheetTitle(int(sheet) + 1, int(m_sheets.size()), part)};
    for (const Placed &problem : problems)
        problem.layout.addItems(problem.place, m_size, page.items);
    return page;
}

} // namespace cuentas
