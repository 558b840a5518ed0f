/*
 * Turns a finished division into the texts of its check and one FigureEntry holding the figures to
 * type, the product's first and then the sum's. The texts keep their commas while the entry gets
 * digits alone, so a place counts figures and not characters. Everything is copied out of the
 * division, which need not outlive the work.
 */
#include "practice/PruebaWork.h"

#include <cctype>

namespace cuentas {

namespace {

// Multiplies the scaled whole numbers and adds their decimals: 3,6 × 77 is 36 × 77 = 2772 with 1 +
// 0 decimals, which is 277,2.
DecimalNumber pruebaProduct(const DecimalDivision &division) {
    const DecimalNumber divisor = division.problem().divisorNumber();
    const DecimalNumber cociente = division.cociente();
    return DecimalNumber{divisor.scaled * cociente.scaled, divisor.decimales + cociente.decimales}
        .trimmed();
}

std::string figuresOf(const std::string &text) {
    std::string figures;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)))
            figures += c;
    return figures;
}

// For "277,2" and "278" the figures are 2772278, one number starting at 0 with 4 figures and
// another at 4 with 3. An empty sum adds no second number.
FigureEntry entryOf(const std::string &product, const std::string &sum) {
    const std::string first = figuresOf(product);
    const std::string second = figuresOf(sum);
    std::vector<char> figures(first.begin(), first.end());
    figures.insert(figures.end(), second.begin(), second.end());
    std::vector<FigureEntry::Number> numbers{{0, int(first.size()), false}};
    if (!second.empty())
        numbers.push_back({int(first.size()), int(second.size()), false});
    return FigureEntry(std::move(figures), std::move(numbers));
}

} // namespace

PruebaWork::PruebaWork(const DecimalDivision &division)
    : PruebaWork(division, pruebaProduct(division)) {}

// The members are initialised in the order the class declares them, and later ones read earlier
// ones: m_sumOf needs m_product, m_sum needs m_sumOf, and m_entry needs both texts.
PruebaWork::PruebaWork(const DecimalDivision &division, DecimalNumber product)
    : m_productOf(division.problem().divisorNumber().text() + " \u00D7 " +
                  division.cociente().text())
    , m_product(product.text())
    , m_sumOf(division.resto().scaled == 0 ? std::string()
                                           : m_product + " + " + division.resto().text())
    , m_sum(m_sumOf.empty() ? std::string() : division.problem().dividendNumber().text())
    , m_productPlaces(int(figuresOf(m_product).size()))
    , m_entry(entryOf(m_product, m_sum)) {}

} // namespace cuentas
