/*
 * Two stateless look-ups turn the system's numbers into short Spanish phrases. error() maps an
 * errno value through a switch, and nodeKind() tests the file type held in a stat() mode. Neither
 * reads errno or touches a file, so the caller must save the value before another call overwrites
 * it.
 */
#include "report/io/SystemText.h"

#include "report/io/SystemFiles.h"

#include <cerrno>

namespace cuentas {

// Codes that mean the same to the user share one text by stacked labels.
QString SystemText::error(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Permiso denegado");
    case ENOENT:
        return QStringLiteral("No existe el archivo o la carpeta");
    case ENOTDIR:
        return QStringLiteral("Una parte del nombre no es una carpeta");
    case EISDIR:
        return QStringLiteral("Es una carpeta");
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this code, hence the guard; a used-up quota reads like a full
    // disk.
    case EDQUOT:
#endif
        return QStringLiteral("No queda espacio en el disco");
    case EROFS:
        return QStringLiteral("El disco es de solo lectura");
    case ENAMETOOLONG:
        return QStringLiteral("El nombre es demasiado largo");
    case EIO:
        return QStringLiteral("Error de entrada/salida");
    case ELOOP:
        return QStringLiteral("Demasiados niveles de enlaces simbólicos");
    case EFBIG:
        return QStringLiteral("Se supera el tamaño máximo de archivo");
    case EOVERFLOW:
        return QStringLiteral("El archivo es demasiado grande");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("El archivo está en uso");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Hay demasiados archivos abiertos");
    case ENOMEM:
        return QStringLiteral("No hay memoria suficiente");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("No existe el dispositivo");
    // On Linux EWOULDBLOCK has this same value, so a label for it would be a duplicate case and
    // not compile.
    case EAGAIN:
        return QStringLiteral("El recurso no está disponible por ahora");
    case EINTR:
        return QStringLiteral("La operación se interrumpió");
    case EXDEV:
        return QStringLiteral("El archivo está en otro disco");
#ifdef ESTALE
    case ESTALE:
        return QStringLiteral("El archivo de red ya no es válido");
#endif
    case EOPNOTSUPP:
        return QStringLiteral("El sistema de archivos no lo permite");
    case EINVAL:
#ifdef Q_OS_WIN
        // Where Windows says so, the name holds what it refuses (: * ? " < > |) or ends badly.
        return QStringLiteral("Windows no admite ese nombre de archivo");
#else
        return QStringLiteral("El sistema no acepta la operación");
#endif
    // A null QString, for which isEmpty() holds, lets the caller tell an unknown code from a known
    // one.
    default:
        return QString();
    }
}

// The type is one field of the mode, not a set of flags, so at most one test holds and their order
// is free. On Linux, octal 010644 has type 010000, which gives the FIFO text.
QString SystemText::nodeKind(unsigned mode) {
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un dispositivo");
    if (S_ISFIFO(mode))
        return QStringLiteral("una tubería (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("un socket");
    if (S_ISDIR(mode))
        return QStringLiteral("una carpeta");
    // Whatever matched no test ends here, a regular file included.
    return QStringLiteral("un archivo especial");
}

} // namespace cuentas
