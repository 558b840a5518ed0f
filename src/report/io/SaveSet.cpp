/*
 * Takes the outputs through three passes: every target is checked, every file is prepared under
 * its hidden name, and only then does SetRenames::run get them all. The first two passes return at
 * the first failure, with error filled in; the files already prepared go as the vector of Pending
 * is destroyed.
 */
#include "report/io/SaveSet.h"

#include "report/Fail.h"
#include "report/io/FileName.h"
#include "report/io/SaveFile.h"
#include "report/io/SetRenames.h"

#include "report/io/SystemFiles.h"

#include <optional>
#include <vector>

namespace cuentas {

namespace {

QString refusal(const QString &path, const QString &reason) {
    return QStringLiteral("No se puede escribir «%1»: %2").arg(FileName::display(path), reason);
}

} // namespace

bool SaveSet::write(const QList<Output> &outputs, const QStringList &inputs, QString *error) {
    std::vector<SaveFile::Target> targets;
    for (const Output &output : outputs) {
        std::optional<SaveFile::Target> target = SaveFile::check(output.path, error);
        if (!target)
            return false;
        // Each target is compared with those before it only, which covers every pair once.
        for (const SaveFile::Target &earlier : targets) {
            if (target->sameFileAs(earlier))
                return fail(error,
                            refusal(output.path, QStringLiteral("es el mismo archivo que «%1»")
                                                     .arg(FileName::display(earlier.path))));
        }
        for (const QString &input : inputs) {
            sys::Stat st;
            // A target that does not exist yet cannot be an input, and an input that stat() cannot
            // reach is passed over.
            if (target->existing && sys::stat(FileName::encode(input).constData(), &st) == 0 &&
                *target->existing == SaveFile::FileId{st.st_dev, st.st_ino})
                return fail(error,
                            refusal(output.path, QStringLiteral("es el archivo de entrada «%1»")
                                                     .arg(FileName::display(input))));
        }
        targets.push_back(std::move(*target));
    }

    std::vector<SaveFile::Pending> pending;
    pending.reserve(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The first loop added one target for each output, in order, so the same index serves both
        // lists.
        std::optional<SaveFile::Pending> written =
            SaveFile::prepare(targets[i], outputs[qsizetype(i)].bytes, error);
        if (!written)
            return false;
        pending.push_back(std::move(*written));
    }

    return SetRenames::run(pending, error);
}

} // namespace cuentas
