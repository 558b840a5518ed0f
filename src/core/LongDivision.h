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
    PartialDividend, // a difference with the next digit of the dividend brought down beside it
    Remainder,       // the last difference: the remainder of the division, to stand out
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
// Leading zeros, the same everywhere: a difference is written as its own number, so a zero one
// is a single 0, and the digit brought down goes beside it: 12 − 12 with 3 brought down is "03",
// never "3" or "003". The product of a zero quotient digit is written "0".
//
// Worked example, 8243 : 5, con resta (columns 0 to 3 under 8, 2, 4, 3):
//   8243 | 5            row 0  Dividend "8243" column 3
//  −5      1648         row 1  Product "5" column 0, Rule width 1 column 0
//   32                  row 2  PartialDividend "32" column 1
//  −30                  row 3  Product "30" column 1, Rule width 2 column 1
//    24                 row 4  ...
// and sin resta the rows are 8243, 32, 24, 43 and the remainder 3.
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

    // The working, top to bottom; the first line is the dividend, the last the remainder.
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
