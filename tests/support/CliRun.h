#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace cuentas {

// How a program is run: as whom, with what print service and display.
struct RunSettings {
    // As::User: as an ordinary user, so that file modes apply; root, whom they do not stop, runs
    // it as "nobody" (and the run ends with CliRun::kCannotSwitchUser if it cannot).
    enum class As { Self, User };
    QString cupsServer; // where libcups looks for the print service; empty for the machine's
    As as = As::Self;
    bool withoutDisplay = false; // as from a console: no display and no Qt platform set
    // The largest file the program may write, in bytes, as a shell's "ulimit -f" sets it; 0 for
    // no limit. SIGXFSZ stays as a shell leaves it, ending the program unless it sees to it.
    long long fileSizeLimit = 0;
    bool inputClosed = false; // started with its standard input closed, as "<&-" does
    QString platform = {};    // QT_QPA_PLATFORM, where set
};

// One of the programs run as a script would run it, for the tests that read what it says and
// writes. cli() runs cuentas-cli, the one the build made.
struct CliRun {
    using As = RunSettings::As;
    using How = RunSettings;
    static constexpr int kCannotSwitchUser = 77;

    int exitCode = -1; // -1 when it crashed or did not end
    QString out;
    QString err;

    static CliRun of(const QString &program, const QStringList &arguments, const How &how = {});
    static CliRun cli(const QStringList &arguments, const How &how = {});
    // What a started process says once it ends (within two minutes).
    static CliRun finished(QProcess &process);
};

} // namespace cuentas
