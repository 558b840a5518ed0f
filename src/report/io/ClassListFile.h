#pragma once

#include "core/ClassList.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// A class's list from a text file, from standard input, or from what was pasted, read through
// ListText (lists in UTF-16, Windows-1252 or a spreadsheet's columns) and ClassList. Only a file is
// opened (a folder, a FIFO or a device is refused at once), and no more than ClassList::kMaxBytes
// are read of anything. The names are kept nowhere.
class ClassListFile {
public:
    // The path "-" stands for standard input. On failure nothing, and one line in Spanish that
    // names the file and the line at fault. note, when given, says how the list was read where
    // the user should know it: "lista leída como texto de Windows"; empty otherwise.
    static std::optional<std::vector<Pupil>> read(const QString &path, QString *error,
                                                  QString *note = nullptr);
    static std::optional<std::vector<Pupil>> parse(QByteArrayView bytes, QString *error);
};

} // namespace cuentas
