#pragma once

#include "report/Document.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace cuentas {

struct SearchHit {
    int page = 0; // from 0
    int item = 0; // index in the page's items
    QRectF rect;  // the item's box, tenths of a millimetre
    QString text; // the item's whole text

    bool operator==(const SearchHit &) const = default;
};

// Finds text in the items of a document, page by page in drawing order, ignoring case and
// accents ("nunez" finds "Núñez", the pupil's name on a class's sheet). A memo
// counts as one text, so a solutions line is found by any of its items.
class DocumentSearch {
public:
    static QList<SearchHit> find(const Document &document, const QString &needle);
};

} // namespace cuentas
