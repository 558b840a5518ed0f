/*
 * Turns a class's sheets into the list of PDF outputs for a folder, two for each pupil: the sheets
 * and their answer key. Names, sheets and keys are matched by position, so one index means the
 * same pupil throughout. The folder, the links and the keys are all checked before the list is
 * built, and the first failure ends the work with a message in error and no list.
 */
#include "app/cli/ClassFolder.h"

#include "key/AnswerKey.h"
#include "report/Fail.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileBytes.h"
#include "report/io/FileName.h"
#include "report/io/PupilFileNames.h"
#include "report/io/SystemText.h"
#include "sheets/ClassSheets.h"

#include <QDir>

#include "report/io/SystemFiles.h"

#include <cerrno>

namespace cuentas {

namespace {

bool checkFolder(const QString &folder, QString *error) {
    const QByteArray name = FileName::encode(folder);
    // Built before the system calls, so that making this text cannot change the errno their
    // messages report.
    const QString shown = FileName::display(folder);
    sys::Stat st;
    // stat follows links, so a link to a folder is accepted as the folder.
    if (sys::stat(name.constData(), &st) != 0)
        return fail(error, errno == ENOENT || errno == ENOTDIR
                               ? QStringLiteral("La carpeta «%1» no existe.").arg(shown)
                               : QStringLiteral("No se puede usar la carpeta «%1»: %2.")
                                     .arg(shown, SystemText::error(errno)));
    if (!S_ISDIR(st.st_mode))
        return fail(error, QStringLiteral("«%1» no es una carpeta: es %2.")
                               .arg(shown, S_ISREG(st.st_mode) ? QStringLiteral("un archivo")
                                                               : SystemText::nodeKind(st.st_mode)));
    // Adding a file to a folder takes both write and search permission on it.
    if (sys::access(name.constData(), W_OK | X_OK) != 0)
        return fail(error, QStringLiteral("No se puede escribir en la carpeta «%1»: %2.")
                               .arg(shown, SystemText::error(errno)));
    return true;
}

// A link under a pupil's name would send the pupil's file out of the folder, or over another.
bool notALink(const QString &path, QString *error) {
    sys::Stat st;
    // lstat looks at the link itself, so one whose target is missing is caught too. A failed
    // lstat, as when the file does not exist yet, lets the path through.
    if (sys::lstat(FileName::encode(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return fail(error, QStringLiteral("No se escribe «%1»: es un enlace, y los archivos de "
                                          "un alumno no se escriben a través de enlaces.")
                               .arg(FileName::display(path)));
    return true;
}

} // namespace

std::optional<QList<SaveSet::Output>> ClassFolder::outputs(const QString &folder,
                                                           const std::vector<Pupil> &pupils,
                                                           const Document &sheets,
                                                           DivisionStyle style, QString *error) {
    const auto names = PupilFileNames::of(pupils, error);
    if (!names)
        return std::nullopt;
    const std::vector<Document> own = ClassSheets::byPupil(sheets);
    // The loops below index names by the position in own: three pupils with sheets for two would
    // be refused here.
    if (own.size() != names->size()) {
        fail(error, QStringLiteral("Las hojas no son de esta clase."));
        return std::nullopt;
    }
    if (!checkFolder(folder, error) || !AnswerKey::possible(sheets, error))
        return std::nullopt;
    const QDir dir(folder);
    for (const PupilFileNames::Files &files : *names) {
        if (!notALink(dir.filePath(files.sheets), error) ||
            !notALink(dir.filePath(files.key), error))
            return std::nullopt;
    }
    std::vector<KeyPages> keys;
    keys.reserve(own.size());
    for (const Document &pupilSheets : own) {
        std::optional<KeyPages> key = AnswerKey::pagesOfPupil(pupilSheets, style, error);
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    std::vector<DocumentPages> sheetPages(own.begin(), own.end());
    // The entries hold pointers into sheetPages and keys, so both vectors are complete before the
    // first address is taken and must not grow afterwards. Two pupils give four entries: sheets 0,
    // key 0, sheets 1, key 1.
    std::vector<FileBytes::File> files;
    for (std::size_t i = 0; i < own.size(); ++i) {
        files.push_back({&sheetPages[i], DocumentFormat::Pdf, dir.filePath((*names)[i].sheets)});
        files.push_back({&keys[i], DocumentFormat::Pdf, dir.filePath((*names)[i].key)});
    }
    return FileBytes::make(files, error);
}

} // namespace cuentas
