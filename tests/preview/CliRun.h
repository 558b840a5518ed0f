#pragma once

#include <QString>
#include <QStringList>

namespace cuentas {

// cuentas-cli run as a script would run it, for the tests that read what it writes.
struct CliRun {
    int exitCode = -1; // -1 when it crashed or did not end
    QString err;

    // cupsServer: where libcups looks for the print service; empty for the machine's own.
    static CliRun of(const QString &program, const QStringList &arguments,
                     const QString &cupsServer = QString());
};

} // namespace cuentas
