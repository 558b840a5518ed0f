#pragma once

#include "core/Parameters.h"
#include "core/Sheet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cuentas {

// The bounds a kind stores into the parameter block; a bound its sheet does not read is left out.
struct Bounds {
    std::optional<int32_t> dividendo_min = std::nullopt;
    std::optional<int32_t> dividendo_max_1 = std::nullopt;
    std::optional<int32_t> dividendo_max_2 = std::nullopt;
    std::optional<int32_t> dividendo_max_3 = std::nullopt;
    std::optional<int32_t> divisor_min = std::nullopt;
    std::optional<int32_t> divisor_max_1 = std::nullopt;
    std::optional<int32_t> divisor_max_2 = std::nullopt;
    std::optional<int32_t> cociente_min = std::nullopt;
    std::optional<int32_t> cociente_max = std::nullopt;
    std::optional<int32_t> todas_exactas = std::nullopt;
};

// One of the eight kinds of worksheet, as the windows, the command line and the sheets know it;
// how the windows show it is theirs (ui/KindWindows). Texts are UTF-8.
struct WorksheetKind {
    std::string_view id;      // stable identifier for the command line, "1-cifra"
    std::string_view caption; // with "&" before the access letter
    Sheet sheet;
    Bounds bounds;
    std::string_view example; // the dialog's example, blanks and macrons significant
    int exampleFontReduction; // points taken off the example's font while the dialog shows it
    // 0, 1, 2: one-digit, two-digit, three and more digits divisors. The menu puts a separator
    // before each new group, the print menu a row of its own colour.
    int group;
};

// The eight kinds, in the order of the menu.
std::span<const WorksheetKind> worksheetKinds();
// nullptr when no kind has that identifier.
const WorksheetKind *findWorksheetKind(std::string_view id);
// Writes the kind's bounds into the block, leaving the others alone.
void storeBounds(const WorksheetKind &kind, Parameters &p);
// A caption as text, without the "&" that marks its access letter; "&&" stands for one "&".
std::string plainCaption(std::string_view caption);

} // namespace cuentas
