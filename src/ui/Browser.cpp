/*
 * Finds out whether the desktop has a browser and hands it a local page. The checks run from the
 * cheapest to the one that starts a process.
 */
#include "ui/Browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace cuentas {

bool Browser::available() {
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    // Debian's alternative, there only while a browser is installed.
    if (!QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
        return true;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // Holds up the caller for three seconds at most; the second wait lets the killed process end
    // before query is destroyed.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

bool Browser::open(const QString &fileName) {
    // The path is made absolute because the browser need not share the program's working
    // directory.
    return available() &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

} // namespace cuentas
