#pragma once

#include <QStringView>

namespace cuentas {

// Texts that the windows and the preview both show.

// The program's title: the caption of every message box and its entry in the desktop's menus.
inline constexpr QStringView kProgramTitle = u"Tavoleta";
// Shown when there is no printer, and when a worksheet cannot be previewed.
inline constexpr QStringView kNoPrinterMessage =
    u"Debe haber alguna impresora instalada en el sistema, para poder usar esta opción";

} // namespace cuentas
