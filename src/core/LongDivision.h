#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuentas {

// The two ways the working of a long division is written in Spanish schools.
enum class DivisionStyle : std::uint8_t {
    ConResta, // each product written under its partial dividend and taken away
    SinResta, // only the remainders, the subtraction done in the head
};

// What a line of the working is, so that a layout can draw and stress it.
enum class LineRole : std::uint8_t {
    Dividend,        // the whole dividend, on top; its leftmost digits are the first partial one
    Product,         // quotient digit × divisor, to be written with a minus sign before it
    Rule,            // the line drawn under a product
    PartialDividend, // a difference with the next digits of the dividend brought down beside it
    Remainder,       // the last line: the remainder of the division, to stand out
};

// One line of the working, placed on the grid of the dividend's digits: column 0 is the
// dividend's leftmost digit, and every line ends (is right-aligned) at its column.
struct DivisionLine {
    LineRole role = LineRole::Dividend;
    std::string text; // decimal digits; empty for a rule
    int column = 0;   // rightmost column covered
    int width = 0;    // columns covered: the text's digits; a rule spans its partial dividend
    int row = 0;      // text rows below the dividend's (0); a rule lies under its row's text

    bool operator==(const DivisionLine &) const = default;
};

// One quotient digit's turn.
struct DivisionStep {
    std::int64_t partialDividend = 0;
    int column = 0; // where the partial dividend ends, the digit last brought down
    int digit = 0;  // the quotient digit: partialDividend / divisor
    std::int64_t product = 0;
    std::int64_t difference = 0; // always smaller than the divisor

    bool operator==(const DivisionStep &) const = default;
};

// The check taught with the division: divisor × cociente + resto = dividendo.
struct Prueba {
    std::int64_t divisor = 0;
    std::int64_t cociente = 0;
    std::int64_t resto = 0;
    std::int64_t dividendo = 0;

    bool holds() const { return divisor * cociente + resto == dividendo; }
    // "12 × 103 + 0 = 1236", UTF-8.
    std::string text() const;
};

// A long division worked out from the dividend and the divisor alone, as it is taught in class:
// the first partial dividend takes as many digits as the divisor, one more when those make a
// smaller number, or the whole dividend when it has no more; then each step gives one quotient
// digit, zeros included (1236 : 12 = 103), and brings the next digit down beside its difference.
//
// A zero is written the Spanish way: when the line, the figure just brought down included, is
// still smaller than the divisor, the quotient takes a 0 and the next figure comes down onto the
// same line, as often as needed, so a line is written once with all its figures and a zero digit
// has no product. When the last figure leaves the line smaller than the divisor, that line is the
// remainder. A dividend smaller than the divisor is written again below as its remainder.
//
// Leading zeros, the same everywhere: a line starts with its difference written as its own number,
// so a zero one is a single 0, then the figures brought down: 12 − 12 with 3 and 6 brought down is
// "036", and 1200 : 12 ends on the remainder "000".
//
// Worked example, 2749 : 9 (columns 0 to 3 under 2, 7, 4, 9), con resta:
//   2749 | 9            row 0  Dividend "2749" column 3
//  −27     305          row 1  Product "27" column 1, Rule width 2 column 1
//   049                 row 2  PartialDividend "049" column 3: 04 is smaller, so 0 and the 9
//  −45                  row 3  Product "45" column 3, Rule width 3 column 3
//     4                 row 4  Remainder "4" column 3
// and sin resta the rows are 2749, 049 and the remainder 4.
//
// The arithmetic is 64-bit: a partial dividend reaches ten times the divisor and a product nine
// times it. It draws nothing and knows no fonts.
class LongDivision {
public:
    // nullopt unless the divisor is at least 1 and the dividend at least 0.
    static std::optional<LongDivision> work(std::int32_t dividendo, std::int32_t divisor);

    std::int32_t dividendo() const { return m_dividendo; }
    std::int32_t divisor() const { return m_divisor; }
    std::int32_t cociente() const { return m_cociente; }
    std::int32_t resto() const { return m_resto; }
    // Every quotient digit, one per step: "103"; "0" when the dividend is smaller.
    const std::string &cocienteText() const { return m_cocienteText; }
    const std::string &dividendoText() const { return m_dividendoText; }
    // The digits of the dividend the first partial dividend takes.
    int firstPartialDigits() const { return m_steps.front().column + 1; }
    // One step for each quotient digit, in order.
    const std::vector<DivisionStep> &steps() const { return m_steps; }

    // The working, top to bottom; the first line is the dividend, the last the remainder, which
    // keeps its leading zeros ("000") and so may read differently from resto().
    std::vector<DivisionLine> lines(DivisionStyle style) const;
    Prueba prueba() const { return {m_divisor, m_cociente, m_resto, m_dividendo}; }

private:
    LongDivision() = default;

    std::int32_t m_dividendo = 0;
    std::int32_t m_divisor = 1;
    std::int32_t m_cociente = 0;
    std::int32_t m_resto = 0;
    std::string m_dividendoText;
    std::string m_cocienteText;
    std::vector<DivisionStep> m_steps;
};

} // namespace cuentas
