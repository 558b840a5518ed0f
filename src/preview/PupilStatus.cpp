/*
 * Turns a document's class into the short Spanish texts a preview shows. Each call builds its own
 * PupilRuns from the document's pupils and page count, so no result is kept and the texts follow
 * whatever document is passed in. Pages of no class give an empty text or a count of 0.
 */
#include "preview/PupilStatus.h"

#include "core/PupilRuns.h"
#include "texts/OutsideText.h"

namespace cuentas {

namespace {

// The class of the pages: each page one sheet with its pupil, or no class.
PupilRuns runsOf(const Document &document) {
    return document.series ? PupilRuns(document.series->pupils, std::size_t(document.pages.size()))
                           : PupilRuns({}, 0);
}

} // namespace

QString PupilStatus::ofPage(const Document &document, int page) {
    const PupilRuns runs = runsOf(document);
    // page counts from 0. The range check comes before the cast to size_t, where -1 would become a
    // huge index.
    if (!runs.isClass() || page < 0 || page >= document.pages.size())
        return QString();
    const SheetHeading heading = runs.headings()[std::size_t(page)];
    return QStringLiteral("%1 \u00B7 hoja %2 de %3")
        .arg(isolated(QString::fromStdString(heading.pupil->name)))
        .arg(heading.sheet)
        .arg(heading.sheets);
}

int PupilStatus::pupilCount(const Document &document) {
    return runsOf(document).pupilCount();
}

QString PupilStatus::classSize(int pupils) {
    return pupils == 1 ? QStringLiteral("clase de 1 alumno")
                       : QStringLiteral("clase de %1 alumnos").arg(pupils);
}

QString PupilStatus::ofClass(const Document &document) {
    const int count = pupilCount(document);
    if (count == 0)
        return QString();
    const QString pupils = classSize(count);
    // A count above 0 means document.series is set, as runsOf takes its pupils from there. A class
    // without a series number gets the size alone.
    return document.series->request.semilla ? QStringLiteral("Serie %1 \u00B7 %2")
                                                  .arg(*document.series->request.semilla)
                                                  .arg(pupils)
                                            : pupils;
}

} // namespace cuentas
