#include "preview/PupilStatus.h"

#include "key/AnswerKey.h"
#include "texts/OutsideText.h"

namespace cuentas {

namespace {

bool isClass(const Document &document) {
    return document.series && !document.series->pupils.empty() &&
           document.series->pupils.size() == std::size_t(document.pages.size());
}

} // namespace

QString PupilStatus::ofPage(const Document &document, int page) {
    if (!isClass(document) || page < 0 || page >= document.pages.size())
        return QString();
    const std::vector<SheetHeading> headings =
        AnswerKey::headings(document.series->sheets.size(), document.series->pupils);
    const SheetHeading &heading = headings[std::size_t(page)];
    return QStringLiteral("%1 \u00B7 hoja %2 de %3")
        .arg(isolated(QString::fromStdString(heading.pupil->name)))
        .arg(heading.sheet)
        .arg(heading.sheets);
}

int PupilStatus::pupilCount(const Document &document) {
    if (!isClass(document))
        return 0;
    const auto &pupils = document.series->pupils;
    int count = 1;
    for (std::size_t k = 1; k < pupils.size(); ++k)
        count += pupils[k] == pupils[k - 1] ? 0 : 1;
    return count;
}

QString PupilStatus::ofClass(const Document &document) {
    const int count = pupilCount(document);
    if (count == 0)
        return QString();
    const QString pupils = count == 1 ? QStringLiteral("clase de 1 alumno")
                                      : QStringLiteral("clase de %1 alumnos").arg(count);
    return document.series->semilla
               ? QStringLiteral("Serie %1 \u00B7 %2").arg(*document.series->semilla).arg(pupils)
               : pupils;
}

} // namespace cuentas
