/*
 * Stores the typed choice of divisions in the program's settings and reads it back, each field
 * under its own key of the group a-medida. What load cannot use is replaced by a default, so its
 * caller gets a complete choice without an error to handle. The keys must be the same in load and
 * save, or a field silently returns to its default.
 */
#include "ui/ChoiceSettings.h"

#include "texts/ProgramSettings.h"

namespace cuentas {

namespace {

// A text field kept only while it stays a short line; the dialog's fields hold no more.
std::string text(const QSettings &settings, const QString &key, const std::string &fallback) {
    // A list such as 3, 6, 9 written by hand without quotes is read by QSettings as several
    // strings, whose toString is empty, so it too gets the fallback.
    const QString value = settings.value(key).toString();
    if (value.isEmpty() || value.size() > 200 || value.contains(QLatin1Char('\n')))
        return fallback;
    return value.toStdString();
}

} // namespace

TypedChoices ChoiceSettings::load() {
    const QSettings settings = programSettings();
    const TypedChoices first;
    TypedChoices typed;
    // The group is spelled into each key because beginGroup cannot be called on const settings.
    const QString group = QStringLiteral("a-medida/");
    typed.porCifras =
        settings.value(group + QStringLiteral("por-cifras"), first.porCifras).toBool();
    typed.cifrasDivisor =
        text(settings, group + QStringLiteral("cifras-divisor"), first.cifrasDivisor);
    typed.divisores = text(settings, group + QStringLiteral("divisores"), first.divisores);
    typed.cifrasDividendo =
        text(settings, group + QStringLiteral("cifras-dividendo"), first.cifrasDividendo);
    // Stored as a word and not as the enum's number; one that parseRestos refuses gives the
    // default.
    typed.restos =
        parseRestos(text(settings, group + QStringLiteral("restos"), {})).value_or(first.restos);
    typed.cerosEnCociente =
        settings.value(group + QStringLiteral("ceros-en-cociente"), first.cerosEnCociente).toBool();
    // A count of decimals kept only while it is one the dialog offers.
    auto decimals = [&](const QString &key, int most) {
        // Text that is no number reads as 0, and a count above the limit also becomes 0, not the
        // limit.
        const int value = settings.value(group + key, 0).toInt();
        return value >= 0 && value <= most ? value : 0;
    };
    typed.decimalesDividendo =
        decimals(QStringLiteral("decimales-dividendo"), kMaxDividendDecimals);
    typed.decimalesDivisor = decimals(QStringLiteral("decimales-divisor"), kMaxDivisorDecimals);
    typed.decimalesCociente = decimals(QStringLiteral("decimales-cociente"), kMaxQuotientDecimals);
    typed.lugarCero = parseLugarCero(text(settings, group + QStringLiteral("lugar-del-cero"), {}))
                          .value_or(first.lugarCero);
    return typed;
}

void ChoiceSettings::save(const TypedChoices &typed) {
    QSettings settings = programSettings();
    settings.beginGroup(QStringLiteral("a-medida"));
    settings.setValue(QStringLiteral("por-cifras"), typed.porCifras);
    settings.setValue(QStringLiteral("cifras-divisor"),
                      QString::fromStdString(typed.cifrasDivisor));
    settings.setValue(QStringLiteral("divisores"), QString::fromStdString(typed.divisores));
    settings.setValue(QStringLiteral("cifras-dividendo"),
                      QString::fromStdString(typed.cifrasDividendo));
    // Must write the ids that parseRestos reads, as lugarCeroId must for parseLugarCero.
    settings.setValue(QStringLiteral("restos"), QString::fromStdString(restosId(typed.restos)));
    settings.setValue(QStringLiteral("ceros-en-cociente"), typed.cerosEnCociente);
    settings.setValue(QStringLiteral("decimales-dividendo"), typed.decimalesDividendo);
    settings.setValue(QStringLiteral("decimales-divisor"), typed.decimalesDivisor);
    settings.setValue(QStringLiteral("decimales-cociente"), typed.decimalesCociente);
    settings.setValue(QStringLiteral("lugar-del-cero"),
                      QString::fromStdString(lugarCeroId(typed.lugarCero)));
    settings.endGroup();
}

} // namespace cuentas
