#include "app/cli/ClassFolder.h"

#include "key/AnswerKey.h"
#include "report/Fail.h"
#include "report/io/DocumentFiles.h"
#include "report/io/FileName.h"
#include "report/io/PupilFileNames.h"
#include "report/io/SystemText.h"
#include "sheets/ClassSheets.h"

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

} // namespace

std::optional<QList<SaveSet::Output>> ClassFolder::outputs(const QString &folder,
                                                           const std::vector<Pupil> &pupils,
                                                           const Document &sheets,
                                                           DivisionStyle style, QString *error) {
    const auto names = PupilFileNames::of(pupils, error);
    if (!names)
        return std::nullopt;
    const std::vector<Document> own = ClassSheets::byPupil(sheets);
    if (own.size() != names->size()) {
        fail(error, QStringLiteral("Las hojas no son de esta clase."));
        return std::nullopt;
    }
    if (!checkFolder(folder, error))
        return std::nullopt;
    const QDir dir(folder);
    QList<SaveSet::Output> out;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const std::optional<KeyPages> key = AnswerKey::pagesOf(own[i], style, error);
        if (!key)
            return std::nullopt;
        const DocumentPages pupilSheets(own[i]);
        const std::pair<const PageSource *, QString> files[] = {{&pupilSheets, (*names)[i].sheets},
                                                                {&*key, (*names)[i].key}};
        for (const auto &[pages, name] : files) {
            const QString path = dir.filePath(name);
            auto bytes = DocumentFiles::bytes(*pages, DocumentFormat::Pdf, path, error);
            if (!bytes)
                return std::nullopt;
            out.append({path, std::move(*bytes)});
        }
    }
    return out;
}

} // namespace cuentas
