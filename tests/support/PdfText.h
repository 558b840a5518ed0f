#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace cuentas {

// The words of a PDF with their boxes, from `pdftotext -bbox`, in tenths of a millimetre.
class PdfText {
public:
    struct Word {
        int page; // from 0
        QString text;
        QRectF box;
    };

    // Empty with *ok false when pdftotext fails.
    static QList<Word> words(const QString &pdf, bool *ok);
    static int pageCount(const QString &pdf);
};

} // namespace cuentas
