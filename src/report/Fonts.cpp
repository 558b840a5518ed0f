/*
 * Resolves the family names used in layouts to faces that can be drawn. The first load() with an
 * application present registers the bundled fonts and keeps the resulting names in one shared
 * record. family() calls load() itself, and font() and layoutAscent() reach the record through
 * family(), so none of them needs a load() beforehand.
 */
#include "report/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace cuentas {

namespace {

// The initial names stand until load() has run, and afterwards wherever a regular face cannot be
// read.
struct LoadedFamilies {
    bool loaded = false;
    QString sans = QStringLiteral("Liberation Sans");
    QString trazolin = QStringLiteral("Andika");
};

LoadedFamilies &loadedFamilies() {
    static LoadedFamilies families;
    return families;
}

// Registers one built-in font and returns its family, or fallback if it cannot be read.
QString addFont(const QString &resource, const QString &fallback) {
    // A failed registration gives id -1, which has no families, so the fallback is returned.
    const int id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.first();
}

} // namespace

void Fonts::load() {
    LoadedFamilies &loaded = loadedFamilies();
    // Without an application, loaded stays false, so a later call can still register the fonts.
    if (loaded.loaded || !qGuiApp)
        return;
    loaded.loaded = true;

    loaded.sans = addFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"), loaded.sans);
    addFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"), loaded.sans);
    const QString andika = addFont(QStringLiteral(":/fonts/Andika-Regular.ttf"), loaded.trazolin);
    addFont(QStringLiteral(":/fonts/Andika-Bold.ttf"), andika);

    const QString trazolin = QStringLiteral("Trazolin");
    // An installed Trazolin wins over the bundled Andika.
    loaded.trazolin =
        QFontDatabase::families().contains(trazolin, Qt::CaseInsensitive) ? trazolin : andika;

    // For text that asks for the laid-out names directly, such as rich text in the windows.
    QFont::insertSubstitution(QStringLiteral("Arial"), loaded.sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), loaded.sans);
}

QString Fonts::family(const QString &laidOutFamily) {
    load();
    const LoadedFamilies &loaded = loadedFamilies();
    if (laidOutFamily.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        isTabular(laidOutFamily) ||
        laidOutFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return loaded.sans;
    if (laidOutFamily.compare(QLatin1String("Trazolin"), Qt::CaseInsensitive) == 0)
        return loaded.trazolin;
    return laidOutFamily;
}

QFont Fonts::font(const FontSpec &laidOut) {
    QFont font(family(laidOut.family.name()));
    font.setPointSizeF(laidOut.pointSize);
    font.setBold(laidOut.bold);
    if (isTabular(laidOut.family.name()))
        font.setKerning(false);
    return font;
}

double Fonts::layoutAscent(const QString &laidOutFamily) {
    // Liberation Sans, like Arial: 1854 units of 2048 above the baseline.
    constexpr double kArialAscent = 1854.0 / 2048.0;
    // True only when Trazolin is asked for and another face is drawn: at 22 pt the baseline then
    // belongs 0.905 × 22 = 19.9 pt below the box's top. With Trazolin installed the result is 0.
    const bool standIn =
        laidOutFamily.compare(QLatin1String("Trazolin"), Qt::CaseInsensitive) == 0 &&
        family(laidOutFamily).compare(laidOutFamily, Qt::CaseInsensitive) != 0;
    return standIn ? kArialAscent : 0.0;
}

} // namespace cuentas
