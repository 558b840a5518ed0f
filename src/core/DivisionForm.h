#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cuentas {

// How a country writes the division on paper; the sheets, the key and the practice board all
// draw it in the form the request carries.
enum class DivisionForm : std::uint8_t {
    Caja,   // Spain: the divisor in the bracket to the right, the quotient under it
    Casita, // Mexico: the divisor outside on the left, the quotient above the dividend's roof
};

// The word the command line and the page file use: "caja", "casita".
constexpr std::string_view formName(DivisionForm form) {
    return form == DivisionForm::Casita ? "casita" : "caja";
}

constexpr std::optional<DivisionForm> formNamed(std::string_view name) {
    if (name == "caja")
        return DivisionForm::Caja;
    if (name == "casita")
        return DivisionForm::Casita;
    return std::nullopt;
}

} // namespace cuentas
