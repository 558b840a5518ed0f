#include "core/RowCycle.h"

#include "core/PageBudget.h"
#include "core/RowGenerators.h"

#include <charconv>

namespace cuentas {

namespace {

int32_t number(const std::string &digits) {
    int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// What the row shows, read back from its captions so that it is exactly what is printed.
std::vector<Problem> shownProblems(const RowControls &row) {
    std::vector<Problem> problems;
    for (int i = 0; i < row.columns(); ++i) {
        if (!row.dividendos[i].empty() && !row.divisores[i].empty())
            problems.push_back({number(row.dividendos[i]), number(row.divisores[i])});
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
}

void RowCycle::computeBudget(const PageRequest &page) {
    m_filas_por_pagina =
        filasPorPagina(page.largo_zona, bandPixels(m_constants.headerTenths, kReferencePpi),
                       bandPixels(m_constants.detailTenths, kReferencePpi));
    m_total_filas = page.n_paginas * m_constants.filas_por_grupo;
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
        if (m_designed)
            generateRowDesigned(*m_designed, draws, row, m_soluciones);
        else
            m_constants.generateRow(p, draws, row, m_soluciones, m_problema_grupo);
    }

    const bool firstOfGroup = m_fila_grupo == 0;
    ++m_fila_grupo;
    if (m_fila_grupo == m_constants.filas_por_grupo) {
        m_fila_grupo = 0;
        m_problema_grupo = 1;
        if (page.soluciones)
            row.memo = {m_soluciones};
    }

    ++m_fila_actual;
    if (m_fila_actual > m_total_filas) {
        m_fila_actual = 0;
        m_fila_grupo = 0;
        m_problema_grupo = 0;
        return false;
    }
    if (firstOfGroup)
        m_problemas.emplace_back();
    m_problemas.back().rows.push_back(shownProblems(row));
    return true;
}

} // namespace cuentas
