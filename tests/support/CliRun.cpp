/*
 * Starts a program with a chosen environment and, on POSIX, with limits set in the child, then
 * gathers its exit code and both outputs. cli() goes through of(), which ends in finished();
 * finished() also serves a process that a test started itself. Environment and child set-up must
 * be in place before start().
 */
#include "tests/support/CliRun.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace cuentas {

namespace {

// Whole before any test changes the current folder: Windows would take a name without its
// drive as one on the current folder's drive.
const QString kCli = QFileInfo(QStringLiteral(CUENTAS_CLI)).absoluteFilePath();

} // namespace

CliRun CliRun::of(const QString &program, const QStringList &arguments, const How &how) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!how.cupsServer.isEmpty())
        environment.insert(QStringLiteral("CUPS_SERVER"), how.cupsServer);
    if (how.withoutDisplay) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    }
    // Comes after the removal above, so a platform asked for along with withoutDisplay is still
    // set.
    if (!how.platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), how.platform);
    process.setProcessEnvironment(environment);
#ifdef Q_OS_WIN
    // Windows starts a process as it is: the tests that need more skip there (PosixOnly.h).
    if (how.as == As::User || how.fileSizeLimit > 0 || how.inputClosed)
        return {kCannotSwitchUser, QString(), QStringLiteral("no se puede en Windows")};
#else
    // Only root has to change user: file modes already apply to anyone else.
    const bool asUser = how.as == As::User && geteuid() == 0;
    const rlim_t fileSize = rlim_t(how.fileSizeLimit);
    const bool inputClosed = how.inputClosed;
    if (asUser || fileSize > 0 || inputClosed) {
        // Runs in the child between fork and exec, so the test keeps its own input, limits and
        // user. It captures plain values, as little more than simple system calls is allowed
        // there.
        process.setChildProcessModifier([asUser, fileSize, inputClosed] {
            if (inputClosed)
                close(STDIN_FILENO);
            if (fileSize > 0) {
                // An ignored signal stays ignored across exec, and the program would then outlive
                // the limit.
                signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{fileSize, fileSize};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            // Groups go first and the user last: once the user id is given up, the process may no
            // longer change its groups.
            if (asUser && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                _exit(kCannotSwitchUser);
        });
    }
#endif
    process.start(program, arguments);
    return finished(process);
}

CliRun CliRun::cli(const QStringList &arguments, const How &how) {
    return of(kCli, arguments, how);
}

CliRun CliRun::finished(QProcess &process) {
    CliRun run;
    // A program that did not start or is still running after two minutes gives the default run:
    // exit code -1 and no output.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace cuentas
