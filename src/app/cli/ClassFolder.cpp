#include "ClassFolder.h"

#include "AnswerKey.h"
#include "ClassSheets.h"
#include "DocumentFiles.h"
#include "Fail.h"
#include "FileName.h"
#include "PupilFileNames.h"
#include "SystemText.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cuentas {

namespace {

bool checkFolder(const QString &folder, QString *error) {
    const QByteArray name = FileName::encode(folder);
    const QString shown = FileName::display(folder);
    struct stat st;
    if (stat(name.constData(), &st) != 0)
        return fail(error, errno == ENOENT || errno == ENOTDIR
                               ? QStringLiteral("La carpeta «%1» no existe.").arg(shown)
                               : QStringLiteral("No se puede usar la carpeta «%1»: %2.")
                                     .arg(shown, SystemText::error(errno)));
    if (!S_ISDIR(st.st_mode))
        return fail(error, QStringLiteral("«%1» no es una carpeta: es %2.")
                               .arg(shown, S_ISREG(st.st_mode) ? QStringLiteral("un archivo")
                                                               : SystemText::nodeKind(st.st_mode)));
    if (access(name.constData(), W_OK | X_OK) != 0)
        return fail(error, QStringLiteral("No se puede escribir en la carpeta «%1»: %2.")
                               .arg(shown, SystemText::error(errno)));
    return true;
}

// A target may be missing, or a file (or a link to one) that is replaced.
bool checkTarget(const QString &path, QString *error) {
    struct stat st;
    if (stat(FileName::encode(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return true;
    return fail(error, QStringLiteral("No se puede escribir «%1»: es %2.")
                           .arg(FileName::display(path), SystemText::nodeKind(st.st_mode)));
}

} // namespace

bool ClassFolder::write(const QString &folder, const std::vector<Pupil> &pupils,
                        const Document &sheets, DivisionStyle style, QString *error) {
    const auto names = PupilFileNames::of(pupils, error);
    if (!names)
        return false;
    const std::vector<Document> own = ClassSheets::byPupil(sheets);
    if (own.size() != names->size())
        return fail(error, QStringLiteral("Las hojas no son de esta clase."));
    std::vector<Document> keys;
    for (const Document &pupilSheets : own) {
        auto key = AnswerKey::of(pupilSheets, style, error);
        if (!key)
            return false;
        keys.push_back(std::move(*key));
    }
    if (!checkFolder(folder, error))
        return false;
    const QDir dir(folder);
    for (const PupilFileNames::Files &files : *names) {
        if (!checkTarget(dir.filePath(files.sheets), error) ||
            !checkTarget(dir.filePath(files.key), error))
            return false;
    }
    for (std::size_t i = 0; i < own.size(); ++i) {
        const PupilFileNames::Files &files = (*names)[i];
        if (!DocumentFiles::write(own[i], DocumentFormat::Pdf, dir.filePath(files.sheets), error) ||
            !DocumentFiles::write(keys[i], DocumentFormat::Pdf, dir.filePath(files.key), error))
            return false;
    }
    return true;
}

} // namespace cuentas
