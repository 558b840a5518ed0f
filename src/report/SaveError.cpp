/*
 * Words the reason for a failed save by looking at the path first and at the error number only
 * after that.
 */
#include "SaveError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace cuentas {

namespace {

// The path checks need no error number, so they still answer when it is 0, as it is when SaveFile
// turns down an empty path or a folder.
QString reason(const QString &path, int errorNumber) {
    if (path.isEmpty())
        return QStringLiteral("falta el nombre del fichero");
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("es una carpeta");
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("la carpeta «%1» no existe")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // Reached for a path such as "a.txt/b.pdf" where a.txt is a file: the parent exists but can
    // hold nothing.
    if (!folder.isDir())
        return QStringLiteral("«%1» no es una carpeta")
            .arg(QDir::toNativeSeparators(folder.filePath()));

    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Permiso denegado");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("No queda espacio en el disco");
    case EROFS:
        return QStringLiteral("El disco es de solo lectura");
    case ENAMETOOLONG:
        return QStringLiteral("El nombre es demasiado largo");
    case EIO:
        return QStringLiteral("Error de entrada/salida");
    default:
        break;
    }
    // The number gave no reason, so the existing file's own permissions are tried before the
    // general text.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Permiso denegado");
    return QStringLiteral("Error de escritura");
}

} // namespace

QString SaveError::message(const QString &path, int errorNumber) {
    // Both places are filled in one call, so a "%2" inside the file name is not taken for a
    // marker.
    return QStringLiteral("No se puede escribir «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason(path, errorNumber));
}

} // namespace cuentas
