/*
 * Builds the sentence for a refused save, picking the most telling reason. That reason comes from
 * looking at the file system afresh: first the path, then its folder, with the caller's error
 * number used when neither explains the failure. The answer therefore reflects the state when the
 * message is made, not when the call failed. The busy and wrong-kind messages know their reason
 * already and skip the probing.
 */
#include "report/io/SaveError.h"

#include "report/io/FileName.h"
#include "report/io/SystemText.h"

#include <QFileInfo>

#include "report/io/SystemFiles.h"

#include <cerrno>

namespace cuentas {

namespace {

QString refusal(const QString &path, const QString &reason) {
    // Both values go in with one arg call, so a file named "%2.pdf" shows as it is; chained calls
    // would put the reason into the name.
    return QStringLiteral("No se puede escribir «%1»: %2").arg(FileName::display(path), reason);
}

// The folder a name is in, as an absolute path.
QString folderOf(const QString &path) {
    if (QFileInfo(path).isAbsolute())
        return QFileInfo(path).absolutePath();
    // Given null and 0, getcwd allocates the buffer, so it is freed below; "a/b.pdf" under /home
    // gives /home/a.
    char *here = sys::getcwd(nullptr, 0);
    const QString current = here ? FileName::decode(here) : QString();
    free(here);
    return QFileInfo(current + QLatin1Char('/') + path).absolutePath();
}

QString reason(const QString &path, int errorNumber) {
    if (path.isEmpty())
        return QStringLiteral("falta el nombre del fichero");
    sys::Stat st;
    if (sys::stat(FileName::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return QStringLiteral("es una carpeta");
    const QString folder = folderOf(path);
    // The errno tested below is this call's own; the caller's came by value and stays intact.
    if (sys::stat(FileName::encode(folder).constData(), &st) != 0) {
        // Other failures (a name too long, a folder that cannot be searched) are errno's.
        if (errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("la carpeta «%1» no existe").arg(FileName::display(folder));
    } else if (!S_ISDIR(st.st_mode)) {
        return QStringLiteral("«%1» no es una carpeta").arg(FileName::display(folder));
    }

    const QString text = SystemText::error(errorNumber);
    if (!text.isEmpty())
        return text;
    // F_OK goes first because W_OK also fails for a file that does not exist, which is not a
    // matter of permission.
    if (sys::access(FileName::encode(path).constData(), F_OK) == 0 &&
        sys::access(FileName::encode(path).constData(), W_OK) != 0)
        return SystemText::error(EACCES);
    return QStringLiteral("Error de escritura");
}

} // namespace

QString SaveError::message(const QString &path, int errorNumber) {
    return refusal(path, reason(path, errorNumber));
}

QString SaveError::message(const QString &path, const QString &target, int errorNumber) {
    if (target == path)
        return message(path, errorNumber);
    return QStringLiteral("No se puede escribir «%1», que lleva a «%2»: %3")
        .arg(FileName::display(path), FileName::display(target), reason(target, errorNumber));
}

QString SaveError::busy(const QString &path, const QString &folder) {
    return refusal(path, QStringLiteral("otro guardado está escribiendo en la carpeta «%1»; "
                                        "inténtelo de nuevo en un momento")
                             .arg(FileName::display(folder)));
}

QString SaveError::notAFile(const QString &path, unsigned mode, bool throughLink) {
    // A link to a folder gets this text too, whatever throughLink says.
    if (S_ISDIR(mode))
        return refusal(path, QStringLiteral("es una carpeta"));
    const QString kind = SystemText::nodeKind(mode);
    return refusal(path, throughLink
                             ? QStringLiteral("es un enlace a %1, no a un archivo").arg(kind)
                             : QStringLiteral("es %1, no un archivo").arg(kind));
}

} // namespace cuentas
