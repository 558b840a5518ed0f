#include "core/DesignedDraw.h"

#include "core/DecimalDividends.h"
#include "core/DecimalDivision.h"
#include "core/ZeroFigures.h"

#include <algorithm>

namespace cuentas {

namespace {

// A value in [0, n − 1] from two raw values: the same on every standard library, which the
// library's own distributions are not, and with a bias below 2^−30 for the largest n here.
std::int64_t below(std::mt19937 &stream, std::int64_t n) {
    // Two separate statements fix which raw value becomes the high half; inside one expression the
    // order of the calls would be open and the results could differ. n must be at least 1.
    const std::uint64_t high = stream();
    const std::uint64_t low = stream();
    return static_cast<std::int64_t>(((high << 32) | low) % static_cast<std::uint64_t>(n));
}

// What dividend = divisor × quotient + remainder can be for one divisor and figure count: every
// quotient of [qFrom, qTo] has at least one remainder of [rFrom, rTo] that keeps the dividend
// within [low, high], and a remainder is picked within the dividend's bounds for its quotient.
struct Window {
    // The defaults describe an empty window: each upper end lies below its lower end.
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t qFrom = 0;
    std::int64_t qTo = -1;
    std::int64_t rFrom = 0;
    std::int64_t rTo = -1;
};

Window window(const DivisionChoices &c, int figures, std::int64_t divisor) {
    Window w;
    w.low = smallestOfFigures(figures);
    w.high = largestOfFigures(figures);
    w.rFrom = c.restos == Restos::ConResto ? 1 : 0;
    w.rTo = c.restos == Restos::Exactas ? 0 : divisor - 1;
    if (w.rFrom > w.rTo)
        return w;
    // The smallest quotient whose largest remainder reaches low, and at least 1; the largest
    // whose smallest remainder stays within high.
    const std::int64_t short_ = w.low - w.rTo;
    w.qFrom = std::max<std::int64_t>(c.ceros_en_cociente ? smallestWithZero(c.lugar_cero) : 1,
                                     short_ <= 0 ? 1 : (short_ + divisor - 1) / divisor);
    w.qTo = (w.high - w.rFrom) / divisor;
    return w;
}

std::int64_t quotientsIn(const DivisionChoices &c, const Window &w) {
    if (w.rFrom > w.rTo || w.qFrom > w.qTo)
        return 0;
    if (!c.ceros_en_cociente)
        return w.qTo - w.qFrom + 1;
    return countWithZero(w.qFrom, w.qTo, c.lugar_cero);
}

bool canDivide(const DivisionChoices &c, int figures, std::int64_t divisor) {
    if (c.hasDecimals())
        return DecimalDividends(c, figures, divisor).possible();
    const Window w = window(c, figures, divisor);
    if (w.rFrom > w.rTo || w.qFrom > w.qTo)
        return false;
    // Ten quotients in a row, all of two figures or more, hold a multiple of 10; a hundred, all
    // of three figures or more, one that ends in 01.
    const std::int64_t run = c.lugar_cero == LugarCero::EnMedio ? 100 : 10;
    if (!c.ceros_en_cociente || w.qTo - w.qFrom >= run - 1)
        return true;
    return quotientsIn(c, w) > 0;
}

std::string figuresWord(std::int64_t figures) {
    return std::to_string(figures) + (figures == 1 ? " cifra" : " cifras");
}

// "un dividendo de 2 cifras", "un dividendo de 2 cifras o menos", for the largest asked.
std::string largestDividendWords(NumberRange figures) {
    std::string text = "un dividendo de " + figuresWord(figures.to);
    if (figures.from != figures.to)
        text += " o menos";
    return text;
}

// What the smallest divisor is, as it follows "menor que" or "entre".
std::string smallestDivisorWords(const DivisionChoices &c) {
    // The last form ends in a comma because it is an aside within a sentence; whyImpossible
    // removes it where a colon follows.
    if (!c.listed())
        return "un divisor de " + figuresWord(c.cifras_divisor);
    const std::string smallest = std::to_string(c.smallestDivisor());
    if (c.divisores.size() == 1 && c.divisores.front().from == c.divisores.front().to)
        return smallest;
    return smallest + ", el divisor m\u00E1s peque\u00F1o,";
}

bool anyDivision(const DivisionChoices &c) {
    for (int figures = c.cifras_dividendo.from; figures <= c.cifras_dividendo.to; ++figures) {
        for (const NumberRange &range : c.divisorRanges()) {
            for (std::int64_t d = range.from; d <= range.to; ++d) {
                // A divisor above the largest dividend would give quotient 0, and so would the
                // rest of this range.
                if (d > largestOfFigures(figures))
                    break;
                if (canDivide(c, figures, d))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

DesignedDraw::DesignedDraw(const DivisionChoices &choices)
    : m_choices(choices) {
    m_reason = limitsBroken(choices);
    if (m_reason.empty())
        m_plans = plan(choices);
    m_possible = !m_plans.empty();
    if (!m_possible && m_reason.empty())
        m_reason = whyImpossible(choices);
    listAll();
}

void DesignedDraw::listAll() {
    if (m_choices.hasDecimals()) {
        listDecimals();
        return;
    }
    // Every quotient of a window has at least one remainder, so the walk stops after kListed + 1
    // divisions whatever the ranges.
    for (const FigurePlan &plan : m_plans) {
        for (const NumberRange &range : plan.divisors) {
            for (std::int64_t divisor = range.from; divisor <= range.to; ++divisor) {
                const Window w = window(m_choices, plan.figures, divisor);
                if (w.rFrom > w.rTo)
                    continue;
                // Quotients with zeros are at most a hundred apart: the walk skips few.
                for (std::int64_t q = w.qFrom; q <= w.qTo; ++q) {
                    if (m_choices.ceros_en_cociente && !hasZero(q, m_choices.lugar_cero))
                        continue;
                    const std::int64_t product = divisor * q;
                    const std::int64_t rTo = std::min(w.rTo, w.high - product);
                    for (std::int64_t r = std::max(w.rFrom, w.low - product); r <= rTo; ++r) {
                        if (static_cast<std::int64_t>(m_all.size()) == kListed) {
                            m_all.clear();
                            return;
                        }
                        m_all.push_back({static_cast<std::int32_t>(product + r),
                                         static_cast<std::int32_t>(divisor)});
                    }
                }
            }
        }
    }
}

// With decimals each divisor's dividends are counted exactly, and listed while they are few;
// with a 0 asked in the quotient they are walked, kZeroSteps of them at most in all: a choice
// that has not given kListed by then is taken as one of many.
void DesignedDraw::listDecimals() {
    std::int64_t steps = kZeroSteps;
    for (const FigurePlan &plan : m_plans) {
        for (const NumberRange &range : plan.divisors) {
            for (std::int64_t divisor = range.from; divisor <= range.to; ++divisor) {
                const DecimalDividends dividends(m_choices, plan.figures, divisor);
                if (!dividends.listInto(m_all, kListed, steps)) {
                    m_all.clear();
                    return;
                }
            }
        }
    }
}

std::optional<std::int64_t> DesignedDraw::distinct() const {
    if (!m_possible || m_all.empty())
        return std::nullopt;
    return static_cast<std::int64_t>(m_all.size());
}

Problem DesignedDraw::drawNew(std::mt19937 &stream, Drawn &drawn) const {
    const auto key = [](const Problem &p) {
        return (static_cast<std::uint64_t>(p.dividendo) << 32) |
               static_cast<std::uint32_t>(p.divisor);
    };
    // Every division has come: the set starts them over.
    if (!m_all.empty() && drawn.size() >= m_all.size())
        drawn.clear();
    constexpr int kTries = 64;
    Problem problem;
    for (int tries = 0; tries < kTries; ++tries) {
        problem = draw(stream);
        if (drawn.insert(key(problem)).second)
            return problem;
    }
    if (m_all.empty())
        return problem; // so many divisions that 64 repeats in a row are a chance to take
    std::int64_t left = below(stream, static_cast<std::int64_t>(m_all.size() - drawn.size()));
    for (const Problem &candidate : m_all) {
        if (drawn.contains(key(candidate)))
            continue;
        if (left-- == 0) {
            drawn.insert(key(candidate));
            return candidate;
        }
    }
    return problem;
}

std::vector<DesignedDraw::FigurePlan> DesignedDraw::plan(const DivisionChoices &c) {
    std::vector<FigurePlan> plans;
    for (int figures = c.cifras_dividendo.from; figures <= c.cifras_dividendo.to; ++figures) {
        FigurePlan plan;
        plan.figures = figures;
        // A whole divisor past the dividend gives a quotient of 0; one with decimals may not.
        const std::int64_t high = c.hasDecimals() ? kMaxDivisor : largestOfFigures(figures);
        for (const NumberRange &range : c.divisorRanges()) {
            std::int64_t runStart = -1;
            auto closeRun = [&](std::int64_t end) {
                if (runStart < 0)
                    return;
                plan.before.push_back(plan.count);
                plan.divisors.push_back(
                    {static_cast<std::int32_t>(runStart), static_cast<std::int32_t>(end)});
                plan.count += end - runStart + 1;
                runStart = -1;
            };
            std::int64_t d = range.from;
            for (; d <= range.to && d <= high; ++d) {
                // By figures, DecimalDividends keeps to the decimals asked.
                if ((!c.listed() || onStep(range, d, c.decimales_divisor)) &&
                    canDivide(c, figures, d)) {
                    if (runStart < 0)
                        runStart = d;
                } else {
                    closeRun(d - 1);
                }
            }
            closeRun(d - 1);
        }
        if (plan.count > 0)
            plans.push_back(std::move(plan));
    }
    return plans;
}

Problem DesignedDraw::draw(std::mt19937 &stream) const {
    const FigurePlan &plan =
        m_plans[static_cast<std::size_t>(below(stream, static_cast<std::int64_t>(m_plans.size())))];

    const std::int64_t k = below(stream, plan.count);
    const auto at = std::ranges::upper_bound(plan.before, k) - plan.before.begin() - 1;
    const NumberRange &range = plan.divisors[static_cast<std::size_t>(at)];
    const std::int64_t divisor = range.from + (k - plan.before[static_cast<std::size_t>(at)]);

    if (m_choices.hasDecimals()) {
        const DecimalDividends dividends(m_choices, plan.figures, divisor);
        const Problem problem = dividends.pick(below(stream, dividends.count()));
        // Two values unused, so that every draw takes as many.
        stream.discard(2);
        return problem;
    }

    const Window w = window(m_choices, plan.figures, divisor);
    const std::int64_t quotients = quotientsIn(m_choices, w);
    const std::int64_t pick = below(stream, quotients);
    const std::int64_t quotient = m_choices.ceros_en_cociente
                                      ? nthWithZero(w.qFrom, w.qTo, pick, m_choices.lugar_cero)
                                      : w.qFrom + pick;

    const std::int64_t product = divisor * quotient;
    const std::int64_t rFrom = std::max(w.rFrom, w.low - product);
    const std::int64_t rTo = std::min(w.rTo, w.high - product);
    const std::int64_t remainder = rFrom + below(stream, rTo - rFrom + 1);
    return {static_cast<std::int32_t>(product + remainder), static_cast<std::int32_t>(divisor)};
}

// A comma is counted as a figure: it takes less room than one. With decimals the working goes on
// past the dividend's figures, a column for each zero taken, and the key's cell must hold them.
int DesignedDraw::dividendFigures() const {
    if (m_plans.empty())
        return 0;
    const DivisionChoices &c = m_choices;
    const int worked = std::max(c.decimales_dividendo, c.decimales_divisor + c.decimales_cociente);
    return m_plans.back().figures + worked + (c.decimales_dividendo > 0 ? 1 : 0);
}

int DesignedDraw::divisorFigures() const {
    std::int32_t largest = 0;
    for (const FigurePlan &plan : m_plans)
        largest = std::max(largest, plan.divisors.back().to);
    if (largest == 0)
        return 0;
    const int decimals = m_choices.decimales_divisor;
    // 0,5 is written with three.
    return decimals > 0 ? std::max(figuresOf(largest), decimals + 1) + 1 : figuresOf(largest);
}

int DesignedDraw::quotientFigures() const {
    int figures = 0;
    for (const FigurePlan &plan : m_plans) {
        if (m_choices.hasDecimals()) {
            // The divisors' decimals change how far a quotient goes: each run's smallest.
            for (const NumberRange &run : plan.divisors)
                figures = std::max(
                    figures, DecimalDividends(m_choices, plan.figures, run.from).quotientFigures());
            continue;
        }
        const std::int64_t quotient = largestOfFigures(plan.figures) / plan.divisors.front().from;
        figures = std::max(figures, figuresOf(quotient));
    }
    return figures;
}

std::string DesignedDraw::whyImpossible(const DivisionChoices &c) {
    if (c.hasDecimals()) {
        std::string what = "ninguna divisi\u00F3n";
        if (c.restos == Restos::Exactas)
            what += " exacta";
        else if (c.restos == Restos::ConResto)
            what += " con resto";
        if (c.ceros_en_cociente)
            what += " con ceros en el cociente";
        return "Con estos decimales no sale " + what + " con estos divisores y dividendos " +
               dividendInWords(c.cifras_dividendo) + ".";
    }
    if (c.restos == Restos::ConResto && c.largestDivisor() == 1)
        return "Entre 1 todas las divisiones son exactas: con resto no sale ninguna.";
    const std::int64_t highest = largestOfFigures(c.cifras_dividendo.to);
    if (c.smallestDivisor() > highest) {
        std::string text = largestDividendWords(c.cifras_dividendo);
        text[0] = 'U';
        std::string than = smallestDivisorWords(c);
        if (!c.listed())
            than = "cualquier divisor de " + figuresWord(c.cifras_divisor);
        else if (than.back() == ',')
            than.pop_back();
        return text + " es menor que " + than + ": el cociente ser\u00EDa 0.";
    }

    DivisionChoices anyRemainder = c;
    anyRemainder.restos = Restos::Mezcladas;
    const std::string zeros = cerosInWords(c.lugar_cero);
    if (c.ceros_en_cociente && !anyDivision(anyRemainder)) {
        const bool middle = c.lugar_cero == LugarCero::EnMedio;
        const std::int64_t largest = highest / c.smallestDivisor();
        if (largest < (middle ? 100 : 10))
            return std::string("C").append(zeros, 1) + " hace falta un cociente de " +
                   (middle ? "3" : "2") + " cifras o m\u00E1s, y " +
                   largestDividendWords(c.cifras_dividendo) + " entre " + smallestDivisorWords(c) +
                   " da un cociente de " + figuresWord(figuresOf(largest)) + ".";
        return std::string("C").append(zeros, 1) +
               " no sale ninguna divisi\u00F3n con estos divisores y dividendos.";
    }
    const std::string ceros = c.ceros_en_cociente ? " y " + zeros.substr(4) : "";
    if (c.restos == Restos::ConResto)
        return "Con resto" + ceros + " no sale ninguna: con estos divisores y dividendos " +
               dividendInWords(c.cifras_dividendo) + ", todas son exactas.";
    return "Exactas" + ceros + " no sale ninguna con estos divisores y dividendos " +
           dividendInWords(c.cifras_dividendo) + ".";
}

namespace {

// Sheets made while "por 1 cifra" still drew a division by 1 keep their key.
bool storedDivisor(const DivisionChoices &c, std::int64_t listed) {
    return c.allowsDivisor(listed) || (!c.listed() && c.cifras_divisor == 1 && listed == 1);
}

bool obeysDecimals(const DivisionChoices &c, const Problem &p) {
    const int dd = c.decimales_dividendo;
    const int dv = p.decimales_divisor;
    if (p.decimales_dividendo != dd || (dd > 0 && p.dividendo % 10 == 0) || dv < 0 ||
        dv > c.decimales_divisor || (dv > 0 && p.divisor % 10 == 0) ||
        (!c.listed() && dv != c.decimales_divisor) ||
        p.decimales_cociente != c.quotientDecimals(dv))
        return false;
    if (!storedDivisor(c, p.divisorNumber().scaledTo(c.decimales_divisor)) || p.dividendo < 1)
        return false;
    const int figures = figuresOf(p.dividendo / powerOfTen(dd));
    if (figures < c.cifras_dividendo.from || figures > c.cifras_dividendo.to)
        return false;
    const std::optional<DecimalDivision> division = DecimalDivision::work(p);
    if (!division)
        return false;
    const std::int64_t quotient = division->cociente().scaled;
    const std::int64_t remainder = division->working().resto();
    if (quotient < 1 || (c.restos == Restos::Exactas && remainder != 0) ||
        (c.restos == Restos::ConResto && remainder == 0))
        return false;
    return !c.ceros_en_cociente || hasZero(quotient, LugarCero::Cualquiera);
}

} // namespace

bool obeys(const DivisionChoices &c, const Problem &problem) {
    if (c.hasDecimals())
        return obeysDecimals(c, problem);
    if (problem.hasDecimals())
        return false;
    const std::int64_t dividend = problem.dividendo;
    const std::int64_t divisor = problem.divisor;
    if (!storedDivisor(c, divisor) || dividend < 1)
        return false;
    const int figures = figuresOf(dividend);
    if (figures < c.cifras_dividendo.from || figures > c.cifras_dividendo.to)
        return false;
    const std::int64_t quotient = dividend / divisor;
    const std::int64_t remainder = dividend % divisor;
    if (quotient < 1)
        return false;
    if (c.restos == Restos::Exactas && remainder != 0)
        return false;
    if (c.restos == Restos::ConResto && remainder == 0)
        return false;
    return !c.ceros_en_cociente || hasZero(quotient, c.lugar_cero);
}

} // namespace cuentas
