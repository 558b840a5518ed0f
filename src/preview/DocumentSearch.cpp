/*
 * Looks through the items of every page, rectangles aside, and returns one hit for each whose text
 * contains the trimmed needle in any case, ordered by page and then by item.
 */
#include "DocumentSearch.h"

namespace cuentas {

QList<SearchHit> DocumentSearch::find(const Document &document, const QString &needle) {
    QList<SearchHit> hits;
    const QString wanted = needle.trimmed();
    // Every text contains the empty string, so a blank needle would otherwise hit every item.
    if (wanted.isEmpty())
        return hits;
    for (int p = 0; p < document.pages.size(); ++p) {
        const QList<PageItem> &items = document.pages[p].items;
        for (int i = 0; i < items.size(); ++i) {
            const PageItem &item = items[i];
            if (item.kind == ItemKind::Rect)
                continue;
            const QString text = item.text();
            if (text.contains(wanted, Qt::CaseInsensitive))
                hits.append({p, i, item.rect, text});
        }
    }
    return hits;
}

} // namespace cuentas
