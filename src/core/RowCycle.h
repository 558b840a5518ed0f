#pragma once

#include "core/Draws.h"
#include "core/PageRequest.h"
#include "core/Parameters.h"
#include "core/Problems.h"
#include "core/RowControls.h"
#include "core/Sheet.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace cuentas {

class DesignedDraw;

// The row cycle every sheet runs while the report engine asks it for rows. It turns n_paginas
// sheets into n_paginas × filas_por_grupo rows, leaves the rows of a group beyond the page budget
// blank, collects the group's solutions and puts them into the memo of the group's last row, and
// ends the data after the last row. It does not draw: it fills a RowControls.
//
// A run is one generation of a sheet; startRun() gives it a clean cycle, so a run that stopped
// early never shifts the groups of the next one.
class RowCycle {
public:
    explicit RowCycle(Sheet sheet);

    // A designed sheet's rows come from its draw, not from the sheet's row generator; the draw
    // must outlive the cycle. nullptr goes back to the generator.
    void setDesigned(const DesignedDraw *designed) { m_designed = designed; }
    // Rows shown again from problems drawn before, one entry a sheet, instead of drawn; they
    // must outlive the cycle. nullptr draws again.
    void setStored(const std::vector<SheetProblems> *stored) { m_stored = stored; }
    // The shortest print zone whose page budget is filas rows (at least one).
    int32_t zoneFor(int32_t filas) const;

    void startRun();
    // The per-row call, before every detail band and once more after the last. Returns whether the
    // band just filled is to be printed (MoreData). The row's problems come from draws, within
    // the bounds p.
    bool needData(RowControls &row, const Parameters &p, const PageRequest &page, Draws &draws);
    // The page start, before the page header prints.
    void startPage(const PageRequest &page);

    const SheetConstants &constants() const { return m_constants; }
    int32_t fila_actual() const { return m_fila_actual; }
    int32_t fila_grupo() const { return m_fila_grupo; }
    int32_t problema_grupo() const { return m_problema_grupo; }
    const std::string &soluciones() const { return m_soluciones; }
    // The problems of the rows printed in this run, one entry per sheet, blank rows included.
    const std::vector<SheetProblems> &problemas() const { return m_problemas; }

private:
    void computeBudget(const PageRequest &page);
    const std::vector<Problem> &storedRow() const;

    const SheetConstants &m_constants;
    const DesignedDraw *m_designed = nullptr;
    const std::vector<SheetProblems> *m_stored = nullptr;
    bool m_iniciado = false;
    int32_t m_filas_por_pagina = 1;
    int32_t m_total_filas = 0;
    int32_t m_fila_actual = 0;
    int32_t m_fila_grupo = 0;
    int32_t m_problema_grupo = 0;
    std::string m_soluciones;
    std::vector<SheetProblems> m_problemas;
    std::unordered_set<std::uint64_t> m_drawn; // a designed set's divisions so far
};

} // namespace cuentas
