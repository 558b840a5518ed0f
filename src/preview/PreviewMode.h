#pragma once

namespace cuentas {

// How a worksheet's preview is shown: modally, or as an ordinary window beside the rest.
enum class PreviewMode { Modal, Modeless };

} // namespace cuentas
