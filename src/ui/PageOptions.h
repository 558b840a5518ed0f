#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace cuentas {

// The example a worksheet command shows with its question.
struct PageExample {
    QString text;
    int smallerBy = 0; // points taken off the example's font while it is shown
};

// What the user confirmed, all the command takes from the dialog.
struct PageAnswer {
    int32_t n_paginas = 0;  // a negative count is kept as typed
    int32_t largo_zona = 0; // tenths of a millimetre
    bool soluciones = true;
};

// What a worksheet command asks before it runs a sheet: how many sheets, how long the print zone,
// whether the solutions are printed. TForm_paginas answers it; tests may stand in for it.
class PageOptions {
public:
    virtual ~PageOptions() = default;
    // Shows the example and waits for the user. No answer when nothing is to be made: cancelled,
    // closed, or a count of 0 or no number.
    virtual std::optional<PageAnswer> ask(const PageExample &example) = 0;
};

} // namespace cuentas
