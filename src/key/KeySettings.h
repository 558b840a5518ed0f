#pragma once

#include "core/DesignedDraw.h"
#include "core/DesignedLayout.h"
#include "core/LongDivision.h"
#include "core/Sheet.h"
#include "core/WorksheetKinds.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace cuentas {

// What a key is made for, besides its problems: the sheet the problems were drawn on (its rows
// and columns give each problem its place), the kind's caption and the series, for the heading,
// and the style the working is written in.
struct KeySettings {
    Sheet sheet = Sheet::Informe0;
    QString caption; // the kind's caption; an "&" that marks the access letter is dropped
    std::optional<std::uint32_t> serie; // none for pages drawn without a seed of their own
    DivisionStyle style = DivisionStyle::ConResta;
    // A caption of decimals is long: it is set smaller where the line is short for it. Other
    // captions keep their size, as they always had it.
    bool fitCaption = false;
    // The pages of the key a sheet takes (designedKeyPages), and whether the prueba may go
    // beside a working whose cell is short for it: a choice of decimals has it under, whole.
    int pages = 1;
    bool pruebaBeside = true;
    DivisionForm form = DivisionForm::Caja;

    static KeySettings of(const WorksheetKind &kind, std::optional<std::uint32_t> serie,
                          DivisionStyle style, DivisionForm form = DivisionForm::Caja) {
        KeySettings settings{kind.sheet,
                             QString::fromUtf8(kind.caption.data(), qsizetype(kind.caption.size())),
                             serie, style};
        settings.form = form;
        return settings;
    }
    // A designed sheet's: its sheet as the choice lays it out, the choice in words.
    static KeySettings of(const DivisionChoices &choices, std::optional<std::uint32_t> serie,
                          DivisionStyle style, DivisionForm form = DivisionForm::Caja) {
        const DesignedDraw draw(choices);
        return {designedSheet(draw),
                QString::fromStdString(choicesTitle(choices)),
                serie,
                style,
                choices.hasDecimals(),
                designedKeyPages(draw, form),
                !choices.hasDecimals(),
                form};
    }
};

} // namespace cuentas
