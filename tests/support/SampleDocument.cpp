/*
 * Builds a Document item by item at fixed positions. make() gives each page two header lines, a
 * grid of five rows by three columns and a memo of answers; a problem is four items: dividend,
 * divisor and the two bars of the bracket. All the numbers follow from the page and the index, so
 * equal arguments give equal documents.
 */
#include "tests/support/SampleDocument.h"

namespace cuentas {

namespace {

PageItem text(const QRectF &rect, const QString &caption, const QString &family, double size,
              HAlign alignment) {
    PageItem item;
    item.kind = ItemKind::Text;
    item.rect = rect;
    item.lines = {caption};
    item.font = {family, size, false};
    item.alignment = alignment;
    item.opaque = true;
    return item;
}

// A blank bar is still an item, painted white, so each page has the same number of items.
PageItem bracket(const QRectF &rect, bool blank) {
    PageItem item;
    item.kind = ItemKind::Rect;
    item.rect = rect;
    item.pen = blank ? QColor(Qt::white) : QColor(Qt::black);
    item.brush = blank ? QColor(Qt::white) : QColor(Qt::black);
    return item;
}

} // namespace

QString SampleDocument::dividend(int page, int index) {
    // Page 1, index 2 gives 1000 + 97 + 622 = 1719. As 97 and 311 are primes and the index stays
    // below 97, no two problems of a document share a dividend, and a test can tell them apart by
    // it.
    return QString::number(1000 + page * 97 + index * 311);
}

Document SampleDocument::make(int pages, const QString &title) {
    Document doc;
    doc.title = title;
    for (int p = 0; p < pages; ++p) {
        Page page;
        page.items.append(text({113, 132, 1873, 45},
                               QStringLiteral("Nombre:..........  Nivel:.....  Fecha:........"),
                               QStringLiteral("Arial"), 10, HAlign::Left));
        page.items.append(text({121, 193, 1738, 45}, QStringLiteral("velarmo"),
                               QStringLiteral("Arial"), 9, HAlign::Right));
        // A document of one page has no blank row.
        const bool blankLast = p == pages - 1 && pages > 1;
        QStringList solutions;
        for (int row = 0; row < 5; ++row) {
            const bool blank = blankLast && row == 4;
            // The last row starts at 2288 and its bracket ends at 2438, clear of the memo at 2700.
            const double top = 256 + row * 508;
            for (int col = 0; col < 3; ++col) {
                const double left = 100 + col * 630;
                const int index = row * 3 + col;
                const QString dvd = blank ? QString() : dividend(p, index);
                // Divisors run from 2 to 9: page 1, index 7 gives 2 + 8 % 8 = 2.
                const QString dvs = blank ? QString() : QString::number(2 + (p + index) % 8);
                page.items.append(text({left + 20, top + 60, 250, 80}, dvd,
                                       QStringLiteral("Trazolin"), 16, HAlign::Right));
                page.items.append(text({left + 300, top + 60, 150, 80}, dvs,
                                       QStringLiteral("Trazolin"), 16, HAlign::Left));
                page.items.append(bracket({left + 285, top + 50, 4, 100}, blank));
                page.items.append(bracket({left + 285, top + 146, 180, 4}, blank));
                // The answers are made from the index, not by dividing: index 5 gives "8(1)". A
                // blank row adds none, so the last page's memo has 12 in place of 15.
                if (!blank)
                    solutions << QStringLiteral("%1(%2)").arg(index + 3).arg(index % 4);
            }
        }
        PageItem memo;
        memo.kind = ItemKind::Memo;
        memo.rect = {120, 2700, 1860, 80};
        memo.lines = {QStringLiteral(" ~ ") + solutions.join(QLatin1Char(' '))};
        memo.font = {QStringLiteral("Arial"), 7, false};
        page.items.append(memo);
        doc.pages.append(page);
    }
    return doc;
}

} // namespace cuentas
