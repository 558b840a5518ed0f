/*
 * Fills one row's captions and adds its solutions to the group's text, column by column. The four
 * fixed generators draw within the kind's Parameters, the designed one asks its DesignedDraw, and
 * the stored one draws nothing and replays kept problems. RowCycle::needData() clears the captions
 * beforehand and owns the text, the problem count and the set of divisions already drawn, which
 * pass from row to row.
 */
#include "core/RowGenerators.h"

#include "core/DesignedDraw.h"
#include "core/Draws.h"
#include "core/SolutionText.h"

#include <algorithm>

namespace cuentas {

namespace {

void show(RowControls &row, int column, int32_t dividendo, int32_t divisor) {
    row.dividendos[column] = std::to_string(dividendo);
    row.divisores[column] = std::to_string(divisor);
}

} // namespace

void generateRowInforme0(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &) {
    for (int column = 0; column < 3; ++column) {
        // The divisor must come first, as problema_exacto() builds the dividend from it.
        const int32_t d = draws.divisor_una_cifra();
        const int32_t D = draws.problema_exacto(d, p).dividendo;
        show(row, column, D, d);
        anotar_solucion(soluciones, D, d, column == 0);
    }
}

void generateRowInforme1(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &) {
    // The outer columns draw the dividend first and the middle one the divisor first. Swapping any
    // two of these draws would give other sheets for the same seed.
    int32_t D = draws.aleatorio_entre(p.dividendo_min, p.dividendo_max_1);
    int32_t d = draws.divisor_una_cifra();
    show(row, 0, D, d);
    anotar_solucion(soluciones, D, d, true);

    d = draws.divisor_una_cifra();
    D = draws.problema_exacto(d, p).dividendo;
    show(row, 1, D, d);
    anotar_solucion(soluciones, D, d, false);

    D = draws.aleatorio_entre(p.dividendo_min, p.dividendo_max_2);
    d = draws.divisor_una_cifra();
    show(row, 2, D, d);
    anotar_solucion(soluciones, D, d, false);
}

void generateRowInforme2(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &) {
    const bool todasExactas = p.todas_exactas == 1;
    // The 0 is a placeholder that is never read: column 1 is always exact and takes no dividend
    // maximum.
    const int32_t maximos[3] = {p.dividendo_max_1, 0, p.dividendo_max_3};
    for (int column = 0; column < 3; ++column) {
        const int32_t d = draws.aleatorio_entre(p.divisor_min, p.divisor_max_1);
        const bool exacta = column == 1 || todasExactas;
        // A free dividend is drawn after its divisor because dividendo_entre() takes the divisor
        // too.
        const int32_t D = exacta ? draws.problema_exacto(d, p).dividendo
                                 : draws.dividendo_entre(p.dividendo_min, maximos[column], d);
        show(row, column, D, d);
        anotar_solucion(soluciones, D, d, column == 0);
    }
}

void generateRowInforme3(const Parameters &p, Draws &draws, RowControls &row,
                         std::string &soluciones, int32_t &problemaGrupo) {
    const int32_t divisorMax[2] = {p.divisor_max_1, p.divisor_max_2};
    const int32_t dividendoMax[2] = {p.dividendo_max_1, p.dividendo_max_2};
    for (int column = 0; column < 2; ++column) {
        const int32_t d = draws.aleatorio_entre(p.divisor_min, divisorMax[column]);
        // Counted from 0, the exact problems are the second of row two and the first of row four;
        // counted from 1, the first of row two and the second of row three.
        const bool exacta = problemaGrupo == 3 || problemaGrupo == 6;
        const int32_t D = exacta ? draws.problema_exacto(d, p).dividendo
                                 : draws.dividendo_entre(p.dividendo_min, dividendoMax[column], d);
        show(row, column, D, d);
        anotar_solucion(soluciones, D, d, column == 0);
        // Goes up per problem, not per row, and carries over to the next row through the
        // reference. Blank rows do not reach this code, so they do not count.
        ++problemaGrupo;
    }
}

void generateRowDesigned(const DesignedDraw &designed, Draws &draws, RowControls &row,
                         std::string &soluciones, std::unordered_set<std::uint64_t> &drawn) {
    for (int column = 0; column < row.columns(); ++column) {
        // The set lasts for the whole run, until RowCycle::startRun() clears it, so divisions are
        // kept apart across sheets and not just within a row.
        const Problem p = designed.drawNew(draws.engine(), drawn);
        row.dividendos[column] = p.dividendNumber().text();
        row.divisores[column] = p.divisorNumber().text();
        anotar_solucion(soluciones, p, column == 0);
    }
}

void generateRowStored(const std::vector<Problem> &problems, RowControls &row,
                       std::string &soluciones) {
    // The smaller count guards both sides: problems beyond the row's columns are dropped, and
    // columns beyond the problems keep their cleared captions.
    const int columns = std::min(row.columns(), static_cast<int>(problems.size()));
    // As the row that drew them wrote them: a designed row's decimals and all.
    for (int column = 0; column < columns; ++column) {
        const Problem &p = problems[static_cast<std::size_t>(column)];
        // Whole-number problems are written just as the fixed generators write them; the others
        // need their commas and the quotient's decimals, so the whole Problem goes to
        // anotar_solucion().
        if (!p.hasDecimals()) {
            show(row, column, p.dividendo, p.divisor);
            anotar_solucion(soluciones, p.dividendo, p.divisor, column == 0);
            continue;
        }
        row.dividendos[column] = p.dividendNumber().text();
        row.divisores[column] = p.divisorNumber().text();
        anotar_solucion(soluciones, p, column == 0);
    }
}

} // namespace cuentas
