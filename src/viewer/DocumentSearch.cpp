#include "viewer/DocumentSearch.h"

#include <algorithm>

namespace cuentas {

namespace {

// Without accents and case: "nunez" finds "Núñez", as a teacher types a name in a hurry.
QString folded(const QString &text) {
    // Most items are figures: nothing to take off them.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    QString out;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out.toCaseFolded();
}

} // namespace

QList<SearchHit> DocumentSearch::find(const Document &document, const QString &needle) {
    QList<SearchHit> hits;
    const QString wanted = folded(needle.trimmed());
    if (wanted.isEmpty())
        return hits;
    for (int p = 0; p < document.pages.size(); ++p) {
        const QList<PageItem> &items = document.pages[p].items;
        for (int i = 0; i < items.size(); ++i) {
            const PageItem &item = items[i];
            if (item.kind == ItemKind::Rect)
                continue;
            const QString text = item.text();
            if (folded(text).contains(wanted))
                hits.append({p, i, item.rect, text});
        }
    }
    return hits;
}

} // namespace cuentas
