#pragma once

#include "report/Document.h"

namespace cuentas {

// A document laid out like a three-column sheet, with text that differs on every page:
// header labels, dividends and divisors in Trazolin, the bracket lines, a solutions memo, and on
// the last page a blank row (brackets with a white pen).
class SampleDocument {
public:
    static Document make(int pages,
                         const QString &title = QStringLiteral("Impresion de divisiones"));
    // The dividend of problem `index` (0 to 14) on page `page`, as make() writes it.
    static QString dividend(int page, int index);
};

} // namespace cuentas
