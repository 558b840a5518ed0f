#pragma once

#include <QStringView>

#include <cstdint>

namespace cuentas {

// Reads a text field as a 32-bit integer the way the page options dialog does: leading blanks,
// an optional sign, then decimal digits up to the end. Anything else, the empty text included,
// and values beyond 32 bits give fallback.
int32_t parseInteger(QStringView text, int32_t fallback);

} // namespace cuentas
