#pragma once

#include "core/DivisionChoices.h"
#include "core/Parameters.h"
#include "core/Sheet.h"

#include <optional>
#include <string>

namespace cuentas {

// What a sheet prints from, made from a request by sheetSettings(): the sheet's own copy, so that
// every later generation of it (a new draw for printing or saving) uses the same settings,
// whatever has run since. soluciones stands for the dialog's solutions option.
struct SheetSettings {
    Sheet sheet = Sheet::Informe0;
    Parameters parametros;
    bool soluciones = true;
    std::string kind; // the worksheet kind's id, kept with the problems drawn
    // A designed sheet's choice, which its problems are drawn from instead of the bounds.
    std::optional<DivisionChoices> choices = std::nullopt;

    bool operator==(const SheetSettings &) const = default;
};

} // namespace cuentas
