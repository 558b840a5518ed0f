/*
 * Makes the answer key of a worksheet document, or refuses with a Spanish message. The routes that
 * start from a Document pass through checked(), which tests what the pages store and returns the
 * settings the key is built with. KeyPages then lays the problems out, and collect() turns those
 * pages into a Document when a whole one is wanted. The comparison with sheets drawn again is the
 * slow part: it runs inside checked(), beside the layout in pagesOf(), or not at all for one
 * pupil's sheets. Nothing is kept between calls.
 */
#include "key/AnswerKey.h"

#include "core/WorksheetKinds.h"
#include "key/KeyCheck.h"
#include "key/KeyPages.h"
#include "report/Fonts.h"
#include "report/WorkerPool.h"
#include "sheets/RedrawnSheets.h"

#include <future>

namespace cuentas {

// Any style other than ConResta reads as "sin resta".
QString AnswerKey::styleName(DivisionStyle style) {
    return style == DivisionStyle::ConResta ? QStringLiteral("con resta")
                                            : QStringLiteral("sin resta");
}

// The order of the tests matters: the series is found before its request is read, and the kind may
// be null only when there are choices, so *kind is reached only with a kind found. The first test
// that fails gives the message, and the later ones are not run.
std::optional<KeySettings> AnswerKey::checked(const Document &sheets, DivisionStyle style,
                                              bool redraw, QString *error) {
    auto refuse = [error](const QString &message) -> std::optional<KeySettings> {
        // A caller that wants only the yes or no may pass a null error; the message is then
        // dropped.
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!sheets.series)
        return refuse(QStringLiteral("Estas páginas no guardan las cuentas que muestran (son de "
                                     "una versión anterior del programa, o no son hojas de "
                                     "cuentas): no hay cuentas que resolver."));
    const std::optional<DivisionChoices> &choices = sheets.series->request.choices;
    // A page file's choice is checked against the format's limits, not for a division.
    if (choices && !DesignedDraw(*choices).possible())
        return refuse(QStringLiteral("Las páginas guardan una elección de divisiones a medida "
                                     "que no da ninguna: no se puede hacer su solucionario."));
    const WorksheetKind *kind = findWorksheetKind(sheets.series->request.kind);
    if (!kind && !choices)
        return refuse(QStringLiteral("Las páginas son de un tipo de hoja que este programa no "
                                     "conoce («%1»): no se puede hacer su solucionario.")
                          .arg(QString::fromStdString(sheets.series->request.kind)));
    // A designed sheet's problems are checked against the file's own choice.
    const KeySettings settings = choices ? KeySettings::of(*choices, sheets.series->request.semilla,
                                                           style, sheets.series->request.form)
                                         : KeySettings::of(*kind, sheets.series->request.semilla,
                                                           style, sheets.series->request.form);
    const std::optional<ProblemBounds> bounds = ProblemBounds::of(*sheets.series);
    if (!bounds)
        return refuse(QStringLiteral("Las páginas no dicen dentro de qué límites se sacaron sus "
                                     "cuentas: no se puede hacer su solucionario."));
    // This needs the sheet and the caption from the settings, so they are built before the
    // problems are looked at.
    const QString fault =
        KeyCheck::fault(sheets, settings.sheet, *bounds,
                        QString::fromStdString(plainCaption(settings.caption.toStdString())));
    if (!fault.isEmpty())
        return refuse(fault);
    // Drawing again comes last, so that pages already refused do not pay for it. Without redraw
    // the empty string counts as no fault, and the comparison is left to the caller.
    const QString drawn =
        redraw ? KeyCheck::drawnFault(sheets, RedrawnSheets::of(sheets)) : QString();
    if (!drawn.isEmpty())
        return refuse(drawn);
    return settings;
}

std::optional<Document> AnswerKey::of(const Document &sheets, DivisionStyle style, QString *error) {
    // Kept, because collect() asks for the pages straight away and can use the layouts made while
    // the size was found.
    const std::optional<KeyPages> pages = pagesOf(sheets, style, error, KeyLayouts::Kept);
    if (!pages)
        return std::nullopt;
    return collect(*pages);
}

std::optional<KeyPages> AnswerKey::pagesOf(const Document &sheets, DivisionStyle style,
                                           QString *error, KeyLayouts layouts) {
    // redraw is false here because the same comparison is started below, on its own thread.
    const std::optional<KeySettings> settings = checked(sheets, style, false, error);
    if (!settings)
        return std::nullopt;
    // The sheets are drawn again on another thread while the key's size is found on this one:
    // for a class both take long, and neither needs the other. The fonts are registered first.
    Fonts::load();
    // The task holds sheets by reference, so its result must be waited for before this method
    // returns and the caller is free to let them go.
    std::future<QString> drawn = WorkerPool::start(
        [&sheets] { return KeyCheck::drawnFault(sheets, RedrawnSheets::of(sheets)); });
    std::optional<KeyPages> pages(std::in_place, sheets.series->sheets, *settings,
                                  sheets.series->pupils, layouts);
    // get() waits for the drawing to end. A fault found there drops the pages already laid out, so
    // no key leaves here before both halves are done.
    if (const QString fault = drawn.get(); !fault.isEmpty()) {
        if (error)
            *error = fault;
        return std::nullopt;
    }
    return pages;
}

bool AnswerKey::possible(const Document &sheets, QString *error) {
    // The settings are made and thrown away; only whether there are any is returned.
    return checked(sheets, DivisionStyle::ConResta, true, error).has_value();
}

std::optional<KeyPages> AnswerKey::pagesOfPupil(const Document &pupilSheets, DivisionStyle style,
                                                QString *error) {
    // With redraw false and no comparison after it, only the stored problems are tested, against
    // their pages and their bounds.
    const std::optional<KeySettings> settings = checked(pupilSheets, style, false, error);
    if (!settings)
        return std::nullopt;
    return std::optional<KeyPages>(std::in_place, pupilSheets.series->sheets, *settings,
                                   pupilSheets.series->pupils);
}

std::optional<Document> AnswerKey::ofPupil(const Document &pupilSheets, DivisionStyle style,
                                           QString *error) {
    const std::optional<KeyPages> pages = pagesOfPupil(pupilSheets, style, error);
    if (!pages)
        return std::nullopt;
    return collect(*pages);
}

std::optional<KeySettings> AnswerKey::settingsOf(const Document &sheets, DivisionStyle style,
                                                 QString *error) {
    return checked(sheets, style, true, error);
}

double AnswerKey::pointSize(const std::vector<SheetProblems> &sheets, const KeySettings &settings) {
    return KeyPages::pointSize(sheets, settings);
}

Document AnswerKey::build(const std::vector<SheetProblems> &sheets, const KeySettings &settings,
                          const std::vector<SheetPupil> &pupils) {
    return collect(KeyPages(sheets, settings, pupils, KeyLayouts::Kept));
}

// Making a page moves its kept layouts out of the KeyPages, so collecting the same one twice gives
// the same pages but lays the problems out again. The pages go in index order: 3 sheets of 2 key
// pages each give 6, a sheet's second page right after its first.
Document AnswerKey::collect(const KeyPages &pages) {
    Document document;
    document.title = pages.title();
    document.paper = pages.paper();
    document.pages.reserve(pages.pageCount());
    for (qsizetype k = 0; k < pages.pageCount(); ++k)
        document.pages.append(pages.page(k));
    // A page is made with room for every item it might have; a document keeps only its own.
    for (Page &page : document.pages)
        page.items.squeeze();
    return document;
}

} // namespace cuentas
