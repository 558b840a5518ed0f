#pragma once

#include "core/DecimalDivision.h"
#include "practice/FigureEntry.h"

#include <string>

namespace cuentas {

// The prueba a pupil works once a division is done, typed figure by figure with FigureEntry's
// checks: the divisor times the quotient, then that product plus the remainder, which must be
// the dividend again (3,6 × 77 = 277,2; 277,2 + 0,8 = 278). Without a remainder the product is
// the dividend, and there is no sum. The commas are written, not typed.
class PruebaWork {
public:
    explicit PruebaWork(const DecimalDivision &division);

    // "3,6 × 77", UTF-8.
    const std::string &productOf() const { return m_productOf; }
    // "277,2": the product as written, commas and all.
    const std::string &product() const { return m_product; }
    // "277,2 + 0,8", empty without a remainder.
    const std::string &sumOf() const { return m_sumOf; }
    // "278", empty without a remainder.
    const std::string &sum() const { return m_sum; }
    // The product's figures are the first places, the sum's the rest.
    int productPlaces() const { return m_productPlaces; }

    FigureEntry &entry() { return m_entry; }
    const FigureEntry &entry() const { return m_entry; }

private:
    PruebaWork(const DecimalDivision &division, DecimalNumber product);

    std::string m_productOf;
    std::string m_product;
    std::string m_sumOf;
    std::string m_sum;
    int m_productPlaces = 0;
    FigureEntry m_entry;
};

} // namespace cuentas
