#include "SaveFile.h"

#include "SaveError.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace cuentas {

bool SaveFile::write(const QString &path, QByteArrayView data, QString *error) {
    // QSaveFile would write the whole temporary file and only then fail to rename it onto a folder.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        if (error)
            *error = SaveError::message(path, 0);
        return false;
    }
    QSaveFile file(path);
    errno = 0;
    bool ok = file.open(QIODevice::WriteOnly);
    ok = ok && file.write(data.data(), data.size()) == data.size();
    ok = ok && file.commit();
    if (!ok) {
        const int errorNumber = errno;
        if (file.isOpen())
            file.cancelWriting();
        if (error)
            *error = SaveError::message(path, errorNumber);
    }
    return ok;
}

} // namespace cuentas
