#pragma once

#include "core/PageRequest.h"

#include <QString>

#include <optional>

namespace cuentas {

// The example a worksheet command shows with its question.
struct PageExample {
    QString text;
    int smallerBy = 0; // points taken off the example's font while it is shown
};

// What the user confirmed, all the command takes from the dialog: the request's page part.
using PageAnswer = PageRequest;

// What a worksheet command asks before it runs a sheet: how many sheets, how long the print zone,
// whether the solutions are printed, and the Nivel and Fecha of the pupil's line. TForm_paginas
// answers it; tests may stand in for it.
class PageOptions {
public:
    virtual ~PageOptions() = default;
    // Shows the example and waits for the user. No answer when nothing is to be made: cancelled,
    // closed, or a count of 0 or no number.
    virtual std::optional<PageAnswer> ask(const PageExample &example) = 0;
};

} // namespace cuentas
