#pragma once

#include "Parameters.h"
#include "Sheet.h"

#include <string>

namespace cuentas {

// What a sheet prints from: a snapshot taken when its command runs, so that every later
// generation of the same sheet (a new draw for printing or saving) uses the same settings,
// whatever has run since. soluciones stands for the dialog's solutions option.
struct SheetSettings {
    Sheet sheet = Sheet::Informe0;
    Parameters parametros;
    bool soluciones = true;
    std::string kind; // the worksheet kind's id, kept with the problems drawn
};

} // namespace cuentas
