/*
 * Steps through a run's rows one needData() call at a time, filling captions from stored problems,
 * a designed draw or the sheet's own generator, in that order of preference. Each row shown is
 * read back from its captions into m_problemas, while its solutions gather in m_soluciones until
 * the group's last row. startRun() must come before each new run, since the end of the data does
 * not reset m_iniciado or m_problemas.
 */
#include "core/RowCycle.h"

#include "core/DesignedDraw.h"
#include "core/PageBudget.h"
#include "core/RowGenerators.h"

#include <algorithm>
#include <charconv>

namespace cuentas {

namespace {

// Digits that do not parse leave the value at 0, as from_chars writes nothing on failure.
int32_t number(const std::string &digits) {
    int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A caption with a decimal comma, as a designed sheet with decimals writes it.
DecimalNumber decimalNumber(const std::string &text) {
    return parseDecimal(text, 9).value_or(DecimalNumber{});
}

// What the row shows, read back from its captions so that it is exactly what is printed; a
// designed sheet's choice says how far each quotient is taken.
std::vector<Problem> shownProblems(const RowControls &row, const DesignedDraw *designed) {
    std::vector<Problem> problems;
    const bool decimals = designed && designed->choices().hasDecimals();
    for (int i = 0; i < row.columns(); ++i) {
        // A blank row has only empty captions, so it comes back as a row without problems and
        // still keeps its place in the sheet.
        if (row.dividendos[i].empty() || row.divisores[i].empty())
            continue;
        if (!decimals) {
            problems.push_back({number(row.dividendos[i]), number(row.divisores[i])});
            continue;
        }
        const DecimalNumber dividend = decimalNumber(row.dividendos[i]);
        const DecimalNumber divisor = decimalNumber(row.divisores[i]);
        problems.push_back(
            {static_cast<int32_t>(dividend.scaled), static_cast<int32_t>(divisor.scaled),
             static_cast<int8_t>(dividend.decimales), static_cast<int8_t>(divisor.decimales),
             static_cast<int8_t>(designed->choices().quotientDecimals(divisor.decimales))});
    }
    return problems;
}

} // namespace

RowCycle::RowCycle(Sheet sheet)
    : m_constants(sheetConstants(sheet)) {}

void RowCycle::startRun() {
    m_iniciado = false;
    m_fila_actual = 0;
    m_fila_grupo = 0;
    m_problema_grupo = 0;
    m_problemas.clear();
    m_drawn.clear();
}

void RowCycle::computeBudget(const PageRequest &page) {
    m_filas_por_pagina =
        filasPorPagina(page.largo_zona, bandPixels(m_constants.headerTenths, kReferencePpi),
                       bandPixels(m_constants.detailTenths, kReferencePpi));
    m_total_filas = page.n_paginas * m_constants.filas_por_grupo;
}

int32_t RowCycle::zoneFor(int32_t filas) const {
    const int32_t header = bandPixels(m_constants.headerTenths, kReferencePpi);
    const int32_t detail = bandPixels(m_constants.detailTenths, kReferencePpi);
    // filas = bands × 38 / 100, truncated: the fewest bands that give filas.
    const int32_t bands = (std::max(filas, 1) * 100 + 37) / 38;
    return header + bands * detail;
}

const std::vector<Problem> &RowCycle::storedRow() const {
    static const std::vector<Problem> none;
    // Needs m_fila_actual before needData() advances it: with 10 rows a group, row 23 is sheet 2,
    // row 3, both counted from 0. A place past the stored problems gives an empty row.
    const auto sheet = static_cast<std::size_t>(m_fila_actual / m_constants.filas_por_grupo);
    const auto row = static_cast<std::size_t>(m_fila_grupo);
    if (sheet >= m_stored->size() || row >= (*m_stored)[sheet].rows.size())
        return none;
    return (*m_stored)[sheet].rows[row];
}

void RowCycle::startPage(const PageRequest &page) {
    computeBudget(page);
}

bool RowCycle::needData(RowControls &row, const Parameters &p, const PageRequest &page,
                        Draws &draws) {
    if (!m_iniciado) {
        computeBudget(page);
        m_iniciado = true;
        m_problema_grupo = 0;
    }
    for (auto &caption : row.dividendos)
        caption.clear();
    for (auto &caption : row.divisores)
        caption.clear();
    if (m_fila_grupo == 0) {
        row.memo.clear();
        m_soluciones.clear();
    }
    row.bracketPen = PenColour::White;
    if (m_fila_grupo < m_filas_por_pagina) {
        row.bracketPen = PenColour::Black;
        // Stored rows win over the designed draw, but the draw still counts: shownProblems() reads
        // captions with decimals only when m_designed is set and its choice has decimals.
        if (m_stored)
            generateRowStored(storedRow(), row, m_soluciones);
        else if (m_designed)
            generateRowDesigned(*m_designed, draws, row, m_soluciones, m_drawn);
        else
            m_constants.generateRow(p, draws, row, m_soluciones, m_problema_grupo);
    }

    // Taken before the counter moves, because the step below may wrap it back to 0.
    const bool firstOfGroup = m_fila_grupo == 0;
    ++m_fila_grupo;
    if (m_fila_grupo == m_constants.filas_por_grupo) {
        m_fila_grupo = 0;
        // The first group of a run counts its problems from 0 and later groups from 1, which
        // shifts the exact ones in generateRowInforme3().
        m_problema_grupo = 1;
        if (page.soluciones)
            row.memo = {m_soluciones};
    }

    ++m_fila_actual;
    // With 1 sheet of 10 rows, calls 1 to 10 return true and the 11th ends the data. That last
    // call has already filled a row and may have used up draws, so testing earlier would change
    // how far the draws advance.
    if (m_fila_actual > m_total_filas) {
        m_fila_actual = 0;
        m_fila_grupo = 0;
        m_problema_grupo = 0;
        return false;
    }
    // Opened only after the end test, so the closing call adds no empty sheet. The back() below
    // relies on each group having passed here at its first row.
    if (firstOfGroup)
        m_problemas.emplace_back();
    m_problemas.back().rows.push_back(shownProblems(row, m_designed));
    return true;
}

} // namespace cuentas
