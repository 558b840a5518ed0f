/*
 * Holds the fixed kinds of worksheet in one constant table and gives the lookups on it. A caller
 * finds a kind by its identifier, then has its bounds copied into a parameter block, from which
 * the sheet's rows are drawn. The table's order is the order callers see, and its captions keep
 * their access marks until plainCaption takes them out.
 */
#include "core/WorksheetKinds.h"

#include <algorithm>

namespace cuentas {

namespace {

// clang-format off
constexpr WorksheetKind kKinds[] = {
    {"inicio-1", "&Inicio, dividir por 1 cifra (exacta)", Sheet::Informe0,
     {.cociente_min = 1, .cociente_max = 10},
     "\n       9 |3  \n           \u00AF\u00AF\u00AF\n\n     45 |5  \n           \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 0},
    {"1-cifra", "Divisiones por &1 cifra", Sheet::Informe1,
     {.dividendo_min = 10, .dividendo_max_1 = 99, .dividendo_max_2 = 999, .cociente_min = 1, .cociente_max = 10},
     "\n     43 |5  \n           \u00AF\u00AF\u00AF\u00AF\n\n   443 |5  \n           \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 0},
    {"1-cifra-dificil", "Divisiones por 1 cifra, &difícil", Sheet::Informe1,
     {.dividendo_min = 100, .dividendo_max_1 = 9999, .dividendo_max_2 = 99999, .cociente_min = 10, .cociente_max = 999},
     "\n     8243 |5  \n               \u00AF\u00AF\u00AF\u00AF\n\n\n   45943 |5  \n               \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 0},
    {"inicio-2", "I&nicio, dividir por 2 cifras (exacta)", Sheet::Informe2,
     {.dividendo_min = 20, .dividendo_max_1 = 99, .dividendo_max_3 = 99, .divisor_min = 10, .divisor_max_1 = 50, .cociente_min = 1, .cociente_max = 9, .todas_exactas = 1},
     "\n        60 |15  \n              \u00AF\u00AF\u00AF\u00AF\n\n\n      216 |27  \n              \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 1},
    {"2-cifras", "Divisiones por &2 cifras", Sheet::Informe2,
     {.dividendo_min = 300, .dividendo_max_1 = 999, .dividendo_max_3 = 9999, .divisor_min = 10, .divisor_max_1 = 99, .cociente_min = 1, .cociente_max = 9, .todas_exactas = 0},
     "\n      843 |15  \n              \u00AF\u00AF\u00AF\u00AF\n\n\n    6143 |45  \n              \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 1},
    {"2-cifras-dificil", "Divi&siones por 2 cifras, difícil", Sheet::Informe2,
     {.dividendo_min = 3000, .dividendo_max_1 = 9999, .dividendo_max_3 = 999999, .divisor_min = 10, .divisor_max_1 = 99, .cociente_min = 10, .cociente_max = 999, .todas_exactas = 0},
     "\n      2843 |15  \n                \u00AF\u00AF\u00AF\u00AF\n\n\n   867143 |45  \n                 \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 1},
    {"3-cifras", "Divisiones por &3 cifras", Sheet::Informe3,
     {.dividendo_min = 10000, .dividendo_max_1 = 99999, .dividendo_max_2 = 999999, .divisor_min = 100, .divisor_max_1 = 999, .divisor_max_2 = 999, .cociente_min = 100, .cociente_max = 999},
     "\n     62843 |752  \n                 \u00AF\u00AF\u00AF\u00AF\n\n\n    867143 |631  \n                  \u00AF\u00AF\u00AF\u00AF\n\n",
     0, 2},
    {"mas-3-cifras", "Di&visiones por más de 3 cifras", Sheet::Informe3,
     {.dividendo_min = 10000, .dividendo_max_1 = 999999, .dividendo_max_2 = 9999999, .divisor_min = 1000, .divisor_max_1 = 9999, .divisor_max_2 = 99999, .cociente_min = 1000, .cociente_max = 9999},
     "\n       62843 | 7523  \n                 \u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\n\n\n      867143 | 63172  \n                  \u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\n\n",
     4, 2},
};
// clang-format on

} // namespace

// The span views the constant table itself, so it and pointers to its entries stay valid for the
// whole run of the program.
std::span<const WorksheetKind> worksheetKinds() {
    return kKinds;
}

// The identifier must match exactly, capitals included. The pointer returned is into the table, so
// the caller must not delete it.
const WorksheetKind *findWorksheetKind(std::string_view id) {
    const auto it = std::ranges::find(kKinds, id, &WorksheetKind::id);
    return it == std::end(kKinds) ? nullptr : &*it;
}

// Bounds that are absent leave the block's fields as they were: "inicio-1" writes only
// cociente_min = 1 and cociente_max = 10. A block used before for another kind would therefore
// keep that kind's other bounds, so start from a fresh one.
void storeBounds(const WorksheetKind &kind, Parameters &p) {
    const Bounds &b = kind.bounds;
    auto store = [](const std::optional<int32_t> &bound, int32_t &field) {
        // Tests whether the bound is present, not its value: "2-cifras" has todas_exactas = 0, and
        // that 0 must be written.
        if (bound)
            field = *bound;
    };
    store(b.dividendo_min, p.dividendo_min);
    store(b.dividendo_max_1, p.dividendo_max_1);
    store(b.dividendo_max_2, p.dividendo_max_2);
    store(b.dividendo_max_3, p.dividendo_max_3);
    store(b.divisor_min, p.divisor_min);
    store(b.divisor_max_1, p.divisor_max_1);
    store(b.divisor_max_2, p.divisor_max_2);
    store(b.cociente_min, p.cociente_min);
    store(b.cociente_max, p.cociente_max);
    store(b.todas_exactas, p.todas_exactas);
}

// Works byte by byte, which is sound for UTF-8, since no byte of a longer character equals "&".
// "Divi&siones" becomes "Divisiones".
std::string plainCaption(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies the byte after it unexamined, so the second "&" of a pair is
        // kept and not taken for a new mark. An "&" at the very end has nothing to mark and stays.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

} // namespace cuentas
