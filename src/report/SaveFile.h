#pragma once

#include <QByteArrayView>
#include <QString>

namespace cuentas {

// Writes a whole file or nothing: the bytes go to a temporary file beside the target, which is
// renamed into place only when everything was written. A failure leaves the target as it was and
// no temporary file behind, and says why in Spanish (SaveError).
class SaveFile {
public:
    static bool write(const QString &path, QByteArrayView data, QString *error);
};

} // namespace cuentas
