#pragma once

#include "app/cli/CliOptions.h"
#include "core/ClassList.h"
#include "key/KeyPages.h"
#include "report/Document.h"
#include "report/io/SaveSet.h"

#include <QPrinterInfo>
#include <QString>

#include <optional>
#include <vector>

namespace cuentas {

// One run of cuentas-cli, in the order it goes: the printer checked, the class's list read, the
// sheets drawn or read, their key and the files made, each pupil's files and the marking sheet
// added, every file written at once, the sheets printed. Every file is made, and every target
// checked, before any is written: a key that cannot be made, a target that cannot be written,
// two names for one file or a name for the input leave every file as it was.
class CliRun {
public:
    static constexpr int kBadArguments = 2;

    CliRun(const CliOptions &options, bool inputClosed);
    // The exit status: 0, or kBadArguments with the reason said on standard error.
    int exec();

    // One line on standard error, "cuentas-cli: " first.
    static void tell(const QString &message);

private:
    bool inputOpen();
    bool findPrinter();
    bool readClass();
    bool makeSheets();
    bool makeFiles();
    bool addPupilFiles();
    bool addMarkingSheet();
    bool write();
    bool print();

    const CliOptions &m_options;
    bool m_inputClosed = false;
    QString m_error;
    std::optional<QPrinterInfo> m_printer;
    std::vector<Pupil> m_pupils;
    Document m_document;
    QList<SaveSet::Output> m_outputs;
};

} // namespace cuentas
