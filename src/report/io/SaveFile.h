#pragma once

#include <QByteArrayView>
#include <QString>

namespace cuentas {

// Writes a whole file or nothing: the bytes go to a new file beside the target, which is renamed
// into place only when everything was written and flushed to the disk. A failure leaves the
// target as it was and no temporary file behind, and says why in Spanish (SaveError).
//
// As careful editors do, a name that is a symbolic link saves into the file the link leads to,
// and the link stays a link; a name that is, or leads to, something other than a file (a
// folder, a device, a FIFO, a socket) or a loop of links is refused and left alone. The name is
// taken as bytes (FileName), so any name the file system holds can be written.
class SaveFile {
public:
    static bool write(const QString &path, QByteArrayView data, QString *error);
};

} // namespace cuentas
