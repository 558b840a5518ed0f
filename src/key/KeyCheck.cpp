/*
 * Tests a page file in two independent ways, each giving an empty string or one Spanish refusal.
 * fault() reads the figures shown on each page and holds them against the stored problems and the
 * bounds of their kind. drawnFault() compares whole pages, and then the series beside them, with a
 * document drawn again. Both look through the pages with firstFound, which may use several
 * threads, and report only the first sheet at fault.
 */
#include "key/KeyCheck.h"

#include "core/SpanishNumber.h"
#include "key/ShownProblems.h"
#include "report/FirstFound.h"

#include <algorithm>

namespace cuentas {

namespace {

QString sheets(qsizetype count) {
    return count == 1
               ? QStringLiteral("una hoja")
               : QStringLiteral("%1 hojas").arg(QString::fromStdString(spanishNumber(count)));
}

// As the sheet writes it, commas and all.
QString numberText(const DecimalNumber &number) {
    return QString::fromStdString(number.text());
}

QString problem(const Problem &p) {
    return QStringLiteral("%1 : %2").arg(numberText(p.dividendNumber()),
                                         numberText(p.divisorNumber()));
}

QString place(int sheet, int row, int column) {
    return QStringLiteral("la hoja %1, fila %2, columna %3").arg(sheet).arg(row).arg(column);
}

QString refusal(const QString &why) {
    return QStringLiteral("No se hace el solucionario: %1.").arg(why);
}

// The fault of one sheet's problems against its page, or empty.
QString sheetFault(const SheetProblems &stored, const ShownProblems &shown, int number,
                   const ProblemBounds &bounds, const QString &kindName) {
    for (std::size_t r = 0; r < stored.rows.size(); ++r) {
        const auto &row = stored.rows[r];
        const int columns = static_cast<int>(row.size());
        // The loop below walks only the places the page has, so problems beyond them must be
        // caught here. The last of the row is named, as it is outside in either case: with 3
        // columns shown and 4 stored, the fourth. An empty row beyond the page is no fault.
        if (!row.empty() && (int(r) >= shown.rows() || columns > shown.columns()))
            return refusal(QStringLiteral("la hoja %1 guarda la cuenta %2 fuera de sus filas y "
                                          "columnas")
                               .arg(number)
                               .arg(problem(row.back())));
    }
    for (int r = 0; r < shown.rows(); ++r) {
        const std::vector<Problem> none;
        // A page may have more rows than are stored; those are read as empty, and must then show
        // nothing.
        const auto &row = std::size_t(r) < stored.rows.size() ? stored.rows[std::size_t(r)] : none;
        for (int c = 0; c < shown.columns(); ++c) {
            const ShownProblems::Shown &seen = shown.at(r, c);
            // The words of a refusal are made only for one: every problem of a key is checked.
            auto where = [&] {
                return place(number, r + 1, c + 1);
            };
            auto seenText = [&] {
                return seen.empty() ? QStringLiteral("un hueco")
                                    : QStringLiteral("«%1 : %2»").arg(seen.dividendo, seen.divisor);
            };
            // A short row is right only where the page is blank too: 2 problems stored on 3
            // columns pass if the third shows nothing.
            if (std::size_t(c) >= row.size()) {
                if (!seen.empty())
                    return refusal(QStringLiteral("en %1 se ve %2, pero el archivo no guarda "
                                                  "ninguna cuenta allí")
                                       .arg(where(), seenText()));
                continue;
            }
            const Problem &p = row[std::size_t(c)];
            // Compared as text, so the page must have the very figures and commas the stored
            // numbers are written with.
            if (seen.dividendo != numberText(p.dividendNumber()) ||
                seen.divisor != numberText(p.divisorNumber()))
                return refusal(QStringLiteral("en %1 se ve %2, pero el archivo guarda la cuenta %3")
                                   .arg(where(), seenText(), problem(p)));
            // Asked last, of a problem already known to be the one shown. The column goes with it,
            // since the bounds are asked by column.
            if (!bounds.holds(c, p))
                return refusal(QStringLiteral("la cuenta %1 de %2 se sale de los límites de «%3»")
                                   .arg(problem(p), where(), kindName));
        }
    }
    return QString();
}

// Pages a thread looks through at the least: a class's thousands are checked before its key
// window opens.
constexpr qsizetype kPagesAThread = 256;

// sheet counts from 0 and is said from 1. It may be a page's index or a stored sheet's; the two
// agree because fault() has already required as many pages as sheets.
QString notDrawn(const Document &sheets, qsizetype sheet) {
    // An earlier version's sheets are laid out again from their problems, not drawn.
    if (sheets.earlierLayout)
        return refusal(QStringLiteral("la hoja %1, de una versión anterior de cuentas, no está "
                                      "dispuesta como la dispone hoy")
                           .arg(sheet + 1));
    return refusal(
        QStringLiteral("la hoja %1 no es la que dibuja cuentas para su serie").arg(sheet + 1));
}

} // namespace

QString KeyCheck::drawnFault(const Document &sheets, const std::optional<Document> &redrawn) {
    if (!redrawn)
        return refusal(QStringLiteral("las páginas no son las que dibuja cuentas para su serie"));
    const qsizetype pages = std::min(sheets.pages.size(), redrawn->pages.size());
    const qsizetype parted = firstFound(
        pages, kPagesAThread, [&](qsizetype k) { return sheets.pages[k] != redrawn->pages[k]; });
    // When the shared pages are all equal, parted is their count, which is the index of the first
    // page only one side has: 5 pages against 4 redrawn give parted 4, and the message names sheet
    // 5.
    if (parted < pages || sheets.pages.size() != redrawn->pages.size())
        return notDrawn(sheets, parted);
    // The same pages, and what they keep beside them: the problems of each sheet, its pupil.
    const Series &kept = *sheets.series;
    // Both series are read without a test: AnswerKey comes here only after checked() has found the
    // one of sheets.
    const Series &drawn = *redrawn->series;
    // Goes sheet by sheet only to be able to name the one that differs; a different number of
    // sheets is left to the comparison of the whole series below.
    for (std::size_t k = 0; k < kept.sheets.size() && k < drawn.sheets.size(); ++k) {
        // The sizes are compared first, so that the same index is good in both lists. Sheets of no
        // class have no pupils, and nothing is indexed then.
        const bool samePupil = kept.pupils.size() == drawn.pupils.size() &&
                               (kept.pupils.empty() || kept.pupils[k] == drawn.pupils[k]);
        if (!(kept.sheets[k] == drawn.sheets[k]) || !samePupil)
            return notDrawn(sheets, qsizetype(k));
    }
    // What is left belongs to no single sheet, such as the title or the paper, so the refusal
    // names none.
    if (!(kept == drawn) || sheets.title != redrawn->title || sheets.paper != redrawn->paper)
        return refusal(QStringLiteral("las páginas no son las que dibuja cuentas para su serie"));
    return QString();
}

QString KeyCheck::fault(const Document &sheetPages, Sheet sheet, const ProblemBounds &bounds,
                        const QString &kindName) {
    if (!sheetPages.series)
        return refusal(QStringLiteral("las páginas no guardan sus cuentas"));
    const std::vector<SheetProblems> &stored = sheetPages.series->sheets;
    const qsizetype pages = sheetPages.pages.size();
    // Equal counts also make the page index below good for the stored sheets. One page with 3
    // stored sheets is refused as "una hoja" against "3 hojas".
    if (qsizetype(stored.size()) != pages)
        return refusal(QStringLiteral("las páginas muestran %1 y guardan las cuentas de %2")
                           .arg(sheets(pages), sheets(qsizetype(stored.size()))));
    // Called from several threads at once, so it must go on only reading what it captures.
    const auto faultOf = [&](qsizetype k) {
        return sheetFault(
            stored[std::size_t(k)],
            ShownProblems(sheetPages.pages[k], sheet, sheetPages.series->request.form), int(k + 1),
            bounds, kindName);
    };
    // Only the first fault is said: it is found on threads, and its words made once.
    const qsizetype first =
        firstFound(pages, kPagesAThread, [&](qsizetype k) { return !faultOf(k).isEmpty(); });
    // The search gives back an index and not the words, so the faulty sheet is checked once more
    // to get its message.
    return first < pages ? faultOf(first) : QString();
}

} // namespace cuentas
