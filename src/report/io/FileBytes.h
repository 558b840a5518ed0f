#pragma once

#include "report/PageSource.h"
#include "report/io/DocumentFiles.h"
#include "report/io/SaveSet.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// The bytes of several files, made side by side: the sheets and their key are independent, and
// Qt's PDF writer spends most of a large file's time compressing it on the one thread it runs
// on. Each file is made as DocumentFiles::bytes makes it, so its bytes are the same; only
// SaveSet then writes them, all or none.
class FileBytes {
public:
    struct File {
        const PageSource *pages = nullptr;
        DocumentFormat format = DocumentFormat::Pdf;
        QString path;
    };

    // Every file's path and bytes, in the order given; nothing when any cannot be made, with
    // the refusal of the first of those in the order given.
    static std::optional<QList<SaveSet::Output>> make(const std::vector<File> &files,
                                                      QString *error);
};

} // namespace cuentas
