/*
 * Hands out one shared parameter block, built with its defaults on the first call.
 */
#include "Parameters.h"

namespace cuentas {

Parameters &parametros() {
    static Parameters block;
    return block;
}

} // namespace cuentas
