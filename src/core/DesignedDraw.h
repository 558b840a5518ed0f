#pragma once

#include "core/DivisionChoices.h"
#include "core/Problems.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace cuentas {

// The divisions a teacher's choice allows, drawn without retrying: each problem is built from a
// divisor, a quotient and a remainder picked straight from the values that obey every choice, so
// a draw takes the same few values of the stream whatever the choice.
//
// The draw picks, each from the values left by the pick before it:
//   1. the dividend's figures, each count the choice allows alike (3-5: as many of 3 as of 5);
//   2. the divisor, every allowed divisor alike;
//   3. the quotient, from 1 (10 with zeros) up, with a 0 among its figures when asked;
//   4. the remainder, as asked, keeping the dividend within its figures.
// Building it scans the allowed divisors once per figure count (at most 9 × 99999), so that
// divisors that can give no division are never picked. A sheet form makes one for its choice and
// draws all its sheets with it; a key's checks (AnswerKey::of, KeySettings, ProblemBounds) each
// build their own, a few scans a key.
//
// A set of sheets draws each problem anew while it is one the set already has, so that no
// division comes twice while the choice has others; a choice of few divisions is listed whole
// once, and when the tries find none new, or every one has come, the set picks among those it
// has not had, or starts them over.
//
// It does not know sheets or rows; a draw is one problem.
class DesignedDraw {
public:
    // The divisions a set has had, as dividend × 2^32 + divisor.
    using Drawn = std::unordered_set<std::uint64_t>;
    // Choices of up to this many divisions are listed whole; more than a set of 99 sheets has.
    static constexpr std::int64_t kListed = 8192;
    // The dividends a choice with decimals and zeros is walked through to list it.
    static constexpr std::int64_t kZeroSteps = std::int64_t{1} << 22;

    explicit DesignedDraw(const DivisionChoices &choices);

    const DivisionChoices &choices() const { return m_choices; }
    bool possible() const { return m_possible; }
    // Why no division obeys the choice, in Spanish, one sentence; empty when one does.
    const std::string &reason() const { return m_reason; }

    // One problem; possible() must hold. Takes eight values of the stream.
    Problem draw(std::mt19937 &stream) const;
    // One problem the set has not had while the choice has one, added to it; the same stream
    // values as draw() while the first try is new.
    Problem drawNew(std::mt19937 &stream, Drawn &drawn) const;
    // How many different divisions the choice gives, when it gives at most kListed; else none.
    std::optional<std::int64_t> distinct() const;

    // The most figures a drawn dividend and divisor can have, for the layout; 0 when impossible.
    int dividendFigures() const;
    int divisorFigures() const;
    // The most figures a quotient can have, one per step of the working.
    int quotientFigures() const;

private:
    struct FigurePlan {
        int figures = 0;
        std::vector<NumberRange> divisors; // those that can give a division of these figures
        std::vector<std::int64_t> before;  // how many divisors the earlier ranges hold
        std::int64_t count = 0;
    };

    static std::vector<FigurePlan> plan(const DivisionChoices &choices);
    static std::string whyImpossible(const DivisionChoices &choices);
    void listAll();
    void listDecimals();

    DivisionChoices m_choices;
    std::vector<FigurePlan> m_plans; // only figure counts that can give a division
    bool m_possible = false;
    std::string m_reason;
    std::vector<Problem> m_all; // every division, for a choice of at most kListed; else empty
};

// Whether a problem obeys every choice: a divisor allowed, a dividend of the figures asked, a
// quotient of at least 1, the remainder as asked, and a 0 in the quotient when asked. It is what
// a kept sheet of the choice may show: the draw asks more of what it makes, a divisor other than
// 1 by figures and every decimal taken needed, which sheets made before did not.
bool obeys(const DivisionChoices &choices, const Problem &problem);

} // namespace cuentas
