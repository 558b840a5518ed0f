/*
 * Turns pupils' names into pairs of file names in two stages. stem() cleans one name by itself:
 * characters are dropped or replaced first, then the ends are trimmed, device names altered and
 * the length cut last. of() then settles clashes across the list, with a set of the names already
 * given out.
 */
#include "report/io/PupilFileNames.h"

#include "core/Invisible.h"
#include "report/Fail.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace cuentas {

namespace {

const QString kSheets = QStringLiteral(".pdf");
const QString kKey = QStringLiteral(" - solucionario.pdf");
// 255 bytes less the longest ending a name can get: " (100) - solucionario.pdf".
constexpr qsizetype kMaxStemBytes = 255 - 25;

// Besides control characters and the reserved signs, this covers line and paragraph separators,
// the marks that change text direction and the byte order mark.
bool unsafe(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
           QStringView(u"/\\:*?\"<>|").contains(QChar(c));
}

bool trimmed(QChar c) {
    return c == QLatin1Char('.') || c.isSpace();
}

QString trim(QString s) {
    qsizetype first = 0, last = s.size();
    while (first < last && trimmed(s[first]))
        ++first;
    while (last > first && trimmed(s[last - 1]))
        --last;
    // When every character is trimmed, first meets last and the result is empty.
    return s.sliced(first, last - first);
}

// Windows opens a device for these names, whatever comes after a dot.
bool reserved(const QString &base) {
    static const QSet<QString> names = [] {
        QSet<QString> set{QStringLiteral("CON"),    QStringLiteral("PRN"),
                          QStringLiteral("AUX"),    QStringLiteral("NUL"),
                          QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (const QString &digit :
             {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
              QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("¹"), QStringLiteral("²"),
              QStringLiteral("³")}) {
            set << QStringLiteral("COM") + digit << QStringLiteral("LPT") + digit;
        }
        return set;
    }();
    // Upper case on both sides makes "con" match "CON".
    return names.contains(base.toUpper());
}

// The longest start of the name, whole characters as a reader sees them, within the bytes.
QString cut(const QString &s) {
    if (s.toUtf8().size() <= kMaxStemBytes)
        return s;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    qsizetype fits = 0;
    // toNextBoundary() gives -1 past the end, which ends the loop. Stopping at grapheme boundaries
    // keeps a letter together with its combining accents.
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (QStringView(s).first(at).toUtf8().size() > kMaxStemBytes)
            break;
        fits = at;
    }
    // The cut can leave a space or dot at the end, so the ends are trimmed again.
    return trim(s.first(fits));
}

// The name without what does not show, so that names that look alike are one name; what a
// file system or a shell would misread becomes "_" below.
QString visible(const QString &name) {
    QString out;
    // Going by code points keeps a surrogate pair whole.
    for (const char32_t c : name.toUcs4()) {
        // An invisible character that is also unsafe stays in, for stem() to turn into "_" rather
        // than lose.
        if (!invisible(c) || (c < 0x10000 && unsafe(char16_t(c))))
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

} // namespace

QString PupilFileNames::stem(const QString &name) {
    // Composing comes after the removal, so a letter and an accent that an invisible character
    // kept apart can still join.
    QString s = visible(name).normalized(QString::NormalizationForm_C);
    for (QChar &c : s) {
        if (unsafe(c.unicode()))
            c = QLatin1Char('_');
    }
    s = trim(s);
    // This holds for an empty string too, so "..." (trimmed to nothing) and "///" (now "___") both
    // end here.
    if (std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == QLatin1Char('_'); }))
        return QString();
    // Only the part before the first dot can name a device, less any spaces before that dot: "CON
    // .txt" is tested as "CON" and becomes "CON_ .txt".
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    const qsizetype baseEnd = dot < 0 ? s.size() : dot;
    qsizetype end = baseEnd;
    while (end > 0 && s[end - 1].isSpace())
        --end;
    if (reserved(s.first(end)))
        s.insert(end, QLatin1Char('_'));
    return cut(s);
}

std::optional<std::vector<PupilFileNames::Files>>
PupilFileNames::of(const std::vector<Pupil> &pupils, QString *error) {
    std::vector<Files> out;
    QSet<QString> taken; // case-folded, as a file system that ignores case compares them
    for (const Pupil &pupil : pupils) {
        const QString name = QString::fromStdString(pupil.name);
        const QString base = stem(name);
        if (base.isEmpty()) {
            fail(error, QStringLiteral("El nombre de la línea %1 de la lista («%2») no sirve de "
                                       "nombre de archivo: solo tiene puntos, espacios o signos "
                                       "que los archivos no admiten.")
                            .arg(pupil.line)
                            .arg(name));
            // One unusable name refuses the whole list, and the pairs made so far are dropped.
            return std::nullopt;
        }
        // The first try has no number, so "Ana" followed by "ana" gives "Ana" and "ana (2)".
        for (int n = 1;; ++n) {
            const QString candidate = n == 1 ? base : base + QStringLiteral(" (%1)").arg(n);
            const Files files{candidate + kSheets, candidate + kKey};
            // Both names must be free, against sheets and keys alike. After "Ana", a pupil called
            // "Ana - solucionario" would have sheets named as Ana's key, and so gets " (2)".
            if (taken.contains(files.sheets.toCaseFolded()) ||
                taken.contains(files.key.toCaseFolded()))
                continue;
            taken << files.sheets.toCaseFolded() << files.key.toCaseFolded();
            out.push_back(files);
            break;
        }
    }
    return out;
}

} // namespace cuentas
