#pragma once

#include <QString>

namespace cuentas {

// Whether the file can be opened for reading: it is opened and closed again at once. A folder
// does not count as a file.
bool existe_archivo(const QString &path);

} // namespace cuentas
