/*
 * Runs a program, waits up to two minutes for it and returns its exit code and standard error,
 * with -1 for a crash.
 */
#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace cuentas {

CliRun CliRun::of(const QString &program, const QStringList &arguments, const QString &cupsServer) {
    QProcess process;
    if (!cupsServer.isEmpty()) {
        // Starts from the system's environment, because setProcessEnvironment replaces the whole
        // of it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), cupsServer);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace cuentas
