#pragma once

#include "core/DivisionForm.h"
#include "core/Sheet.h"
#include "report/Document.h"

#include <QString>

#include <vector>

namespace cuentas {

// The problems a sheet page shows, read from its text where the sheet writes each row's
// dividends and divisors: what the pupil sees, whatever the page file stores beside it.
class ShownProblems {
public:
    struct Shown {
        QString dividendo; // empty where the page shows nothing
        QString divisor;

        bool empty() const { return dividendo.isEmpty() && divisor.isEmpty(); }
    };

    ShownProblems(const Page &page, Sheet sheet, DivisionForm form = DivisionForm::Caja);

    int rows() const { return static_cast<int>(m_rows.size()); }
    int columns() const { return m_columns; }
    const Shown &at(int row, int column) const;

private:
    std::vector<std::vector<Shown>> m_rows;
    int m_columns = 0;
};

} // namespace cuentas
